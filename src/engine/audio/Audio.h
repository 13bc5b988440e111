#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace engine {

/// Plays the named items of assets/config/audio.json, each in its category and looping if it says so.
/// Without an audio device everything here still keeps its state, in silence.
class Audio {
public:
    static constexpr std::string_view kSfx = "SFX";
    static constexpr std::string_view kMusic = "Music";

    /// Raised by `Play` with the name of a known item, whatever its delay and volume.
    static inline Static<Event<std::string_view>> OnPlayed;

    /// From the item's beginning, after `delay` seconds. A looping item has one voice, which starts over.
    static void Play(std::string_view item, float volume = 1, float delay = 0);
    static void Stop(std::string_view item);
    static bool IsPlaying(std::string_view item);

    static void SetCategoryVolume(std::string_view category, float volume);
    static float CategoryVolume(std::string_view category);
};

}  // namespace engine
