/*
 * Checks what start-up chooses for a device and how the services behave once they run. The
 * platform name, found from the device's kind and model or forced by the configuration, decides
 * the store, the ids and which scene objects stay. Further tests start without a connection,
 * change the scene, pause the game and play haptics. Device properties have to be set on rig.phone
 * before Boot or the first use of CurrentPlatform, which read them.
 */
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/storage/Settings.h"
#include "services/CurrentPlatform.h"
#include "services/EngineScriptUpdater.h"
#include "services/HapticFeedbackController.h"
#include "services/ORV.h"
#include "services/ORVConfiguration.h"
#include "services/ServicesRig.h"
#include "services/notifications/NotificationHandler.h"
#include "state/SavedPrefKeys.h"

namespace {

using platform::PlatformKind;
using platform::local::DeviceType;
using testing::EndsWith;

TEST(Bootstrap, EachDevicePicksItsOwnHandlersAndIds) {
    struct Case {
        DeviceType device;
        bool isAmazon;
        // The store id and the URL are compared by their endings, and appKey is what follows
        // "test-video-".
        std::string platform, store, storeId, appKey, storeUrl;
        std::size_t payloadLength, notifications;
    };
    // The last row is an ordinary Android device with the Amazon flag set in the configuration. It
    // must get the same handlers and ids as the FireOS device above it.
    const Case cases[] = {
        {DeviceType::Android, false, "Android", "GooglePlay", "cardhall.pack1", "android", "google-play", 16, 7},
        {DeviceType::IOS, false, "iOS", "AppleAppStore", "ios.pack1", "ios", "app-store", 0, 0},
        {DeviceType::FireOS, false, "FireOS", "AmazonApps", "cardhall.pack1", "fire", "amazon-appstore", 0, 7},
        {DeviceType::Android, true, "FireOS", "AmazonApps", "cardhall.pack1", "fire", "amazon-appstore", 0, 7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        ServicesRig rig(test.device);
        // Puts the object into the scene before Boot, which has to remove it again on platforms
        // other than FireOS.
        rig.Build([](engine::SceneObject&) {}, "AmazonGameCircleManager");
        rig.Boot([&](engine::SceneObject& object) { object.Require<ORVConfiguration>().isAmazon = test.isAmazon; });
        // A purchase has to be started before the payload can be checked: 16 characters for
        // Google's store, none for the others.
        ORV::purchase().BuyProduct("pack1");
        NotificationHandler::ScheduleNotifications();

        const Phone& phone = *rig.phone;
        const bool fire = test.platform == "FireOS";
        EXPECT_EQ(rig.Logged("Platform is " + test.platform), 1);
        EXPECT_EQ(phone.store.storeName, test.store);
        EXPECT_THAT(phone.store.Products().at(0).definition.storeSpecificId, EndsWith(test.storeId));
        EXPECT_EQ(phone.store.developerPayload.size(), test.payloadLength);
        EXPECT_EQ(phone.ads.appKey, "test-video-" + test.appKey);
        EXPECT_EQ(phone.ads.userId, test.platform == "Android" ? phone.device.AdvertisingId() : "");
        EXPECT_THAT(ORV::platformString().GetString("storeURL"), EndsWith(test.storeUrl));
        EXPECT_EQ(phone.notifications.Plan().size(), test.notifications);
        EXPECT_EQ(engine::Scenes::Find("AmazonGameCircleManager") != nullptr, fire);
    }
}

TEST(Bootstrap, DetectsThePlatformByKindAndModel) {
    // The model is matched with regard to case: "An Amazon tablet" becomes FireOS, while "amazon"
    // stays Android. In the Windows editor the model does not count. MacPlayer falls back to
    // Editor with one warning, which names the model.
    const std::tuple<PlatformKind, const char*, const char*, int> cases[] = {
        {PlatformKind::Android, "An Amazon tablet", "FireOS", 0},
        {PlatformKind::Android, "amazon", "Android", 0},
        {PlatformKind::WindowsEditor, "Amazon", "Editor", 0},
        {PlatformKind::MacPlayer, "Desk", "Editor", 1},
    };
    for (const auto& [kind, model, platform, warnings] : cases) {
        ServicesRig rig;
        rig.phone->device.kind = kind;
        rig.phone->device.model = model;
        EXPECT_EQ(CurrentPlatform::instance->platform, platform);
        EXPECT_EQ(rig.Logged("Unsupported platform: Desk"), warnings);
    }
}

TEST(Bootstrap, TheEditorTakesTheIosColumnButGooglesStore) {
    ServicesRig rig;
    rig.phone->device.kind = PlatformKind::MacEditor;
    rig.Boot();
    EXPECT_EQ(rig.phone->store.storeName, "GooglePlay");
    EXPECT_EQ(rig.phone->ads.appKey, "test-video-ios");
    EXPECT_THAT(ORV::platformString().GetString("storeURL"), EndsWith("app-store"));
    // An unknown key throws rather than giving an empty string.
    EXPECT_THROW(ORV::platformString().GetString("helpURL"), std::invalid_argument);
}

TEST(Bootstrap, RunsOnceAndRetriesTheAdsOnceAfterAnOfflineStart) {
    ServicesRig rig;
    rig.phone->device.online = false;
    rig.Boot();
    // A second configuration object must not run start-up again, so the platform is still logged
    // once.
    rig.Spawn<ORVConfiguration>();
    EXPECT_EQ(rig.Logged("Platform is"), 1);
    EXPECT_EQ(rig.Logged("InterstitialLoadFailedEvent"), 1);

    // The connection returns twice. The first return repeats the initialisation that failed
    // offline; the second needs none, so the retry is logged once although videos become available
    // twice.
    for (const bool online : {true, false, true}) {
        rig.phone->device.online = online;
        rig.Frames(2);
        EXPECT_EQ(ORV::ads().IsInterstitialAdReady(), online);
        EXPECT_EQ(ORV::ads().IsUnskippableVideoAdReady(), online);
    }
    EXPECT_EQ(rig.Logged("INTERNET CONNECTION! RETRY INIT"), 1);
    EXPECT_EQ(rig.Logged("VideoAvailabilityChangedEvent: True"), 2);
}

TEST(Bootstrap, TheServicesOutliveTheirScene) {
    ServicesRig rig;
    rig.Boot();
    // An empty scene, so whatever is found after loading it has outlived the bootstrap scene.
    engine::Scenes::Register("Next", [](engine::SceneObject&) {});
    engine::Scenes::Load("Next");
    rig.Frames();
    for (const char* name : {"GlobalShopHandler", "FBAdsHelper", "EngineScriptUpdater", "NotificationTracker"}) {
        EXPECT_TRUE(engine::Scenes::Find(name)) << name;
    }
    EXPECT_TRUE(HapticFeedbackController::instance());
    int updates = 0;
    EngineScriptUpdater::OnUpdate->AddListener(engine::wholeRun, [&] { ++updates; });
    rig.Frames(2);
    // Two frames must give exactly two updates; a doubled updater would give four and a lost one
    // none.
    EXPECT_EQ(updates, 2);

    // The pause has to reach the ad network through objects that survived the change of scene.
    engine::Application::SetPaused(true);
    rig.Frames();
    EXPECT_TRUE(rig.phone->ads.paused);
}

TEST(Haptics, PlayOnTimeThroughTheFirstControllerUnlessSwitchedOff) {
    ServicesRig rig(DeviceType::IOS);
    const int& played = rig.phone->haptics.playCount;
    // No controller exists before Boot, so the trigger must be ignored without an error.
    HapticFeedbackController::Trigger(Haptic::Success);
    EXPECT_EQ(played, 0);

    rig.Boot();
    const engine::Ref second = &rig.Spawn<HapticFeedbackController>();
    rig.Frames();
    // The second controller removes itself, which empties the reference to it.
    EXPECT_FALSE(second);

    // Three plays 0.2 seconds apart fall at 0, 0.2 and 0.4 seconds. That makes one at once, two
    // after 0.3 seconds and three after 1.3.
    HapticFeedbackController::TriggerFeedbackMultipleTimes(Haptic::ImpactLight, 3, 0.2f);
    EXPECT_EQ(played, 1);
    rig.Wait(0.3f);
    EXPECT_EQ(played, 2);
    rig.Wait(1);
    EXPECT_EQ(played, 3);

    engine::Settings::SetInt(SavedPrefKeys::HAPTIC_DEACTIVE, 1);
    HapticFeedbackController::Trigger(Haptic::Success);
    // The last pattern is still the one from the series, so Success was not played.
    EXPECT_EQ(rig.phone->haptics.lastPattern, Haptic::ImpactLight);
}

}  // namespace
