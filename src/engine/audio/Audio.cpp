/*
 * Plays configured sounds by copying a stored pattern voice and handing the copy to the mixer. It
 * keeps no record of what is playing: stopping and asking both search the mixer by clip name and
 * category, so a clip has to bear the name of its item. An unknown item is logged and otherwise
 * ignored.
 */
#include "engine/audio/Audio.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/storage/Assets.h"

namespace engine {
namespace {

/// The configured items by name, each as the voice that playing it starts. A clip is looked at when first played.
struct Items : std::map<std::string, Voice, std::less<>> {
    // Name and category are required and throw when absent; volume and loop have defaults. If a
    // name comes twice, the first entry stays.
    Items() {
        for (const auto& item : Assets::Config("audio").at("items")) {
            emplace(item.at("name").get<std::string>(), Voice{.category = item.at("category").get<std::string>(),
                                                              .volume = item.value("volume", 1.0f),
                                                              .loop = item.value("loop", false)});
        }
    }
};

// The configuration is read at the first lookup. The result points into the map, so a clip that
// Play loads stays there for the next time.
Voice* FindItem(std::string_view name) {
    static Static<Items> items;
    if (const auto found = items->find(name); found != items->end()) return &found->second;
    Log::Error("There is no audio item \"{}\"", name);
    return nullptr;
}

}  // namespace

void Audio::Play(std::string_view item, float volume, float delay) {
    Voice* pattern = FindItem(item);
    if (!pattern) return;
    // An empty clip name marks an item that has not been played yet.
    if (pattern->clip.name.empty()) {
        try {
            pattern->clip = AudioClip::Load(std::string(item));
        } catch (const std::runtime_error& error) {
            // A lost sound must not cut short the hand that wanted it.
            Log::Error("{}", error.what());
            // With the name set, loading is not tried again, and the voice can still be found and
            // stopped. It has no file and a length of 0, so it stays silent and, unless it loops,
            // ends once its delay is over.
            pattern->clip.name = item;
        }
    }
    if (pattern->loop) Stop(item);

    Voice voice = *pattern;
    // Changes the copy only. An item at 0.5 played at 0.5 starts at 0.25, and the next play begins
    // from 0.5 again.
    voice.volume *= volume;
    voice.delay = delay;
    Mixer::Current().Start(std::move(voice));
    OnPlayed->Raise(item);
}

// Several voices of one item may overlap, and Find returns one at a time. Each Stop removes that
// voice from the mixer, which is what ends the loop.
void Audio::Stop(std::string_view item) {
    const Voice* pattern = FindItem(item);
    if (!pattern) return;
    while (const Voice* voice = Mixer::Current().Find(item, pattern->category)) Mixer::Current().Stop(*voice);
}

bool Audio::IsPlaying(std::string_view item) {
    const Voice* pattern = FindItem(item);
    return pattern && Mixer::Current().Find(item, pattern->category);
}

void Audio::SetCategoryVolume(std::string_view category, float volume) {
    Mixer::Current().SetCategoryVolume(category, volume);
}

float Audio::CategoryVolume(std::string_view category) {
    return Mixer::Current().CategoryVolume(category);
}

}  // namespace engine
