/*
 * Covers the plan of reminders, the tracker that remembers registered notifications and the
 * registration for push messages. The plan is counted from the current local time, and is made
 * again at each resume if the player's setting allows it. The tracker keeps its list as text in a
 * setting and prunes it at start-up and on resuming. Push registration needs a token and a backend
 * session, and starts over when the token is replaced. Time moves through Clock::Advance, so long
 * delays take no real time.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/storage/Settings.h"
#include "services/ORV.h"
#include "services/ServiceHooks.h"
#include "services/ServicesRig.h"
#include "services/notifications/NotificationHandler.h"
#include "services/notifications/NotificationTracker.h"
#include "services/notifications/PlayFabAndroidPushNotifications.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/Format.h"

namespace {

using namespace std::chrono_literals;
using engine::Clock;
using engine::Settings;
using testing::IsEmpty;
using testing::SizeIs;
using Push = PlayFabAndroidPushNotifications;

struct Notifications : ServicesRig {
    // Without this setting the plan stays empty, as the end of the resume test shows.
    Notifications() { Settings::SetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED, 1); }

    std::vector<platform::Notification> Plan() const { return phone->notifications.Plan(); }

    // The frames after each change let the game react to it: the first pair sees the pause before
    // the clock jumps, the second runs what belongs to the resume.
    void PauseFor(engine::TimeSpan span) {
        engine::Application::SetPaused(true);
        Frames();
        Clock::Advance(span);
        engine::Application::SetPaused(false);
        Frames();
    }
};

TEST(NotificationPlan, IsPlainUpToApiLevel22AndHasSymbolsFrom23) {
    const std::string base = "#1 Redur-Ered + Erid Edevi";
    const std::string stars = "\u2B50 " + base + " \u2B50";
    const std::string trophies = "\U0001F3C6 " + base + " \U0001F3C6";
    struct Row {
        int delay;
        std::string title, plainEnd, symbolsEnd;
    };
    // Rows stand in the order of the plan. The delays are 1, 2, 3, 7, 14, 21 and 28 days in
    // seconds, then the 90 seconds left until the gift. In some rows the wording differs between
    // the two endings, not just the symbols.
    const Row rows[] = {
        {86'400, stars, "game on mobile!", "game on mobile! \U0001F0CF\u200D\u27A1"},
        {172'800, base, "\u2019t miss out on your free coin Bonus!", "coin Bonus! \u23F3\u200D\U0001F381"},
        {259'200, trophies, "check 'em out!", "check 'em out! \U0001F4F2"},
        {604'800, base, "before it expires!", "before it expires! \U0001F4B0"},
        {1'209'600, trophies, "Bonus Poker, and other favorites. Come join!",
         "Bonus, and other favorites. Come join! \U0001F0CF\u200D\u2B50"},
        {1'814'400, base, "back in the game!", "back in the game! \U0001F625\u200D\u27A1"},
        {2'419'200, stars, "your free bonus!", "your free Bonus! \U0001F911\u200D\U0001F4B5"},
        {90, base, "Claim your FREE Coin Bonus!", "Claim your FREE Coin Bonus! \u23F3\u200D\U0001F381"},
    };
    Notifications rig;
    rig.Boot();
    // Adds the eighth entry; without time remaining for a gift the plan has seven.
    ServiceHooks::instance->giftRemainingSeconds = [] { return 90; };
    for (const int apiLevel : {22, 23}) {
        rig.phone->device.apiLevel = apiLevel;
        // The second round plans on top of the first, and the size must still be 8, so a new plan
        // replaces the old one.
        NotificationHandler::ScheduleNotifications();
        const auto plan = rig.Plan();
        ASSERT_THAT(plan, SizeIs(std::size(rows)));
        for (std::size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].title, apiLevel == 22 ? base : rows[i].title);
            EXPECT_THAT(plan[i].text, testing::EndsWith(apiLevel == 22 ? rows[i].plainEnd : rows[i].symbolsEnd));
            EXPECT_EQ(engine::TotalSeconds(plan[i].fireTime - Clock::LocalNow()), rows[i].delay);
        }
    }
}

TEST(NotificationPlan, IsDroppedBeforeReadinessAndMadeAnewAtEveryResume) {
    Notifications rig;
    rig.phone->analytics.HoldNext();
    rig.Boot();
    // A plan made before readiness is dropped, not queued: it is still missing after the release.
    NotificationHandler::ScheduleNotifications();
    rig.phone->analytics.Release();
    rig.Frames();
    EXPECT_THAT(rig.Plan(), IsEmpty());

    for (int resume = 0; resume < 2; ++resume) {
        // In 50 hours the reminders for days 1 and 2 fall due. Seven entries, the first again a
        // full day ahead, show that the plan was made anew.
        rig.PauseFor(50h);
        ASSERT_THAT(rig.Plan(), SizeIs(7));
        EXPECT_EQ(engine::TotalSeconds(rig.Plan()[0].fireTime - Clock::LocalNow()), 86'400);
    }

    ORV::notifications().CancelNotification(4);
    Settings::SetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED, 0);
    // One hour is too short for even the first reminder to fire, so the plan can only be empty
    // because of the setting.
    rig.PauseFor(1h);
    EXPECT_THAT(rig.Plan(), IsEmpty());
}

TEST(NotificationTracker, KeepsTheReadableEntriesThatHaveNotFired) {
    const std::string past = "1$01/05/2001 18:30:00;";
    const std::string future = "2$01/06/2999 18:30:00;";
    // An entry is an id, a dollar sign, a date and a semicolon. Empty pieces and a lone dollar
    // sign are passed over, and the entry after them is kept. In the third case neither the entry
    // with the id x nor the 3 behind it remains, and in the last an id without a date is dropped.
    const std::pair<std::string, std::string> cases[] = {
        {past, ""},
        {past + ";$;" + future, future},
        {future + "x$01/06/2999 18:30:00;3$01/06/2999 18:30:00;", future},
        {future + "3", future},
    };
    for (const auto& [stored, kept] : cases) {
        Notifications rig;
        Settings::SetString(SavedPrefKeys::REGISTERED_NOTIFICATIONS, stored);
        rig.Boot();
        EXPECT_EQ(Settings::GetString(SavedPrefKeys::REGISTERED_NOTIFICATIONS), kept) << stored;

        NotificationTracker::RegisterNotification(9, 60);
        EXPECT_EQ(Settings::GetString(SavedPrefKeys::REGISTERED_NOTIFICATIONS),
                  kept + "9$" + Format::Date(Clock::LocalNow() + 60s) + ";");
        // A notification due exactly at the time of the resume counts as fired and leaves the
        // list.
        rig.PauseFor(60s);
        EXPECT_EQ(Settings::GetString(SavedPrefKeys::REGISTERED_NOTIFICATIONS), kept);
    }
}

TEST(Push, RegistersEachLiveTokenOnceAndNeverLogsIt) {
    Notifications rig;
    rig.Boot();
    Push::playFabId = "player";
    // Five calls before a token exists must lead to one token and one attempt at the backend.
    for (int i = 0; i < 5; ++i) Push::RegisterForPush();
    rig.Wait(1);
    EXPECT_EQ(rig.Logged("Received Registration Token"), 1);
    EXPECT_EQ(rig.Logged("PlayFab: api error"), 1) << "There is no session yet";

    rig.phone->backendClient.LoginWithAndroidDeviceID("device", "model", {.CreateAccount = true},
                                                      &Push::RegisterForPush, {});
    ASSERT_TRUE(rig.RunUntil([] { return *Push::isRegistered; }));
    Push::RegisterForPush();
    // The attempt without a session and the one after the login make two. The call just above adds
    // none, because this token is already registered.
    EXPECT_EQ(rig.Logged("FIREBASE REGISTER FOR PUSH"), 2);
    // A copy, because pushToken changes when the permission is requested again.
    const std::string firstToken = Push::pushToken;

    ORV::notifications().RevokeNotificationPermission();
    ORV::notifications().RequestNotificationPermission();
    EXPECT_EQ(rig.Logged("FIREBASE REGISTER FOR PUSH"), 2) << "The deleted token must not be sent";
    ASSERT_TRUE(rig.RunUntil([] { return *Push::isRegistered; }));
    EXPECT_NE(*Push::pushToken, firstToken);
    // Both counts must be 0; their sum checks the old and the new token at once.
    EXPECT_EQ(rig.Logged(firstToken) + rig.Logged(*Push::pushToken), 0);

    rig.phone->messaging.Push({"hall", {{"gift", "1"}}, {{"Hello", "Come back"}}});
    rig.Frames();
    EXPECT_EQ(*Push::lastMsg, "DATA: {\"gift\":\"1\"}\nTITLE: Hello\nBODY: Come back\n");
}

}  // namespace
