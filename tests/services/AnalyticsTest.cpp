/*
 * Checks which analytics events reach the phone's recorder and in what form. Events logged before
 * FirebaseInitializer is ready are queued and sent in order once it is, but nothing is recorded
 * without consent or after a failed dependency check. Tests hold or fail that check through
 * rig.phone->analytics before Boot starts it, and supply consent and table figures through
 * ServiceHooks. Parameters are compared as JSON text, so number formats matter too.
 */
#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "services/ServiceHooks.h"
#include "services/ServicesRig.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "services/analytics/FirebaseInitializer.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"

namespace {

using platform::local::LocalAnalytics;
using testing::ElementsAre;
using testing::IsEmpty;
using Record = LocalAnalytics::Record;

TEST(Analytics, EventsLoggedBeforeReadinessArriveOnceAndInOrder) {
    ServicesRig rig;
    LocalAnalytics& analytics = rig.phone->analytics;
    analytics.HoldNext();
    rig.Boot();
    GlobalsAccessor::SetCoins(10'000);
    FirebaseEventCreator::LogEvent("bonus_collected");
    // The event carries the balance from before the grant: 10000.0 beside the 2500.0 earned, not
    // 12500.0.
    GlobalsAccessor::AddCoinsWithEvent(2'500, ChipsEarnedType::HourlyFreeBonus);
    FirebaseEventCreator::LogEvent("rewarded_video", FirebaseEventCreator::Parameter{"placement", "store"});
    EXPECT_THAT(analytics.Events(), IsEmpty());

    // The initialiser's object goes away while its check is still held. The queued events must be
    // sent all the same when the check is released.
    engine::Scenes::Find("FirebaseInitializer")->Destroy();
    rig.Frames();
    analytics.Release();
    rig.Frames();
    // A second signal of readiness must find the queue empty, or the three events would arrive
    // twice.
    FirebaseInitializer::OnInitialized->Raise();
    EXPECT_THAT(
        analytics.Events(),
        ElementsAre(Record{"bonus_collected", "{}"},
                    Record{"coin_economy", R"({"coins_balance":10000.0,"coins_earned_hourly_free_bonus":2500.0})"},
                    Record{"rewarded_video", R"({"placement":"store"})"}));
}

TEST(Analytics, RecordsNothingWithoutConsentOrAfterAFailedCheck) {
    // One flag drives both obstacles, so each round has exactly one: no consent with a check that
    // succeeds, or consent with a check that fails.
    for (const bool checkFails : {false, true}) {
        ServicesRig rig;
        ServiceHooks::instance->hasConsent = [=] { return checkFails; };
        rig.phone->analytics.FailNext(checkFails);
        FirebaseEventCreator::LogEvent("early");
        rig.Boot();
        FirebaseEventCreator::LogEvent("late");

        EXPECT_THAT(rig.phone->analytics.Events(), IsEmpty());
        // Missing consent does not prevent initialisation; it only keeps the events from being
        // recorded.
        EXPECT_EQ(*FirebaseInitializer::isInitialized, !checkFails);
        EXPECT_EQ(rig.Logged("Could not resolve all Firebase dependencies: UnavailableOther"), checkFails);
    }
}

TEST(Analytics, AHandReportsItsTablesFigures) {
    ServicesRig rig;
    rig.Boot();
    engine::Settings::SetString(SavedPrefKeys::CREDIT_VALUE, "25");
    using Figures = ServiceHooks::TableFigures;
    ServiceHooks::instance->spinTable = [] { return Figures{Paytables::PaytableType::JacksOrBetter, 5, 20, 3}; };
    ServiceHooks::instance->multiTable = [] { return Figures{Paytables::PaytableType::DeucesWild, 2, 4, 10}; };
    FirebaseEventCreator::LogHandsPlayedSpinEvent();
    FirebaseEventCreator::LogHandsPlayedMultiEvent();

    // The bet per hand is the product of the first two figures: 5 * 20 = 100 and 2 * 4 = 8. It is
    // sent as a number, whereas the other figures go out as strings.
    EXPECT_THAT(rig.Reported("hands_played"),
                ElementsAre(R"({"bet_increment":"5","bet_per_hand":100,"credit_amount":"25","type":"spin",)"
                            R"("spin_game":"JacksOrBetter","spin_line":"20"})",
                            R"({"bet_increment":"2","bet_per_hand":8,"credit_amount":"25","type":"multi",)"
                            R"("multi_game":"DeucesWild","multi_hands":"10"})"));
}

TEST(Analytics, OnlyTheLatestEventsAreKept) {
    ServicesRig rig;
    rig.Boot();
    // Five events too many are logged, so those named 0 to 4 drop out and 5 becomes the oldest one
    // kept.
    for (int i = 0; i < LocalAnalytics::kMaxEvents + 5; ++i) FirebaseEventCreator::LogEvent(std::to_string(i));
    const auto events = rig.phone->analytics.Events();
    ASSERT_EQ(events.size(), LocalAnalytics::kMaxEvents);
    EXPECT_EQ(events.front().name, "5");
}

}  // namespace
