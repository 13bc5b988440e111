/*
 * Tests the shared scene components on a bare engine, without starting the game: object pools,
 * singletons, emoji support, touch reporting and sound. The fixtures derive from TestEngine, so
 * each test gets a fresh engine that is up before the fixture's own members are built. Tests then
 * advance time themselves with Frames and Wait, and nothing that depends on a frame can be checked
 * before one of these calls.
 */
#include <gmock/gmock.h>

#include "platform/Device.h"
#include "platform/Services.h"
#include "support/TestEngine.h"
#include "toolkit/EmojiHandler.h"
#include "toolkit/SingletonSceneObject.h"
#include "toolkit/TouchInput.h"
#include "toolkit/pools/SceneObjectMultiPool.h"
#include "toolkit/pools/SceneObjectPool.h"
#include "toolkit/sound/SoundFader.h"
#include "toolkit/sound/SoundHandler.h"
#include "toolkit/sound/SoundManager.h"

namespace {

using namespace engine;
using platform::PlatformKind;

// A prefab whose builder adds nothing, so that copies differ by name alone.
Prefab Plain(std::string name) {
    return {std::move(name), [](SceneObject&) {}};
}

class Pools : public testing::Test, public TestEngine {
protected:
    // setUp runs inside Build, before any frame, so the pool has all its settings when it starts.
    // The pool's own object is the holder, which makes the copies its children. The template
    // keyword is needed because the lambda makes the type of Build's result depend on Pool.
    template <class Pool>
    Pool& MakePool(int amount, const std::function<void(Pool&)>& setUp) {
        return *Build([&](SceneObject& object) {
                    auto& pool = object.Add<Pool>();
                    pool.amount = amount;
                    pool.holderObject = &object;
                    setUp(pool);
                }).template Get<Pool>();
    }
};

// Being active is what marks a copy as taken, so a caller must activate what it gets, and
// deactivating gives it back. With no free copy the pool returns null, unless willGrow lets it
// make another.
TEST_F(Pools, ACopyIsTakenWhileItIsActive) {
    auto& pool = MakePool<SceneObjectPool>(1, [](auto& made) { made.pooledObject = Plain("Coin"); });
    SceneObject* first = pool.GetPooledObject();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Parent(), pool.holderObject);
    first->SetActive(true);
    EXPECT_FALSE(pool.GetPooledObject());

    pool.willGrow = true;
    EXPECT_TRUE(pool.GetPooledObject()->IsActive());
    EXPECT_EQ(pool.amount, 2);
    first->SetActive(false);
    EXPECT_EQ(pool.GetPooledObject(), first);

    // The second copy is still active and the first is gone, so a third is made. The amount goes
    // from 2 to 3: it is not lowered for the destroyed copy.
    first->Destroy();
    Frames();
    pool.GetPooledObject();
    EXPECT_EQ(pool.amount, 3);
}

// Ids count from 1 in list order: Rare 1, Never 2, Common 3. Weights 1 and 3 give Rare a quarter
// of 2000, about 500; the standard deviation is near 19, so a margin of 80 leaves about four of
// them.
TEST_F(Pools, KindsAreDrawnByWeightAndAWeightlessOneOnlyByItsId) {
    auto& pool = MakePool<SceneObjectMultiPool>(2000, [](auto& made) {
        made.objectsToPool = {{Plain("Rare"), 1}, {Plain("Never"), 0}, {Plain("Common"), 3}};
    });
    std::map<int, int> counts;
    for (const auto& copy : pool.holderObject->Children()) ++counts[pool.GetObjectID(*copy)];
    EXPECT_NEAR(counts[1], 500, 80);
    EXPECT_EQ(counts[1] + counts[3], 2000);
    EXPECT_EQ(pool.GetPooledObject(1)->name, "Rare");
    EXPECT_EQ(pool.GetObjectID(pool.Object()), -1);

    for (const auto& copy : pool.holderObject->Children()) copy->SetActive(true);
    EXPECT_FALSE(pool.GetPooledObject(2));
    pool.willGrow = true;
    SceneObject* never = pool.GetPooledObject(2);
    never->SetActive(false);
    // The weightless copy is now the only inactive one, yet a request without an id must not
    // return it. The pool grows instead, which together with the copy made for id 2 gives the
    // final 2002.
    EXPECT_NE(pool.GetPooledObject()->name, "Never");
    EXPECT_EQ(pool.GetPooledObject(2), never);
    EXPECT_THROW(pool.GetPooledObject(4), std::out_of_range);
    EXPECT_EQ(pool.amount, 2002);
}

