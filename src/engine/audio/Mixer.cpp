/*
 * Keeps the list of playing voices and moves them on at each poll of the dispatcher. A voice is
 * passed to the audio device at most once, as soon as nothing holds it back, and its id records
 * that this has happened. Delays, positions and endings are counted here and never asked of the
 * device, so they come out the same without one.
 */
#include "engine/audio/Mixer.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

AudioDevice* Device() {
    return *AudioDevice::current;
}

}  // namespace

Mixer& Mixer::Current() {
    static Static<Mixer> mixer;
    return *mixer;
}

Mixer::Mixer() {
    Dispatcher::OnPoll->AddListener(static_cast<const Owner&>(*this), [this] { Advance(); });
}

std::weak_ptr<Voice> Mixer::Start(Voice voice) {
    voice.volume = ClampVolume(voice.volume);
    // A voice without a delay is heard at once instead of at the next poll.
    SoundIfDue(voice);
    return voices_.emplace_back(std::make_shared<Voice>(std::move(voice)));
}

void Mixer::Stop(const Voice& voice) {
    if (voice.id != 0 && Device()) Device()->Stop(voice.id);
    // Compares addresses, so other voices of the same clip play on. The list may hold the last
    // owner, so `voice` must not be used after this.
    std::erase_if(voices_, [stopped = &voice](const auto& each) { return each.get() == stopped; });
}

void Mixer::SetVolume(Voice& voice, float volume) {
    voice.volume = ClampVolume(volume);
    if (voice.id != 0 && Device()) Device()->SetVolume(voice.id, Loudness(voice));
}

// Voices are kept in the order they started, so of several matches the oldest is returned.
const Voice* Mixer::Find(std::string_view clip, std::string_view category) const {
    const auto found = std::ranges::find_if(
        voices_, [&](const auto& voice) { return voice->clip.name == clip && voice->category == category; });
    return found == voices_.end() ? nullptr : found->get();
}

float Mixer::CategoryVolume(std::string_view category) const {
    const auto found = categoryVolumes_.find(category);
    return found == categoryVolumes_.end() ? 1 : found->second;
}

void Mixer::SetCategoryVolume(std::string_view category, float volume) {
    categoryVolumes_[std::string(category)] = ClampVolume(volume);
    // Each voice keeps its own volume; setting it again makes the device take up the new product
    // with the category's.
    for (const auto& voice : voices_) SetVolume(*voice, voice->volume);
}

void Mixer::Advance() {
    const float seconds = Time::UnscaledDeltaTime();
    for (const auto& voice : voices_) {
        // The poll in which a delay runs out does not count towards the position: with 0.1 left
        // and 0.25 passed, the voice starts at 0.
        const bool waited = voice->delay > 0;
        if (waited) voice->delay -= seconds;
        SoundIfDue(*voice);
        if (waited) continue;
        voice->position += seconds;
        // A 5 second loop at 5.3 goes on from 0.3. Without the length test, a clip of length 0
        // would make the position NaN.
        if (voice->loop && voice->clip.length > 0) voice->position = std::fmod(voice->position, voice->clip.length);
    }
    // The device lets a voice that has run its length ring out by itself.
    std::erase_if(voices_, [](const auto& voice) {
        return !voice->loop && voice->delay <= 0 && voice->position >= voice->clip.length;
    });
}

void Mixer::SoundIfDue(Voice& voice) {
    // Being delayed, paused or without a device only postpones the start, since Advance tries
    // again at each poll. A voice without a file is never passed on.
    if (voice.id != 0 || voice.delay > 0 || Application::IsPaused() || !Device() || voice.clip.file.empty()) return;
    // Counting up first makes 1 the first id and leaves 0 to mean "not started".
    voice.id = ++lastId_;
    // Music that was started while the device was still opening is heard from its beginning.
    if (voice.loop && !voice.category.empty()) voice.position = 0;
    // Other voices join in at the position they have reached by now.
    Device()->Start(voice.id, voice.clip.file, voice.position, voice.loop, Loudness(voice));
}

}  // namespace engine
