/*
 * Drives ads through the rig's simulated phone and checks the events that reach the game along
 * with the music volume, which has to be 0 during a break and back at its earlier level
 * afterwards. A test boots the rig, shows an ad, answers its sheet with Press and lets time pass
 * with Frames or Wait, because outcomes arrive in later frames. Failures and late rewards are
 * arranged on rig.phone->ads before the ad is shown. The offerwall tests also restart the game,
 * since earned credits have to survive that and still be paid once.
 */
#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "services/MissingValueInConfigurationException.h"
#include "services/ORV.h"
#include "services/ServicesRig.h"
#include "services/ads/AdBreak.h"
#include "services/ads/AdConfiguration.h"
#include "state/SavedPrefKeys.h"

namespace {

using engine::Audio;
using engine::Settings;
using engine::wholeRun;
using platform::Sheet;

struct Ads : ServicesRig {
    // The expectations of volume 1 rest on this setting, so it is in place before Boot; the test
    // of a failed interstitial overwrites it to cover a player without music.
    Ads() { Settings::SetInt(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED, 1); }

    static float Music() { return Audio::CategoryVolume(Audio::kMusic); }
};

TEST(Video, ReportsItsOutcomeAndGivesTheMusicBack) {
    struct Case {
        /// Null for a video that fails to show.
        const char* press;
        bool rewardAfterClose;
        const char* events;
    };
    // In the third row the close comes before the reward, so the video counts as aborted first and
    // as finished once the reward arrives. A late reward changes nothing for a cancelled video,
    // and a video that fails to show has no opened event.
    const Case cases[] = {
        {Sheet::kConfirm, false, "opened finished "},        {Sheet::kCancel, false, "opened aborted "},
        {Sheet::kConfirm, true, "opened aborted finished "}, {nullptr, false, "aborted "},
        {Sheet::kCancel, true, "opened aborted "},
    };
    // One rig serves all the cases, so a video that was aborted or failed must leave the next one
    // able to show.
    Ads rig;
    rig.Boot();
    std::string events;
    ORV::ads().OnUnskippableVideoAdOpenedEvent.AddListener(wholeRun, [&] { events += "opened "; });
    ORV::ads().OnUnskippableVideoAdFinishedEvent.AddListener(wholeRun, [&] { events += "finished "; });
    ORV::ads().OnUnskippableVideoAdAbortedEvent.AddListener(wholeRun, [&] { events += "aborted "; });
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        events.clear();
        rig.phone->ads.rewardAfterClose = test.rewardAfterClose;
        rig.phone->ads.FailNext(test.press ? 0 : 1);
        AdBreak::ShowVideo();
        // No frame has run yet: the music must stop within ShowVideo itself, even for the video
        // that is about to fail.
        EXPECT_EQ(Ads::Music(), 0);
        rig.Frames();
        if (test.press) rig.Press(test.press);
        rig.Wait(1);
        EXPECT_EQ(events, test.events);
        EXPECT_EQ(Ads::Music(), 1);
    }
}

TEST(Interstitial, ClosesOnceHoweverOftenTheNetworkWasInitialised) {
    Ads rig;
    rig.Boot();
    // Two more initialisations on top of the one in Boot. If they added listeners again, the
    // single close further down would be counted more than once.
    ORV::ads().InitAdNetworks();
    ORV::ads().RetryInit();
    rig.Frames();
    int closes = 0;
    ORV::ads().OnInterstitialAdClosedEvent.AddListener(wholeRun, [&] { ++closes; });

    engine::Owner screen;
    AdBreak::ShowInterstitial({screen, [] { FAIL() << "The screen has gone"; }});
    rig.Wait(1);
    EXPECT_EQ(Ads::Music(), 0);
    // The screen that owns the callback goes away while the ad is showing. Its callback must not
    // run then, yet the break still has to end and give the music back.
    screen.Disown();
    rig.Press(Sheet::kCancel);
    rig.Wait(1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Ads::Music(), 1);
    EXPECT_TRUE(ORV::ads().IsInterstitialAdReady());
}