struct Only : SigletonBehaviour<Only> {};

// Every load brings two objects of each kind. The first load must keep one of each, the second
// none, and the survivors live outside the scene root, which is why the root ends up empty.
TEST(Singletons, OneOfEachOutlivesTheCopiesThatLaterScenesBring) {
    TestEngine run;
    EXPECT_FALSE(Only::instance());
    Scenes::Register("Twins", [](SceneObject& root) {
        for (int twin = 0; twin < 2; ++twin) {
            root.AddChild("ByType").Add<Only>();
            root.AddChild("ByName").Add<SingletonSceneObject>();
        }
    });
    const auto load = [&run] {
        Scenes::Load("Twins");
        run.Frames(3);
        EXPECT_TRUE(Scenes::Root().Children().empty());
    };
    load();
    // Held as Refs so that the check after the second load can tell whether the objects still
    // exist.
    const Ref byType = Only::instance();
    const Ref byName = Scenes::Find("ByName");
    load();
    ASSERT_TRUE(byType && byName);
    EXPECT_EQ(Only::instance(), byType.Get());
}

// The getters read kind and apiLevel at each call, so a test can turn one device into another
// while it runs.
struct FakeDevice : platform::Device {
    PlatformKind kind = PlatformKind::Android;
    int apiLevel = 0;

    PlatformKind Kind() const override { return kind; }
    int ApiLevel() const override { return apiLevel; }
    std::string Model() const override { return {}; }
    std::string OperatingSystem() const override { return {}; }
    std::string UniqueIdentifier() const override { return {}; }
    std::string AdvertisingId() const override { return {}; }
    bool IsInternetReachable() const override { return true; }
};

class OnADevice : public testing::Test, public TestEngine {
protected:
    // Tests change device after this call and expect the change to be seen, so the service has to
    // refer to this very object.
    OnADevice() { platform::Provide<platform::Device>(device); }

    FakeDevice device;
};

TEST_F(OnADevice, EmojisShowFromLevel23) {
    device.apiLevel = 22;
    EXPECT_FALSE(EmojiHandler::EmojisShowable());
    device.apiLevel = 23;
    EXPECT_TRUE(EmojiHandler::EmojisShowable());
}

// Two frames after the press give Began and Stationary, and the frame after the move gives Moved.
// After the release Android ends at once, while the Mac player reports one more Stationary first.
// The Windows editor reports nothing. The three closing frames let the touch finish before the
// next kind starts.
TEST_F(OnADevice, ADragIsReportedFrameByFrame) {
    using enum TouchPhase;
    std::vector<TouchPhase> phases;
    TouchInput::OnTouch->AddListener(Spawn<TouchInput>(),
                                     [&](const TouchInputEvent& e) { phases.push_back(e.touchPhase); });

    const std::pair<PlatformKind, std::vector<TouchPhase>> cases[] = {
        {PlatformKind::Android, {Began, Stationary, Moved, Ended}},
        {PlatformKind::MacPlayer, {Began, Stationary, Moved, Stationary, Ended}},
        {PlatformKind::WindowsEditor, {}},
    };
    for (const auto& [kind, expected] : cases) {
        device.kind = kind;
        phases.clear();
        Input::PressPointer({10, 10});
        Frames(2);
        Input::MovePointer({20, 10});
        Frames();
        Input::ReleasePointer({20, 10});
        Frames(3);
        EXPECT_EQ(phases, expected);
    }
}

class Sounds : public testing::Test, public TestEngine {
protected:
    static constexpr float kStartVolume = 0.8f;
    static constexpr auto kEffect = SoundManager::snd_coins;
    static constexpr auto kMusic = SoundManager::snd_menu_music;

