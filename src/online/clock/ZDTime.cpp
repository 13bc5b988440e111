/*
 * Keeps the difference between the device's clock and a server's, and takes it off whenever the
 * corrected time is asked for. The first login starts a fetch, and its success ends in OnArrival,
 * which stores the difference and tells the listeners. A failure leads back to the fetch after a
 * pause, a missing connection once that changes. OnGameStarted has to run first, since it
 * registers the login and focus listeners. The remaining methods compute timers and turn dates
 * into text and back.
 */
#include "online/clock/ZDTime.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "online/account/PlayFabInfoQuery.h"
#include "online/account/PlayFabLogin.h"
#include "online/clock/ZDNetwork.h"
#include "online/location/IpStackAPI.h"
#include "toolkit/BehaviourEvents.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"
#include "toolkit/LerpHelper.h"
#include "toolkit/RoutineHelper.h"

using engine::Clock;
using engine::DateTime;
using engine::Log;

namespace {

constexpr float kSecondsAfterFailedFetch = 3;
constexpr char kListSeparator = ',';

DateTime Midnight(DateTime dateTime) {
    return std::chrono::floor<std::chrono::days>(dateTime);
}

}  // namespace

void ZDTime::OnGameStarted() {
    HasReceivedServerTime = false;
    BehaviourEvents::AddFocusListener(&ApplicationFocusChanged);
    EngineEventExtension::AddSingleCallListener(ZDPlayfab::PlayFabLogin::OnLoggedIntoPlayfab,
                                                &GetServerTimeAsLocalTime);
}

void ZDTime::ApplicationFocusChanged(bool hasFocus) {
    HasReceivedServerTime = false;
    // Before the first arrival the login listener and the retries do the fetching, so a gain of
    // focus adds none.
    if (hasFocus && *didInitialTimeGrab_) GetServerTimeAsLocalTime();
}

void ZDTime::GetServerTimeAsLocalTime() {
    // Drops a wait that is still pending, so that a call from a gain of focus does not leave a
    // second chain of retries running beside its own.
    nextFetch_->Disown();
    if (!ZDNetwork::InternetReachable()) {
        EngineEventExtension::AddSingleCallListener(ZDNetwork::OnInternetStateChanged,
                                                    {*nextFetch_, &GetServerTimeAsLocalTime});
    } else if (Backend().IsClientLoggedIn()) {
        ZDPlayfab::PlayFabInfoQuery::GetServerTime(&OnArrival, [](const platform::BackendError& error) {
            Log::Error("Error while getting Time from Playfab Server: \n{}", error.Report());
            FetchAgainLater();
        });
    } else {
        IpStack::IpStackAPI::GetServerTimeAsync(false, [](const ServerTimeResponse& response) {
            if (response.WasSuccess) return OnArrival(response.DateTime);
            Log::Error("Error while trying to get time from IPStack.");
            FetchAgainLater();
        });
    }
}

void ZDTime::FetchAgainLater() {
    RoutineHelper::StartGlobalRoutine(
        LerpHelper::CallAfter(kSecondsAfterFailedFetch, {*nextFetch_, &GetServerTimeAsLocalTime}));
}

void ZDTime::OnArrival(DateTime serverUtc) {
    // Example: the device shows 15:10, the server says 12:00 UTC and the zone's base offset is +2
    // hours. The server's time in this zone is 14:00, the difference is 1:10, and Now gives 15:10
    // - 1:10 = 14:00.
    offset_ = Clock::LocalNow() - (serverUtc + Clock::BaseUtcOffset());
    // The difference and both flags are set before the event, so that a listener can rely on Now
    // and CheckServerTime at once.
    didInitialTimeGrab_ = true;
    HasReceivedServerTime = true;
    OnServerTimeReceived->Raise(Now());
}

void ZDTime::CheckServerTime(engine::Callback<> onServerTimeReceived) {
    if (*HasReceivedServerTime) return onServerTimeReceived();
    EngineEventExtension::AddSingleCallListener(OnServerTimeReceived, {engine::wholeRun, onServerTimeReceived});
}

DateTime ZDTime::Now() {
    return NowOffline() - *offset_;
}

DateTime ZDTime::NowOffline() {
    return Clock::LocalNow();
}

DateTime ZDTime::Today() {
    return Midnight(Now());
}

int ZDTime::GetRemainingSeconds(DateTime currentTime, DateTime timerStarted, int waitingTimeSeconds) {
    if (currentTime < timerStarted) return 0;
    // Counts whole seconds: with 60 to wait and 30.7 gone, 30 have elapsed and 30 remain. With 75
    // gone the difference is -15, which the lower bound turns into 0.
    const double elapsed = std::floor(static_cast<float>(engine::TotalSeconds(currentTime - timerStarted)));
    return static_cast<int>(std::max(0.0, waitingTimeSeconds - elapsed));
}

void ZDTime::SetTimer(std::string_view key) {
    engine::Settings::SetString(key, Serialize(Now()));
}

std::string ZDTime::FormatTimeForTimer(int seconds) {
    // Keeps the remainder after whole days: 90061 seconds are one day and 3661 seconds, which
    // gives 01:01:01.
    const std::chrono::hh_mm_ss time(std::chrono::seconds(seconds) % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::string ZDTime::Serialize(DateTime dateTime) {
    return Format::Date(dateTime);
}

std::string ZDTime::Serialize(std::optional<DateTime> dateTime) {
    return dateTime ? Serialize(*dateTime) : std::string();
}

DateTime ZDTime::Parse(const std::string& dateTimeString) {
    if (const auto parsed = DateParser::TryParse(dateTimeString)) return *parsed;
    if (const auto parsed = DateParser::TryParseExact(dateTimeString)) return *parsed;
    Log::Error("Could not parse: {}", dateTimeString);
    // Taken from the device's clock and not from Now, so the fallback does not depend on whether a
    // server has answered.
    return Midnight(NowOffline());
}

DateTime ZDTime::ParseOptional(const std::optional<std::string>& dateTimeString) {
    if (!dateTimeString) Log::Info("DATE TIME STRING IS NULL!!!");
    return Parse(dateTimeString.value_or(""));
}

std::string ZDTime::DateTimeListToString(const std::vector<DateTime>& dateTimes) {
    std::string text;
    for (const DateTime dateTime : dateTimes) {
        // Reading the list back relies on Serialize writing no comma within a date.
        if (!text.empty()) text += kListSeparator;
        text += Serialize(dateTime);
    }
    return text;
}

std::optional<std::vector<DateTime>> ZDTime::StringToDateTimeList(std::string_view text) {
    // A list without dates is written as the empty text, so it comes back as none and not as an
    // empty vector.
    if (text.empty()) return std::nullopt;
    std::vector<DateTime> dateTimes;
    // The bound includes the size so that a trailing separator yields a last, empty piece: in a
    // text of 2 characters that ends in a comma, begin becomes 2 after the first piece, and the
    // piece read there is empty.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find(kListSeparator, begin), text.size());
        const std::string piece(text.substr(begin, end - begin));
        dateTimes.push_back(piece.empty() ? engine::kMinDateTime : Parse(piece));
        begin = end + 1;
    }
    return dateTimes;
}