TEST(Interstitial, ThatFailsToShowEndsTheBreakAndIsLoadedAgainAfterAnHour) {
    // With music off the volume must still be 0 after the break, so ending a break may not simply
    // set it to 1.
    for (const int musicOn : {1, 0}) {
        Ads rig;
        Settings::SetInt(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED, musicOn);
        Audio::SetCategoryVolume(Audio::kMusic, musicOn);
        rig.Boot();
        int closes = 0;
        rig.phone->ads.FailNext();
        AdBreak::ShowInterstitial({wholeRun, [&] { ++closes; }});
        rig.Wait(1);
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(Ads::Music(), musicOn);

        // The steps add up: after 59 minutes the check must load nothing, and 1 more minute makes
        // the 60 at which it does.
        for (const auto& [minutes, ready] : {std::pair{59, false}, {1, true}}) {
            engine::Clock::Advance(std::chrono::minutes(minutes));
            ORV::ads().CheckIfInterstitialNeedsReload();
            rig.Frames();
            EXPECT_EQ(ORV::ads().IsInterstitialAdReady(), ready);
        }
    }
}

TEST(Ads, AMissingIdEndsThatOperationOnly) {
    Ads rig;
    rig.Boot([](engine::SceneObject& bootstrap) {
        // Just the interstitial's id is cleared. The video's id stays, which is why the video is
        // still ready at the end.
        bootstrap.Require<Orvalis::Ads::AdConfiguration>().intersitialAd.androidID.clear();
    });
    const std::function<void()> operations[] = {
        [] { ORV::ads().IsInterstitialAdReady(); },
        [] { ORV::ads().CheckIfInterstitialNeedsReload(); },
        [] { AdBreak::ShowInterstitial(); },
    };
    for (const auto& operation : operations) {
        EXPECT_THAT(operation, testing::ThrowsMessage<MissingValueInConfigurationException>(
                                   "interstitialAdID not found in AdConfiguration"));
    }
    // The exception has to come before the break begins, otherwise the music would stay silent
    // with no ad to end it.
    EXPECT_FALSE(rig.HasSheet());
    EXPECT_EQ(Ads::Music(), 1);
    EXPECT_TRUE(ORV::ads().IsUnskippableVideoAdReady());
}

TEST(Offerwall, KeepsCreditsUntilSomeoneHearsOfThemAndReportsThemOnce) {
    Ads rig;
    rig.Boot();
    rig.phone->ads.showOfferwall("DefaultOfferWall");
    rig.Press(Sheet::kConfirm);
    // The credits are asked for while this test has no listener, so they have to be kept across
    // the restart.
    rig.phone->ads.getOfferwallCredits();
    rig.Frames();

    rig.Relaunch();
    std::string reports;
    rig.phone->ads.onOfferwallAdCredited.AddListener(wholeRun, [&](const platform::AdNetwork::CreditReport& report) {
        reports += report.at("credits") + " of " + report.at("totalCredits") + ", ";
    });
    rig.phone->ads.getOfferwallCredits();
    rig.phone->ads.getOfferwallCredits();
    rig.Frames();
    // The first request delivers all 120 credits. The second has nothing new, so it reports 0,
    // while the total stays at 120.
    EXPECT_EQ(reports, "120 of 120, 0 of 120, ");
}

TEST(Offerwall, CreditsArePaidOnceWhenTheGameIsKilledInTheFrameOfTheirReport) {
    // The payment and the store's mark that the credits were reported must reach the disk
    // together. If the copy has neither, the second run pays 0 + 120; if it has both, 120 + 0. One
    // without the other would give 0 or 240.
    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed);
        Ads rig;
        const auto collect = [&](engine::Callback<> afterPaying) {
            const auto pay = [afterPaying](const platform::AdNetwork::CreditReport& report) {
                Settings::SetInt("paid", Settings::GetInt("paid") + std::stoi(report.at("credits")));
                afterPaying();
            };
            rig.phone->ads.onOfferwallAdCredited.AddListener(wholeRun, pay);
            rig.phone->ads.getOfferwallCredits();
            rig.Frames();
        };

        // What a kill leaves behind is what is on the disk at that moment.
        const TempFolder disk;
        const auto kill = [&] {
            if (committed) Settings::Commit();
            std::filesystem::copy(rig.Profile(), disk.Path());
        };
        rig.phone->ads.EarnCredits(120);
        collect({wholeRun, kill});
        // Replaces the profile with the copy, so that the next run does not see anything written
        // after the simulated kill.
        rig.Relaunch([&] {
            std::filesystem::remove_all(rig.Profile());
            std::filesystem::copy(disk.Path(), rig.Profile());
        });

        collect({});
        EXPECT_EQ(Settings::GetInt("paid"), 120);
    }
}

}  // namespace
