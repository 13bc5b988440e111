/*
 * Turns the gift's state into texts for the screens. `WatchResumes` sets a shared flag at each
 * resume and clears it when server time arrives. `Obstacle` reports that flag, with being offline
 * taking precedence, while `Label` looks only at the countdown, so a caller has to ask both.
 */
#include "lobby/gift/GiftStatus.h"

#include <chrono>

#include <fmt/format.h>

#include "lobby/gift/CoinGift.h"
#include "online/clock/ZDNetwork.h"
#include "online/clock/ZDTime.h"
#include "toolkit/BehaviourEvents.h"
#include "toolkit/Format.h"

void GiftStatus::WatchResumes() {
    BehaviourEvents::AddPauseListener([](bool paused) {
        if (!paused) wasPausing_ = true;
    });
    ZDTime::OnServerTimeReceived->AddListener([] { wasPausing_ = false; });
}

std::optional<std::string> GiftStatus::Obstacle() {
    if (!ZDNetwork::InternetReachable()) return "You are offline";
    if (*wasPausing_) return "Connecting...";
    return std::nullopt;
}

std::string GiftStatus::Label() {
    const int remaining = CoinGift::getInstance().getRemainingSeconds();
    if (remaining != 0) return "NEXT BONUS:\n" + FormatTime(remaining);
    return "COLLECT " + Format::N0(CoinGift::coinsPerGift) + " FREE COINS";
}

std::string GiftStatus::FormatTime(int seconds) {
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, which reads "1:02:05".
    const std::chrono::hh_mm_ss time{std::chrono::seconds(seconds)};
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}
