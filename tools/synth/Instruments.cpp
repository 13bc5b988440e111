/*
 * Turns note names into frequencies and synthesises the single sounds that the effects and the
 * music are mixed from. Struck and plucked sounds are sums of fading sines from Strike, the
 * electric piano is frequency modulation, and snaps and swishes are filtered noise. Instruments
 * end with a fade and a scaling to a peak of 1, whatever level their layers or filters left.
 * Between holds the one random generator, so what it returns depends on how many calls came
 * before.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>

namespace synth {
namespace {

/// One of the ways in which a struck or plucked body vibrates.
struct Partial {
    double ratio;  ///< To the pitch.
    // Only its size beside the other partials matters, as the finished sound is normalized.
    double gain;
    // Seconds to fall by 60 dB.
    double ring;
};

Signal Strike(double pitch, std::span<const Partial> partials, double seconds) {
    constexpr double kHighest = 14'000;
    Signal sound;
    for (const Partial& partial : partials) {
        const double frequency = pitch * partial.ratio;
        // A sine above half the sample rate would fold down to a wrong pitch, and this limit stays
        // well clear of that. A marimba at 1760 Hz loses its partial at 16192 Hz.
        if (frequency > kHighest) continue;
        const auto wave = [&](double time) { return std::sin(kTau * frequency * time) * Decay(time, partial.ring); };
        // After 1.5 rings a partial is 90 dB down, so the rest is not computed: the marimba's
        // shortest one takes 0.06 seconds instead of 0.45.
        sound.Add(0, Signal(std::min(seconds, 1.5 * partial.ring), wave), partial.gain);
    }
    return sound;
}

Signal Noise(double seconds) {
    return Signal(seconds, [](double) { return Between(-1, 1); });
}

}  // namespace

double Pitch(std::string_view note) {
    // A letter's index is its number of semitones above C. The blanks are the black keys, so E and
    // F touch.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    // "Bb4" gives 11 - 1 + 0 = 10. The octave is read from the last character alone, so it must be
    // a single digit.
    const int fromC4 = static_cast<int>(kSemitones.find(note[0])) + accidental + 12 * (note.back() - '4');
    // A4, 9 semitones above C4, is 440 Hz, and Bb4 comes to about 466.
    return 440 * std::exp2((fromC4 - 9) / 12.0);
}

std::vector<std::string_view> Notes(std::string_view phrase) {
    std::vector<std::string_view> notes;
    for (std::size_t start = 0; start < phrase.size(); start += notes.back().size() + 1) {
        // For the last note find returns npos, and substr then stops at the end of the phrase. The
        // notes are views, so the phrase's text must outlive them.
        notes.push_back(phrase.substr(start, phrase.find(' ', start) - start));
    }
    return notes;
}

double Between(double low, double high) {
    static std::mt19937 generator;
    // The standard fixes the output of mt19937 but not that of its distributions, so scaling by
    // hand keeps the numbers alike across libraries.
    return low + (high - low) * static_cast<double>(generator()) / std::mt19937::max();
}

Signal Marimba(double pitch) {
    constexpr Partial kBar[] = {{1, 1, 0.45}, {4, 0.25, 0.12}, {9.2, 0.06, 0.04}};
    return Strike(pitch, kBar, 0.45).Fade(0.002, 0.05).Normalize(1);
}

Signal Bell(double pitch) {
    // The twin a hair above the pitch makes the tone shimmer.
    constexpr Partial kBell[] = {{1, 1, 1.1}, {1.003, 0.3, 1.1}, {2, 0.28, 0.7}, {3.01, 0.1, 0.4}, {5.4, 0.06, 0.15}};
    // At 698 Hz the twin lies 2.1 Hz higher, so the two beat about twice a second.
    return Strike(pitch, kBell, 1.1).Fade(0.002, 0.1).Normalize(1);
}

Signal Vibraphone(double pitch, double seconds) {
    constexpr Partial kBar[] = {{1, 1, 4.5}, {4, 0.16, 0.9}, {10, 0.025, 0.15}};
    constexpr double kDamping = 0.25;
    const auto motor = [](double time) { return 1 + 0.2 * std::cos(kTau * 4.6 * time); };
    // The damping extends the length, so the fade begins only once `seconds` are over.
    return Strike(pitch, kBar, seconds + kDamping).Shape(motor).Fade(0.004, kDamping).Normalize(1);
}

Signal ElectricPiano(double pitch, double seconds) {
    constexpr double kDamping = 0.12;
    // Frequency modulation whose depth falls away, so that the note barks a little and then mellows.
    const auto tine = [=](double time) {
        const double phase = kTau * pitch * time;
        const double depth = 0.4 + 1.1 * Decay(time, 1.5);
        const double ping = 0.04 * std::sin(7 * phase) * Decay(time, 0.3);
        return (std::sin(phase + depth * std::sin(phase)) + ping) * Decay(time, 5);
    };
    return Signal(seconds + kDamping, tine).Fade(0.006, kDamping).Normalize(1);
}

Signal UprightBass(double pitch, double seconds) {
    // Strong overtones carry the line on a speaker too small for the fundamental.
    constexpr Partial kString[] = {{1, 1, 2.6},    {2, 0.7, 1.7},   {3, 0.36, 1.1},
                                   {4, 0.17, 0.7}, {5, 0.09, 0.45}, {7, 0.04, 0.2}};
    constexpr double kDamping = 0.07;
    // Unlike the vibraphone's, this fade lies within `seconds`, so the note is silent by the time
    // they are over.
    return Strike(pitch, kString, seconds).Add(0, Snap(700, 0.05), 0.1).Fade(0.008, kDamping).Normalize(1);
}

Signal Coin() {
    constexpr Partial kDisc[] = {
        {1, 1, 0.22}, {1.012, 0.5, 0.2}, {1.73, 0.55, 0.16}, {2.33, 0.35, 0.11}, {3.4, 0.12, 0.05}};
    const Signal clink = Strike(Between(2300, 3700), kDisc, 0.22).Add(0, Snap(5000, 0.01), 0.6).Fade(0.0005, 0.03);
    // Copying leaves `clink` as it was, so it can be added again 30 to 60 ms later as a softer
    // bounce.
    return Signal(clink).Add(Between(0.03, 0.06), clink, 0.35).Normalize(1);
}

Signal Knock(double pitch) {
    constexpr Partial kBlock[] = {{1, 1, 0.1}, {1.58, 0.45, 0.06}, {2.57, 0.3, 0.04}, {4.1, 0.12, 0.02}};
    return Strike(pitch, kBlock, 0.1).Fade(0.001, 0.02).Normalize(1);
}

Signal Snap(double centre, double ring) {
    return Noise(ring)
        .BandPass([=](double) { return centre; }, 1.3)
        .LowPass(2 * centre)
        .Shape([=](double time) { return Decay(time, ring); })
        .Fade(0.0007, ring / 4)
        .Normalize(1);
}

Signal Swish(double from, double to, double seconds) {
    // The centre moves by equal ratios in equal times: from 900 to 3500 Hz it passes 1775 halfway,
    // not 2200.
    return Noise(seconds)
        .BandPass([=](double time) { return from * std::pow(to / from, time / seconds); }, 1.5)
        .LowPass(2 * std::max(from, to))
        .Fade(seconds / 2, seconds / 2)
        .Normalize(1);
}

Signal RideCymbal() {
    constexpr Partial kPlate[] = {{1, 0.6, 0.9},    {1.31, 0.8, 0.8}, {1.52, 1, 1},
                                  {1.87, 0.9, 0.7}, {2.19, 0.7, 0.6}, {2.63, 0.5, 0.5}};
    return Snap(7500, 1.1).Add(0, Strike(3350, kPlate, 1), 0.04).Fade(0.002, 0.1).Normalize(1);
}

}  // namespace synth