    // Each sound is a child named after its key, with a clip of five seconds. Both platform
    // handlers are added, and the manager is expected to drop the one that does not fit.
    SoundManager& sounds =
        *Build([](SceneObject& object) {
             object.Add<SoundManager>();
             object.Add<SoundHandlerIOS>();
             object.Add<SoundHandlerAndroid>();
             for (const auto key : {kEffect, kMusic}) {
                 const std::string name(key);
                 object.AddChild(name).Add<AudioSource>(AudioClip{.name = name, .length = 5}, kStartVolume);
             }
         }).Get<SoundManager>();
};

// The first voice loops from position 2, so the delayed sound needs another. That one starts after
// 1 second and ends at 6, so at 7 it is free again while the loop still runs.
TEST_F(Sounds, ASoundThatIsStillPlayingGetsAFurtherVoice) {
    AudioSource* first = sounds.LoopSound(kEffect, 2);
    AudioSource* second = sounds.PlaySoundWithDelay(kEffect, 1);
    ASSERT_NE(first, second);
    EXPECT_EQ(second->Object().name, kEffect);
    EXPECT_NEAR(first->Position(), 2, 0.01);
    Wait(7);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(sounds.PlaySound(kEffect), second);
    EXPECT_FALSE(sounds.Object().Get<SoundHandlerAndroid>());

    sounds.StopAllSounds();
    EXPECT_FALSE(first->IsPlaying() || second->IsPlaying());
    // A voice that was used for looping must come back with its loop switched off.
    EXPECT_FALSE(sounds.PlaySound(kEffect)->loop);

    // A voice that someone destroyed is passed over.
    sounds.PlaySound(kEffect);
    second->Object().Destroy();
    Frames();
    sounds.StopAllSounds();
    EXPECT_FALSE(first->IsPlaying());
}

// Despite its name, ChangeVolumeAll leaves the ambient music alone. Factors multiply the start
// volume, not the current one, and also apply to voices started later: the last line expects 0.8 *
// 0.25 * 0.5 = 0.1.
TEST_F(Sounds, EffectsAndAmbientSoundsHaveTheirOwnVolumeWhetherPlayingOrNot) {
    const AudioSource* effect = sounds.PlaySound(kEffect);
    const AudioSource* music = sounds.LoopSound(kMusic);
    sounds.ChangeVolumeAll(0.5f);
    EXPECT_FLOAT_EQ(effect->Volume(), kStartVolume / 2);
    EXPECT_FLOAT_EQ(music->Volume(), kStartVolume);
    EXPECT_FLOAT_EQ(sounds.PlaySound(kEffect)->Volume(), kStartVolume / 2);

    sounds.ChangeVolumeAmbiantSound(0.25f);
    EXPECT_FLOAT_EQ(effect->Volume(), kStartVolume / 2);
    EXPECT_FLOAT_EQ(music->Volume(), kStartVolume / 4);
    EXPECT_FLOAT_EQ(sounds.PlaySound(kMusic, 0.5f)->Volume(), kStartVolume / 8);
}

// A fade starts from silence, not from the current volume: halfway to 0.4 the music is near 0.2,
// where a fall from 0.8 would be near 0.6.
TEST_F(Sounds, AFadeRisesToItsTargetAndRemovesItself) {
    const AudioSource* music = sounds.LoopSound(kMusic);
    sounds.FadeSound(kMusic, 0.5f, 1.01f);
    Wait(0.5f);
    EXPECT_NEAR(music->Volume(), kStartVolume / 4, 0.02);
    Wait(1);
    EXPECT_FLOAT_EQ(music->Volume(), kStartVolume / 2);
    EXPECT_FALSE(music->Object().Get<SoundFader>());

    // Because a fade starts at zero, a target of 0 is reached as soon as the one-second delay is
    // over: still audible at 0.9 seconds, silent at 1.1.
    sounds.FadeSoundWithDelay(kMusic, 0, 3, 1);
    Wait(0.9f);
    EXPECT_GT(music->Volume(), 0);
    Wait(0.2f);
    EXPECT_EQ(music->Volume(), 0);
}

// Playing an unknown key returns null, and playing and stopping log the same message, hence two
// entries.
TEST_F(Sounds, AnUnknownNameIsLogged) {
    EXPECT_FALSE(sounds.PlaySound("gong", 1));
    sounds.StopSound("gong");
    EXPECT_EQ(Logged("Sound for key gong not found!"), 2);
}

}  // namespace
