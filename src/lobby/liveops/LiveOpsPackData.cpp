/*
 * Derives the current offer from two stored settings, its text and its start, which are read again
 * at each call instead of being cached. `Parse` is the gate: price, bonus and coins reach it
 * through `CurrentTerms`, which falls back to empty terms. An offer is active only while its text
 * parses and time is left. Ending one moves only the start, so its terms can still be read.
 */
#include "lobby/liveops/LiveOpsPackData.h"

#include <algorithm>
#include <cmath>

#include "engine/storage/Settings.h"
#include "online/clock/ZDTime.h"
#include "platform/Analytics.h"
#include "platform/Services.h"
#include "platform/http/Url.h"
#include "services/purchase/Products.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"
#include "toolkit/StringExtension.h"

using engine::Settings;

namespace {

// 2,000 coins with 20 percent give 2,000 + 2,000 * 20 / 100 = 2,400.
float WithBonus(float coins, float percent) {
    return coins + coins * percent / 100;
}

}  // namespace

std::optional<LiveOpsPackData::Terms> LiveOpsPackData::Parse(std::string_view text) {
    // "liveops_4_99;20;7" gives "liveops_4_99" and "20;7" here, and the next split turns the rest
    // into "20" and "7".
    const auto [packID, rest] = platform::SplitAt(text, ';');
    const auto [bonusText, idText] = platform::SplitAt(rest, ';');
    const auto price = Products::OfferPrice(packID);
    const auto bonus = StringExtension::TryFloat(bonusText);
    const auto id = StringExtension::TryInt(idText);
    if (!Products::IsOffer(packID) || !price || !bonus || *bonus < 0 || !id) return std::nullopt;
    // A finite bonus can still overflow once it is applied to the coins, and `RewardCoins` repeats
    // this calculation.
    if (!std::isfinite(WithBonus(static_cast<float>(Products::OfferBaseCoins(*price)), *bonus))) return std::nullopt;
    return Terms{std::string(packID), *bonus, *id};
}

std::string LiveOpsPackData::CurrentLiveOpsPack() {
    return Settings::GetString(SavedPrefKeys::CURRENT_LIVE_OPS_PACK);
}

void LiveOpsPackData::SetCurrentLiveOpsPack(std::string_view text) {
    Settings::SetString(SavedPrefKeys::CURRENT_LIVE_OPS_PACK, text);
}

engine::DateTime LiveOpsPackData::CurrentPackStartTime() {
    // This is asked every frame, so a text that is no date must not be warned of.
    const std::string text = Settings::GetString(SavedPrefKeys::LIVE_OPS_PACK_START_DATE);
    // Two ways of parsing are tried; a text that fits neither yields the earliest date, the same
    // start that `EndOffer` sets.
    if (const auto start = DateParser::TryParse(text)) return *start;
    return DateParser::TryParseExact(text).value_or(engine::kMinDateTime);
}

void LiveOpsPackData::SetCurrentPackStartTime(engine::DateTime time) {
    Settings::SetString(SavedPrefKeys::LIVE_OPS_PACK_START_DATE, Format::Date(time));
}

float LiveOpsPackData::Price() {
    const std::string packID = PackID();
    if (packID.empty()) return 0;
    platform::Get<platform::Analytics>().LogForCrashReport("LIVE OPS GET PRICE, CurrentLiveOpsPack = " +
                                                           CurrentLiveOpsPack());
    // `value` relies on `Parse`, which accepts a pack only if it has a price, so a pack ID that is
    // not empty has one.
    return static_cast<float>(Products::OfferPrice(packID).value());
}

float LiveOpsPackData::BaseCoins() {
    return static_cast<float>(Products::OfferBaseCoins(Price()));
}

float LiveOpsPackData::RewardCoins() {
    return WithBonus(BaseCoins(), Bonus());
}

std::optional<double> LiveOpsPackData::RewardCoinsFor(const std::string& productID) {
    // The remaining time is deliberately left out, so a purchase that completes after the offer
    // has run out still gets its coins.
    if (productID != PackID()) return std::nullopt;
    return RewardCoins();
}

int LiveOpsPackData::RemainingSecond() {
    return ZDTime::GetRemainingSeconds(ZDTime::Now(), CurrentPackStartTime(), durationLiveOpsPack);
}

// At the very start, 86,400 seconds are cut to 86,399, which reads "23:59:59".
std::string LiveOpsPackData::TimerText() {
    // The timer has no place for days, so a whole one would read as none.
    return ZDTime::FormatTimeForTimer(std::min(RemainingSecond(), durationLiveOpsPack - 1));
}

bool LiveOpsPackData::PackIsActive() {
    return Parse(CurrentLiveOpsPack()) && RemainingSecond() > 0;
}
