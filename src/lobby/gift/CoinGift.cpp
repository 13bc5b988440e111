/*
 * Runs the free gift's countdown from a stored start time and a fixed wait of 7200 seconds.
 * `getRemainingSeconds` works out what is left at each call, so nothing has to tick. `receiveGift`
 * counts the gift and goes through `scheduleGift`, which stores an amount and restarts the
 * countdown; neither checks that the wait is over.
 */
#include "lobby/gift/CoinGift.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "online/clock/ZDTime.h"
#include "services/notifications/NotificationHandler.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "state/SettingKeys.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"
#include "toolkit/StringExtension.h"

using engine::Log;
using engine::Settings;

namespace {

constexpr const char* kNone = "none";
constexpr const char* kFirstTimer = "firstTimer";
constexpr int kFirstStoredAmount = 500;

}  // namespace

engine::Static<CoinGift> CoinGift::instance_;

CoinGift::CoinGift() {
    Settings::SetString(SettingKeys::kTimeLastRewardAd, kNone);
    if (GlobalsAccessor::CoinGiftFirstTimer() != 0) return;
    GlobalsAccessor::SetCoinGiftFirstTimer(1);
    // This text is no date, so `getRemainingSeconds` cannot parse it and returns 0, which makes
    // the first gift ready at once.
    GlobalsAccessor::SetGiftCountdownStartTime(kFirstTimer);
    Settings::SetInt(SettingKeys::kNextGiftAmountCoins, kFirstStoredAmount);
    Settings::SetInt(SettingKeys::kReceivedGiftsCount, 0);
}

int CoinGift::getRemainingSeconds() {
    const auto start = DateParser::TryParse(GlobalsAccessor::GiftCountdownStartTime());
    if (!start) return 0;
    currTimeSpan = ZDTime::Now() - *start;
    const double elapsed = std::floor(static_cast<float>(engine::TotalSeconds(currTimeSpan)));
    // A start 1800.7 seconds ago leaves 7200 - 1800 = 5400. The clamp gives 0 once the wait is
    // over, and keeps a start far in the future from overflowing the int.
    return static_cast<int>(std::clamp<double>(secondsToWait - elapsed, 0, std::numeric_limits<int>::max()));
}

double CoinGift::receiveGift() {
    Log::Info("receiveGift: {}Coins", Settings::GetInt(SettingKeys::kNextGiftAmountCoins));
    // At the largest int the count stays put, because adding 1 would overflow.
    if (const int count = getReceivedGiftsCount(); count < std::numeric_limits<int>::max()) {
        Settings::SetInt(SettingKeys::kReceivedGiftsCount, count + 1);
    }
    scheduleGift(coinsPerGift, secondsToWait);
    Settings::SetInt(SettingKeys::kHasToTrackNotificationEvent, 1);
    // Read after `scheduleGift` has stored `coinsPerGift`, so this is that amount and not the one
    // stored before the call.
    return StringExtension::Double(Settings::GetString(SettingKeys::kNextGiftAmountCoins));
}

void CoinGift::scheduleGift(double amount, int seconds) {
    Log::Info("scheduleGift: {}Seconds", seconds);
    Settings::SetString(SettingKeys::kNextGiftAmountCoins, Format::General(amount));
    GlobalsAccessor::SetGiftCountdownStartTime(Format::Date(ZDTime::Now()));
    Settings::SetInt(SettingKeys::kSecondsToWait, seconds);
    if (Settings::GetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED) == 1) {
        NotificationHandler::ScheduleCoinGiftNotification();
    }
}

int CoinGift::getReceivedGiftsCount() const {
    return Settings::GetInt(SettingKeys::kReceivedGiftsCount);
}
