/*
 * Checks how the game learns the time, the country, the player's consent and the tuning data from
 * its services, and what it does when they fail. A test queues an answer or sets a fault, lets the
 * game reach the lobby or asks for a fetch, and waits in game time before it looks at the result.
 * Callbacks are registered before the request that feeds them. Counts of requests tell a retry
 * from a second fetch running beside the first.
 */
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "online/OnlineGame.h"
#include "online/account/AzureAdapterPlayer.h"
#include "online/apple/AppleSignInHandler.h"
#include "online/clock/ZDTime.h"
#include "online/consent/PrivacyHandler.h"
#include "online/location/IpStackAPI.h"
#include "online/tuning/PlayFabSegments.h"
#include "online/tuning/PlayFabTitleDataLoader.h"

using engine::Clock;
using engine::DateTime;
using engine::Settings;
using engine::wholeRun;
using Fault = OnlineGame::Fault;
using namespace std::chrono;

namespace {

// One second before midnight at the end of a year, so that a time zone's offset also changes the
// day, the month and the year.
constexpr DateTime kNewYearsEve = sys_days{2023y / 12 / 31} + 23h + 59min + 59s;

TEST(ServerClock, TimersAndTexts) {
    TestEngine game;
    // A clock that is behind the start of the timer counts as time run out, not as more than the
    // full 7,200 seconds.
    EXPECT_EQ(ZDTime::GetRemainingSeconds(kNewYearsEve - 1s, kNewYearsEve, 7200), 0);
    // 7,200 - 7,199.9 leaves a tenth of a second, which is rounded up to 1, so the timer shows 0
    // only when it is really over.
    EXPECT_EQ(ZDTime::GetRemainingSeconds(kNewYearsEve + 7'199'900ms, kNewYearsEve, 7200), 1);
    EXPECT_EQ(ZDTime::GetRemainingSeconds(kNewYearsEve, engine::kMinDateTime, 7200), 0);
    // 90,000 seconds are 25 hours, and the whole day is dropped from the text.
    EXPECT_EQ(ZDTime::FormatTimeForTimer(90'000), "01:00:00");
    EXPECT_EQ(ZDTime::FormatTimeForTimer(86'399), "23:59:59");

    // Here the day comes first, while the lists below put the month first. The two formats cannot
    // be exchanged.
    EXPECT_EQ(ZDTime::Parse("31/12/2023 23:59:59"), kNewYearsEve);
    EXPECT_EQ(ZDTime::Parse("tomorrow"), ZDTime::Today());
    EXPECT_EQ(game.Logged("Could not parse: tomorrow"), 1);

    EXPECT_EQ(ZDTime::DateTimeListToString({kNewYearsEve, kNewYearsEve}), "12/31/2023 23:59:59,12/31/2023 23:59:59");
    // Empty entries keep their place as the minimum date, but an empty text is no list at all.
    EXPECT_EQ(ZDTime::StringToDateTimeList(",12/31/2023 23:59:59,"),
              (std::vector{engine::kMinDateTime, kNewYearsEve, engine::kMinDateTime}));
    EXPECT_EQ(ZDTime::StringToDateTimeList(""), std::nullopt);
}

TEST(ServerClock, FollowsTheServerAndNotTheDeviceWheneverFocusReturns) {
    OnlineGame game;
    ASSERT_TRUE(game.ReachLobby());
    // Losing focus discards the server's time, since the device's clock may be changed in the
    // meantime.
    engine::Application::SetFocus(false);
    game.Wait(1);
    EXPECT_FALSE(*ZDTime::HasReceivedServerTime);

    game.Line().AnswerNext({200, R"({"code":200,"data":{"Time":"2023-12-31T23:59:59Z"}})"});
    DateTime told;
    // Now is read inside the callback, at the moment the time arrives, so it can be compared
    // exactly and not within a tolerance.
    ZDTime::CheckServerTime({wholeRun, [&] { told = ZDTime::Now(); }});
    ZDTime::GetServerTimeAsLocalTime();
    game.Wait(1);
    EXPECT_EQ(told, kNewYearsEve);

    engine::Application::SetFocus(true);
    game.Wait(1);
    // The fetch made on return has replaced the false time from the queued answer. Had it been
    // kept, the two clocks would be far apart.
    EXPECT_LT(abs(ZDTime::Now() - ZDTime::NowOffline()), 2s);
}

TEST(ServerClock, HoweverOftenItIsAskedOneFetchWaitsOrPauses) {
    OnlineGame game;
    ASSERT_TRUE(game.ReachLobby());
    const std::string comeAndGo = "pause\n wait 0.1\n resume\n wait 0.1\n";
    ASSERT_TRUE(game.Play("offline\n wait 2\n" + comeAndGo + comeAndGo + comeAndGo));
    // Counted after three returns without a connection, so that only requests made from here on
    // matter.
    const int before = game.Line().RequestCount("GetTime");

    game.Line().SetFault(Fault::Fail, "GetTime");
    ASSERT_TRUE(game.Play("online\n wait 2"));
    EXPECT_EQ(game.Line().RequestCount("GetTime"), before + 1);
    ASSERT_TRUE(game.Play(comeAndGo + comeAndGo + "wait 10"));
    // Two more returns during the retries do not start fetches of their own: there are six
    // requests in all since the connection came back, the first and five more.
    EXPECT_EQ(game.Line().RequestCount("GetTime"), before + 6);

    game.Line().SetFault(Fault::None);
    // Nothing asks for the time here, so it can only come from the fetch that is still retrying.
    EXPECT_TRUE(game.RunUntil([] { return *ZDTime::HasReceivedServerTime; }, 5));
}

TEST(ServerClock, WithoutASessionTheGeolocationServiceTellsTheTime) {
    OnlineGame game;
    ASSERT_TRUE(game.ReachLobby());
    // Without credentials the backend cannot be asked, which leaves the geolocation service as the
    // source.
    Backend().ForgetAllCredentials();
    auto& service = game.GetPhone().geolocation;
    DateTime told;
    ZDTime::OnServerTimeReceived->AddListener(wholeRun, [&](DateTime now) { told = now; });

    // Lacks the offset from UTC, so the whole answer is refused, although the time in it is
    // readable.
    service.AnswerNext({200, R"({"time_zone":{"current_time":"2024-01-01T05:29:59+05:30"}})"});
    ZDTime::GetServerTimeAsLocalTime();
    game.Wait(1);
    EXPECT_EQ(game.Logged("Error while trying to get time from IPStack."), 1);

    // Picked up by the retry, as the time is not asked for again. 05:29:59 less 19,800 seconds, or
    // five and a half hours, is 23:59:59 of the day before.
    service.AnswerNext({200, R"({"time_zone":{"current_time":"2024-01-01T05:29:59+05:30","gmt_offset":19800}})"});
    ASSERT_TRUE(game.Play("wait 5\n expect utcOffsetKey 05:30:00"));
    EXPECT_EQ(told, kNewYearsEve);

    IpStack::IpStackUTCConverter::UtcToLocalAsync(
        kNewYearsEve, {wholeRun, [&](const ServerTimeResponse& response) { told = response.DateTime; }});
    // There is no wait before this: with the offset known, the callback runs within the call.
    EXPECT_EQ(told, kNewYearsEve + 5h + 30min);
}

TEST(Consent, FollowsFromTheCountryWhichIsLookedUpOnce) {
    for (const auto& [country, state] : {std::pair{"US", "NotNeeded"}, {"FR", "NotAsked"}}) {
        OnlineGame game({.country = country});
        // The first start looks the country up once. After the restart it comes from the saved
        // settings, with no request and the same consent.
        for (const std::size_t lookups : {1, 0}) {
            ASSERT_TRUE(game.ReachLobby());
            EXPECT_TRUE(game.Play(fmt::format("expect USER_COUNTRY {}\n expect GDPR {}", country, state)));
            EXPECT_EQ(game.GetPhone().ads.consent, std::string(state) == "NotNeeded");
            EXPECT_EQ(game.GetPhone().analytics.IsCollecting(), std::string(state) == "NotNeeded");
            EXPECT_EQ(game.GetPhone().geolocation.Requests().size(), lookups);
            game.Restart();
        }
    }
}

TEST(Consent, AFailedLookupAssumesNothingAndIsMadeAgainAtTheNextStart) {
    // An error status, a body that is not JSON, a refusal sent with status 200, and an answer
    // without a country. None of them may be taken for a country that needs no consent.
    const platform::HttpResponse answers[] = {{500, ""},
                                              {200, "<html>"},
                                              {200, R"({"success":false,"error":{"code":104}})"},
                                              {200, R"({"country_code":null})"}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.body);
        OnlineGame game({.country = "DE"});
        game.GetPhone().geolocation.AnswerNext(answer);
        ASSERT_TRUE(game.ReachLobby());
        EXPECT_FALSE(PrivacyHandler::HasConsent());
        // Unset and not false: the advertisements have been told nothing, because nothing is known
        // yet.
        EXPECT_EQ(game.GetPhone().ads.consent, std::nullopt);

        // The queued answer served one request only, so this start gets the true country.
        game.Restart();
        ASSERT_TRUE(game.ReachLobby());
        EXPECT_TRUE(game.Play("expect USER_EU 1\n expect GDPR NotAsked"));
    }
}

TEST(Consent, ThePopupsAnswersTakeEffectAtOnce) {
    struct Step {
        bool fromOptions;
        const char* button;
        const char* state;
        bool consent;
    };
    // The steps share one game and build on each other. Closing the popup in the third keeps the
    // yes of the second, and the fourth then withdraws it.
    const Step steps[] = {
        {false, "LaterButton", "ConsentGivenNo", false},
        {true, "AllowButton", "ConsentGivenYes", true},
        {true, "CloseButton", "ConsentGivenYes", true},
        {true, "DontAllowButton", "ConsentGivenNo", false},
    };
    OnlineGame game({.country = "FR"});
    ASSERT_TRUE(game.ReachLobby());
    for (const auto& [fromOptions, button, state, consent] : steps) {
        SCOPED_TRACE(button);
        PrivacyHandler::ShowGDPRPopup(fromOptions, !fromOptions);
        // The policy opens outside the game and must leave the popup up, as the step's own button
        // is tapped next.
        ASSERT_TRUE(game.Play("tap PrivacyPolicyURLButton"));
        EXPECT_EQ(engine::Application::OpenedURLs().back(), game.GetPhone().onlineConfig.privacyPolicyAddress);
        EXPECT_EQ(game.CanTap("DontAllowButton"), fromOptions);

        ASSERT_TRUE(game.Play(fmt::format("tap {}\n expect GDPR {}", button, state)));
        EXPECT_FALSE(game.CanTap("AllowButton"));
        EXPECT_EQ(game.GetPhone().ads.consent, consent);
        EXPECT_EQ(game.GetPhone().analytics.IsCollecting(), consent);
    }
}

TEST(Consent, ARefusalThatComesWithTheCloudSaveTakesEffectAtOnce) {
    OnlineGame game({.country = "FR", .settings = {{"GDPR", "ConsentGivenYes"}}});
    ASSERT_TRUE(game.ReachLobby());
    ASSERT_TRUE(game.GetPhone().analytics.IsCollecting());
    // Replaces the saved yes by a no from the cloud. Collection has to stop within this call, as
    // there is no wait before the check.
    ZDPlayfab::PlayFabDataSync::WriteDownloadedData({{{"SaveData", {R"({"GDPR":"ConsentGivenNo"})"}}}}, false);
    EXPECT_FALSE(game.GetPhone().analytics.IsCollecting());
}

TEST(CloudFunctions, RetryFiveTimesWithAGrowingDelayAndANewCallTakesOver) {
    OnlineGame game;
    ASSERT_TRUE(game.ReachLobby());
    game.Line().SetFault(Fault::Fail, "SetDeleteAccountFlag");
    std::string heard;
    const auto call = [&](std::string name) {
        AzureAdapterPlayer::SetDeleteAccountFlag({wholeRun, [&, name] { heard += name + " succeeded;"; }},
                                                 {wholeRun, [&, name] { heard += name + " failed;"; }});
    };

    const double start = engine::Time::Elapsed();
    call("first");
    ASSERT_TRUE(game.RunUntil([&] { return !heard.empty(); }));
    // The pauses are 0.5, 1 and three times 1.5 seconds, 6 in all. With the first attempt that
    // makes six requests.
    EXPECT_NEAR(engine::Time::Elapsed() - start, 0.5 + 1 + 3 * 1.5, 0.4);
    EXPECT_EQ(game.Line().RequestCount("SetDeleteAccountFlag"), 6);

    call("second");
    game.Wait(1);
    // One second in, the second call has failed at 0 and at about 0.5 seconds and is pausing
    // before its next attempt. The third call replaces it there, so neither callback of the second
    // is ever heard.
    game.Line().SetFault(Fault::None);
    call("third");
    game.Wait(5);
    EXPECT_EQ(heard, "first failed;third succeeded;");
    EXPECT_TRUE(game.Line().Store().GetPlayer(game.Player()).flaggedForDeletion);
}

TEST(LiveTuning, TheSegmentIsTheBackendsUnlessItWasChosenForDebugging) {
    OnlineGame game;
    ASSERT_TRUE(game.ReachLobby());
    const auto fetch = [&](const char* segment) {
        game.Line().Store().SetSegment(game.Player(), segment);
        PlayFabSegments::GetAllSegments();
        game.Wait(1);
        return PlayFabSegments::CurrentPurchaseSegment();
    };
    // Names are matched with their case, so whale is unknown and falls back to NonSpender, which
    // does not count as having bought.
    EXPECT_EQ(fetch("whale"), PurchaseSegment::NonSpender);
    EXPECT_FALSE(GlobalsAccessor::FirstPurchaseDone());
    EXPECT_EQ(fetch("SuperWhale"), PurchaseSegment::SuperWhale);
    EXPECT_TRUE(GlobalsAccessor::FirstPurchaseDone());
    PlayFabSegments::SetPurchaseSegmentByDebug = true;
    // With the debug flag up the backend's Minnow is ignored and the earlier segment stays.
    EXPECT_EQ(fetch("Minnow"), PurchaseSegment::SuperWhale);
}

TEST(LiveTuning, TitleDataReachesItsUsersAndItsFailureDoesNotStopTheSegment) {
    for (const Fault fault : {Fault::None, Fault::Fail}) {
        OnlineGame game;
        std::string bucket;
        // Set before the lobby is reached, because the title data is handed out on the way there.
        PlayFabTitleDataLoader::applyBucketSettings =
            engine::Callback<const std::string&>(wholeRun, [&](const std::string& text) { bucket = text; });
        game.Line().Store().SetTitleData("Bucket_Settings", "{}");
        game.Line().Store().SetTitleData("AppleJWT", "secret");
        game.Line().SetFault(fault, "GetTitleData");
        ASSERT_TRUE(game.ReachLobby());
        // Joined, so that one comparison covers both users of the data. In the failing run both
        // must be empty, including the value that the run before had filled in.
        EXPECT_EQ(bucket + *AppleSignInHandler::JWT, fault == Fault::None ? "{}secret" : "");
        EXPECT_EQ(game.Logged("USER CURRENT PURCHASE SEGMENT = NonSpender"), 1);
    }
}

}  // namespace
