#include "Music.h"

#include <algorithm>
#include <cmath>

#include "Instruments.h"

namespace synth {
namespace {

constexpr double kBeat = 60.0 / 112;
constexpr int kEighthsPerBar = 8;
constexpr double kSwing = 0.64;  ///< How far into its beat an off-beat falls.
constexpr double kPeak = 0.19;

/// The melody and the piano's rhythm have one sign for each eighth note, where "-" holds and "." rests. The bass has
/// a note for each beat.
struct Bar {
    std::string_view melody;
    std::string_view chord;
    std::string_view rhythm;
    std::string_view bass;
};

// clang-format off
constexpr Bar kChorus[] = {
    {". C5 E5 G5 - - E5 C5",     "A3 C4 E4 G4",   "x - - x - - - .", "F2 A2 C3 C#3"},   // Fmaj9
    {"F5 - - E5 - - . .",        "F3 A3 C4 E4",   "x - - - . x - .", "D3 A2 F2 F#2"},   // Dm9
    {". Bb4 D5 F5 A5 - F5 D5",   "F3 A3 Bb3 D4",  "x - - - - - - .", "G2 A2 Bb2 B2"},   // Gm9
    {"E5 - - D5 - - . .",        "E3 A3 Bb3 D4",  ". x - . . x - -", "C3 G2 E2 G2"},    // C13
    {". C5 E5 G5 - - A5 G5",     "G3 A3 C4 E4",   "x - - x - - - .", "A2 C3 E3 Eb3"},   // Am7
    {"F#5 - Eb5 - C5 - A4 C5",   "F#3 A3 C4 Eb4", "x - - - - - - .", "D3 C3 A2 F#2"},   // D7b9
    {"Bb4 - - D5 - - F5 A5",     "F3 A3 Bb3 D4",  "x - - x - - - .", "G2 Bb2 D3 Db3"},  // Gm9
    {"G5 - - - - - . .",         "E3 A3 Bb3 D4",  ". x - . x - . x", "C3 Bb2 G2 B2"},   // C13
    {". G5 Bb5 G5 Eb5 - D5 C5",  "Eb3 G3 Bb3 D4", "x - - - - - - .", "C3 Eb3 C3 G2"},   // Cm9
    {"D5 - - A4 - - . .",        "Eb3 G3 A3 D4",  "x - - - . x - .", "F2 G2 A2 C3"},    // F13
    {". F5 A5 C6 - - A5 F5",     "F3 A3 C4 D4",   "x - - x - - - .", "Bb2 A2 F2 D2"},   // Bbmaj9
    {"G5 - - F5 - - Db5 -",      "G3 Bb3 Db4 F4", "x - - - - - - .", "Eb2 G2 Db3 Bb2"}, // Eb9
    {"C5 - - E5 G5 - E5 C5",     "G3 A3 C4 E4",   "x - - x - - - .", "A2 G2 E2 Eb2"},   // Am7
    {"Eb5 - - D5 - - A4 C5",     "F#3 A3 C4 Eb4", ". x - - - - - .", "D2 F#2 A2 Ab2"},  // D7b9
    {"Bb4 - D5 - F5 - - A4",     "F3 A3 Bb3 D4",  "x - - - - - - .", "G2 D3 Bb2 B2"},   // Gm9
    {"G4 - - - - - . .",         "E3 G3 Bb3 Db4", "x - - x - - - .", "C3 Bb2 G2 E2"},   // C7b9
};
// clang-format on

/// When an eighth note falls, counted from the start of the chorus.
double TimeOf(int eighth) {
    return (eighth / 2 + eighth % 2 * kSwing) * kBeat;
}

/// Calls `play(bar, sign, at, seconds)` for each note in one line of every bar, a touch late as a player would be.
void Perform(std::string_view Bar::*line, const auto& play) {
    int barStart = 0;
    for (const Bar& bar : kChorus) {
        const std::vector<std::string_view> signs = Notes(bar.*line);
        const int count = static_cast<int>(signs.size());
        const auto timeOfSign = [&](int sign) { return TimeOf(barStart + sign * kEighthsPerBar / count); };
        for (int first = 0, next = 0; first < count; first = next) {
            do ++next;
            while (next < count && signs[next] == "-");
            if (signs[first] == ".") continue;
            play(bar, signs[first], timeOfSign(first) + Between(0, 0.012), timeOfSign(next) - timeOfSign(first));
        }
        barStart += kEighthsPerBar;
    }
}

Signal Melody() {
    Signal part;
    Perform(&Bar::melody, [&](const Bar&, std::string_view note, double at, double seconds) {
        const double weight = seconds < kBeat ? 0.75 : 1;
        part.Add(at, Vibraphone(Pitch(note), seconds), weight * Between(0.85, 1));
    });
    return part;
}

Signal Piano() {
    constexpr double kRoll = 0.007;
    Signal part;
    Perform(&Bar::rhythm, [&](const Bar& bar, std::string_view, double at, double seconds) {
        const double touch = Between(0.75, 1);
        for (const std::string_view note : Notes(bar.chord)) {
            part.Add(at, ElectricPiano(Pitch(note), seconds), touch);
            at += kRoll;
        }
    });
    return part;
}

Signal Bass() {
    Signal part;
    Perform(&Bar::bass, [&](const Bar&, std::string_view note, double at, double seconds) {
        part.Add(at, UprightBass(Pitch(note), seconds), Between(0.85, 1));
    });
    return part;
}

/// One brush stirs the snare all the time; the other taps the back beat, and the ride swings over both.
Signal Brushes(int eighths) {
    Signal part;
    for (int eighth = 0; eighth < eighths; eighth += 2) {
        const double at = TimeOf(eighth);
        const bool backBeat = eighth % 4 == 2;
        part.Add(at, backBeat ? Swish(4200, 2600, 1.4 * kBeat) : Swish(2600, 4200, 1.4 * kBeat), 0.3);
        part.Add(at, RideCymbal(), Between(0.35, 0.45));
        if (!backBeat) continue;
        part.Add(at, Snap(3000, 0.22), Between(0.8, 1)).Add(at, Knock(190), 0.2);
        part.Add(TimeOf(eighth + 1), RideCymbal(), Between(0.2, 0.3));
    }
    return part;
}

}  // namespace

Clip Music() {
    constexpr int kEighths = std::size(kChorus) * kEighthsPerBar;
    const struct {
        Signal part;
        double gain;
        double pan;  ///< 0 is left and 1 right.
        double hall;
    } band[] = {
        {Melody(), 0.55, 0.62, 0.55},
        {Piano(), 0.17, 0.33, 0.35},
        {Bass(), 0.62, 0.5, 0.04},
        {Brushes(kEighths), 0.26, 0.58, 0.25},
    };

    Clip stereo(2);
    for (int side = 0; Signal & channel : stereo) {
        for (const auto& player : band) {
            const double share = std::sqrt(side == 0 ? 1 - player.pan : player.pan);
            channel.Add(0, Signal(player.part).Reverberate(player.hall, 1.6, side), player.gain * share);
        }
        channel.Loop(TimeOf(kEighths));
        ++side;
    }
    const double loudest = std::max(stereo[0].Peak(), stereo[1].Peak());
    for (Signal& channel : stereo) channel.Scale(kPeak / loudest);
    return stereo;
}

}  // namespace synth
