/*
 * Checks playback by name and through a source component, against a device that records its calls
 * instead of sounding. The game's clock is moved by Wait and Frames, so a test states what should
 * be playing at a given moment. A test that leaves out PlugIn runs without the recording device,
 * which shows that timing goes on without one.
 */
#include "engine/audio/Audio.h"

#include <map>

#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

constexpr const char* kEffect = "add_coins";
constexpr const char* kMusic = "game_loop";

class RecordingDevice final : public AudioDevice {
public:
    struct Sound {
        std::string clip;
        float position;
        bool loop;
        float volume;
    };
    /// Those that were started and not stopped, the oldest first.
    std::map<VoiceId, Sound> sounds;

    // Takes the highest voice id as the newest, and needs at least one sound.
    const Sound& Latest() const { return sounds.rbegin()->second; }

    void Start(VoiceId voice, const std::filesystem::path& clip, float position, bool loop, float volume) override {
        sounds[voice] = {clip.stem(), position, loop, volume};
    }
    // A voice that was not started, or was stopped, throws here and so fails the test.
    void SetVolume(VoiceId voice, float volume) override { sounds.at(voice).volume = volume; }
    void Stop(VoiceId voice) override { sounds.erase(voice); }
};

class AudioTest : public testing::Test {
protected:
    void PlugIn() { AudioDevice::current = &device; }

    // Declared before the game, so it is destroyed after it and outlives calls made while the game
    // shuts down.
    RecordingDevice device;
    TestEngine game;
};

TEST_F(AudioTest, PlaysForItsDelayAndLengthWithoutADeviceWhateverTheTimeScale) {
    const AudioClip clip = AudioClip::Load(kEffect);
    // Two bytes for each of 44,100 samples, so the file's size sets an upper bound on the length.
    constexpr float kBytesPerSecondOfMono = 44100 * 2;
    ASSERT_GT(clip.length, 0.2f);
    ASSERT_LE(clip.length, static_cast<float>(std::filesystem::file_size(clip.file)) / kBytesPerSecondOfMono);

    Time::timeScale = 0.0f;
    Audio::Play(kEffect, 1, 1);
    Audio::Play(kMusic);
    // Stops 0.1 seconds short of the effect's end; the 5 paused seconds must not count, and 0.2
    // more pass it.
    game.Wait(1 + clip.length - 0.1f);
    Application::SetPaused(true);
    game.Wait(5);
    Application::SetPaused(false);
    game.Frames();
    EXPECT_TRUE(Audio::IsPlaying(kEffect));
    game.Wait(0.2f);
    EXPECT_FALSE(Audio::IsPlaying(kEffect));

    game.Wait(AudioClip::Load(kMusic).length);
    EXPECT_TRUE(Audio::IsPlaying(kMusic));
}

TEST_F(AudioTest, OverlapsEffectsRestartsLoopsAndStopsWhatStillWaits) {
    PlugIn();
    for (const char* item : {kEffect, kEffect, kMusic, kMusic}) Audio::Play(item);
    Audio::Play(kEffect, 1, 0.1f);
    // Two overlapping effects and one music, since the second call restarts the loop; the delayed
    // effect still waits.
    EXPECT_EQ(device.sounds.size(), 3u);
    game.Wait(0.15f);
    EXPECT_EQ(device.sounds.size(), 4u);

    Audio::Play(kEffect, 1, 0.1f);
    Audio::Stop(kEffect);
    game.Wait(0.15f);
    ASSERT_EQ(device.sounds.size(), 1u);
    EXPECT_EQ(device.Latest().clip, kMusic);
    EXPECT_TRUE(device.Latest().loop);
}

TEST_F(AudioTest, AppliesCategoryVolumesToWhatAlreadyPlays) {
    Audio::Play(kMusic);
    PlugIn();
    game.Frames();
    ASSERT_EQ(device.sounds.size(), 1u) << "a device that opens late takes up the music";
    const auto& music = device.Latest();
    const float fullMusic = music.volume;
    Audio::Play(kEffect);
    const float fullEffect = device.Latest().volume;
    Audio::Play(kEffect, 0.5f);

    Audio::SetCategoryVolume(Audio::kSfx, 0.5f);
    // Its own 0.5 times the category's 0.5 is a quarter.
    EXPECT_FLOAT_EQ(device.Latest().volume, fullEffect / 4);
    EXPECT_FLOAT_EQ(music.volume, fullMusic);
    Audio::SetCategoryVolume(Audio::kMusic, -3);
    // A negative volume counts as 0 and mutes without stopping.
    EXPECT_EQ(music.volume, 0);
    EXPECT_TRUE(Audio::IsPlaying(kMusic));
}

TEST_F(AudioTest, ReportsWhatIsPlayedAndLogsWhatIsUnknown) {
    std::string played;
    Audio::OnPlayed->AddListener(*wholeRun, [&played](std::string_view item) { played += item; });
    Audio::Play("kazoo");
    Audio::Play(kEffect);
    EXPECT_EQ(played, kEffect);
    EXPECT_EQ(game.Logged("kazoo"), 1);
    EXPECT_THROW(AudioClip::Load("kazoo"), std::runtime_error);
}

TEST_F(AudioTest, PlaysASourceFromItsPositionUntilItsObjectGoesInactive) {
    PlugIn();
    auto& source = game.Spawn<AudioSource>();
    source.clip = AudioClip::Load(kMusic);
    source.SetPosition(3);
    source.PlayDelayed(0.5f);
    source.SetVolume(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(device.sounds.empty());
    EXPECT_FALSE(Audio::IsPlaying(kMusic));

    game.Wait(1.5f);
    ASSERT_EQ(device.sounds.size(), 1u);
    EXPECT_EQ(device.Latest().position, 3);
    EXPECT_EQ(device.Latest().volume, 0.25f);
    // Of the 1.5 seconds 0.5 were delay, so the position moved from 3 to 4.
    EXPECT_NEAR(source.Position(), 4, 0.05f);

    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(device.sounds.empty());
}

}  // namespace
}  // namespace engine
