/*
 * Builds the game's effects as a map from item name to clip. Small phrase players and textures
 * layer instrument sounds with Add, which places a layer at an offset in seconds and with a gain,
 * and one of three finishers then sets the final peak. Because of that last step, the gains inside
 * an effect only set the balance of its layers. Noise and coins draw on one shared random
 * sequence, so adding, removing or moving an effect changes the random detail of those built after
 * it.
 */
#include "Effects.h"

#include <cmath>

#include "Instruments.h"

namespace synth {
namespace {

using Instrument = Signal (*)(double pitch);

/// Plays a phrase's notes `step` seconds apart; a "." is a rest.
Signal Play(Instrument instrument, std::string_view phrase, double step) {
    Signal sound;
    double at = 0;
    for (const std::string_view note : Notes(phrase)) {
        // A rest adds no sound but still moves the time on. Notes can ring past `step`, in which
        // case they overlap the next ones.
        if (note != ".") sound.Add(at, instrument(Pitch(note)));
        at += step;
    }
    return sound;
}

Signal WarmKeys(double pitch) {
    // ElectricPiano also takes a length, so this fixes it at 0.7 seconds to fit `Instrument`. The
    // two decays multiply: rings of 5 and 1.8 seconds act like one of about 1.3.
    return ElectricPiano(pitch, 0.7).Shape([](double time) { return Decay(time, 1.8); });
}

/// Coins that fall steadily, or with a `thinning` above 1 ever more sparsely and softly.
Signal CoinShower(int coins, double seconds, double thinning) {
    Signal sound;
    for (int i = 0; i < coins; ++i) {
        // A coin strays by at most 0.7 of its own slot, so the coins stay in order and `progress`
        // stays below 1.
        const double progress = (i + Between(0, 0.7)) / coins;
        // With a `thinning` of 1.5, a coin at progress 0.5 falls at 0.35 of the time with its gain
        // cut to 0.67. With 1 the slots are even and nothing is cut.
        sound.Add(seconds * std::pow(progress, thinning), Coin(), Between(0.5, 1) * std::pow(thinning, -2 * progress));
    }
    return sound;
}

/// The ratchet and whirr of the reels under a running figure, two ticks to each of its notes.
Signal Reels(Instrument instrument, std::string_view figure, double step) {
    Signal sound = Play(instrument, figure, step).Scale(0.4);
    const std::size_t steps = Notes(figure).size();
    for (std::size_t i = 0; i < steps; ++i) {
        const double at = static_cast<double>(i) * step;
        sound.Add(at, Snap(2400, 0.025), 0.55).Add(at, Knock(520), 0.25);
        // A swish lasts two steps, so one swells while the one before it fades, and the whirr has
        // no gaps.
        sound.Add(at + step / 2, Snap(1900, 0.02), 0.4).Add(at, Swish(450, 650, 2 * step), 0.14);
    }
    // The echo must come before Loop, which folds it and the end of the last swish back onto the
    // start.
    return sound.Reverberate(0.15, 0.4).Loop(static_cast<double>(steps) * step);
}

/// A big win sounds one of these every 0.9 seconds, so each is a short figure that leads into the next.
Signal Fanfare(std::string_view melody, std::string_view chord) {
    // Eight steps make 0.9 seconds, so a melody of six notes leaves two steps before the next
    // figure.
    constexpr double kStep = 0.1125;
    return Play(Bell, melody, kStep)
        .Add(0, Play(Marimba, melody, kStep), 0.4)
        .Add(0, Play(WarmKeys, chord, 0.008), 0.35)
        .Add(0, CoinShower(11, 0.85, 1), 0.3);
}

// Each call draws new coins, so the looped version is not an exact copy of the single fanfare.
Signal CallingFanfare() {
    return Fanfare("F5 A5 C6 F6 C6 F6", "F3 C4 F4 A4");
}

Signal AnsweringFanfare() {
    return Fanfare("G5 C6 E6 G6 E6 A6", "C4 E4 G4 D5");
}

/// A mechanical sound, close to the ear.
Clip Dry(Signal sound, double peak) {
    // Trim goes before Fade so that the fade falls on audible sound, and Normalize goes last
    // because the other steps can change the peak.
    return {sound.Trim().Fade(0.0005, 0.02).Normalize(peak)};
}

/// A musical sound, with the hall around it.
Clip InHall(Signal sound, double peak) {
    return {sound.Reverberate(0.3, 0.9).Trim().Fade(0.0005, 0.1).Normalize(peak)};
}

Clip Looped(Signal loop, double peak) {
    // There is no Trim or Fade here: a changed length or a silent end would break the joint of the
    // loop.
    return {loop.Normalize(peak)};
}

}  // namespace

std::map<std::string, Clip> Effects() {
    std::map<std::string, Clip> effects;

    effects["button1"] =
        Dry(Knock(Pitch("F5")).Add(0, Snap(3200, 0.015), 0.4).Add(0.012, Knock(Pitch("F6")), 0.3), 0.35);
    effects["toggle_plate"] = Dry(Snap(2600, 0.02).Add(0.045, Knock(Pitch("C6")), 0.9), 0.3);
    effects["select_gamemode"] = InHall(Play(Marimba, "F5 C6", 0.08).Add(0.16, Bell(Pitch("F6")), 0.7), 0.4);
    effects["bet_max_multi_hand"] = InHall(Play(Marimba, "F4 A4 C5 F5 A5", 0.04)
                                               .Add(0, Swish(900, 3500, 0.25), 0.3)
                                               .Add(0.2, Play(Bell, "C6 F6", 0.01), 0.6),
                                           0.45);

    int hands = 0;
    for (const std::string_view note : Notes("F4 G4 A4 Bb4 C5 D5 E5 F5 G5 A5")) {
        effects["change_hands" + std::to_string(++hands)] =
            Dry(Marimba(Pitch(note)).Add(0, Snap(2800, 0.012), 0.15), 0.33);
    }

    effects["hold_card"] = Dry(Knock(Pitch("C4")).Add(0.004, Knock(Pitch("F4")), 0.8).Add(0, Snap(1500, 0.08)), 0.55);
    // Add weighs only the layer that it brings in, so Scale is what turns down the swish itself.
    // The snap and the knock land together 18 ms in.
    effects["hold_card_multi"] =
        Dry(Swish(1800, 3600, 0.035).Scale(0.3).Add(0.018, Snap(2700, 0.06)).Add(0.018, Knock(340), 0.35), 0.35);
    effects["hatch_open"] = Dry(
        Swish(700, 2400, 0.09).Scale(0.5).Add(0, Snap(2000, 0.015), 0.5).Add(0.06, Marimba(Pitch("C6")), 0.8), 0.33);
    effects["hatch_close"] =
        Dry(Swish(2000, 600, 0.09).Scale(0.5).Add(0, Snap(2000, 0.015), 0.4).Add(0.07, Knock(Pitch("F4"))), 0.33);

    effects["spin_loop_deal"] = Looped(Reels(Marimba, "F4 A4 C5 D5 F5 D5 C5 A4", 0.11), 0.28);
    effects["spin_loop_draw"] = Looped(Reels(Marimba, "G4 C5 D5 G5 A4 C5 E5 A5", 0.1), 0.28);
    effects["spin_loop_betmax"] = Looped(Reels(Bell, "F5 C5 A5 F5 C6 A5 D6 C6 A5 F5 G5 C5", 0.085), 0.3);

    effects["lose"] = InHall(Play(Marimba, "F4 D4", 0.13), 0.22);
    effects["no_coins"] =
        InHall(Play(Marimba, "D5 Bb4 G4", 0.12).Add(0.24, Play(WarmKeys, "G3 Bb3 D4", 0.01), 0.35), 0.35);
    effects["win_hand1"] = InHall(Play(Bell, "C6 F6", 0.07), 0.33);
    // Three notes of 0.075 seconds lead up to 0.225, where two bells ring 5 ms apart.
    effects["win_hand2"] = InHall(Play(Marimba, "F5 A5 C6", 0.075)
                                      .Add(0.225, Play(Bell, "F6 A5", 0.005), 0.7)
                                      .Add(0.2, CoinShower(4, 0.3, 1.3), 0.3),
                                  0.45);
    effects["win_hand3"] = InHall(CallingFanfare(), 0.55);
    effects["win_hand3_1"] = InHall(AnsweringFanfare(), 0.55);
    // Two figures of 0.9 seconds fill the 1.8 of the loop, and the echo of the second wraps onto
    // the first.
    effects["win_hand3_loop"] =
        Looped(CallingFanfare().Add(0.9, AnsweringFanfare()).Reverberate(0.3, 0.9).Loop(1.8), 0.55);
    effects["add_coins"] = InHall(CoinShower(26, 0.95, 1.5).Add(0.03, Play(Bell, "A5 C6 . F6", 0.06), 0.45), 0.5);

    return effects;
}

}  // namespace synth
