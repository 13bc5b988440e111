#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"

using EngineTimeEvent = engine::Event<engine::DateTime>;

/// The clock that every timer of the game is measured against: the device's, corrected by a server's. It asks for the
/// server's time after the first login of a run, and from then on whenever the app regains focus.
class ZDTime {
public:
    /// Raised with `Now` each time the server's time has arrived.
    static inline engine::Static<EngineTimeEvent> OnServerTimeReceived;
    /// From an arrival until the next change of focus, during which the player may have set the device's clock.
    static inline engine::Static<bool> HasReceivedServerTime;

    /// To be run once, before the first scene loads.
    static void OnGameStarted();
    static void ApplicationFocusChanged(bool hasFocus);
    /// Asks the backend, or without a login the geolocation service, until one answers. Offline, it waits.
    static void GetServerTimeAsLocalTime();
    /// Calls the action now if the server's time is known, and otherwise when it arrives.
    static void CheckServerTime(engine::Callback<> onServerTimeReceived);

    /// The server's time in the device's zone, without daylight saving; the device's own until that is known.
    static engine::DateTime Now();
    static engine::DateTime NowOffline();
    static engine::DateTime Today();

    /// Never below 0. A timer that starts in the future counts as run out.
    static int GetRemainingSeconds(engine::DateTime currentTime, engine::DateTime timerStarted, int waitingTimeSeconds);
    /// Stores `Now` as the setting `key`.
    static void SetTimer(std::string_view key);
    /// "01:59:59". Whole days are dropped.
    static std::string FormatTimeForTimer(int seconds);

    static std::string Serialize(engine::DateTime dateTime);
    /// Empty for none.
    static std::string Serialize(std::optional<engine::DateTime> dateTime);
    /// A text that is no date is logged, and gives the device's date.
    static engine::DateTime Parse(const std::string& dateTimeString);
    /// The same for a text that may be missing.
    static engine::DateTime ParseOptional(const std::optional<std::string>& dateTimeString);

    static std::string DateTimeListToString(const std::vector<engine::DateTime>& dateTimes);
    /// None for the empty text. An empty piece gives the minimum date.
    static std::optional<std::vector<engine::DateTime>> StringToDateTimeList(std::string_view text);

private:
    static void OnArrival(engine::DateTime serverUtc);
    static void FetchAgainLater();

    static inline engine::Static<bool> didInitialTimeGrab_;
    static inline engine::Static<engine::TimeSpan> offset_;
    /// Owns the one wait, for a connection or for the end of a pause, that comes before the next fetch.
    static inline engine::Static<engine::Owner> nextFetch_;
};
