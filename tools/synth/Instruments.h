#pragma once

#include <string_view>
#include <vector>

#include "Signal.h"

/// Single notes and noises. Each starts and ends in silence and peaks at 1, so a mix sets its balance by gain alone.
namespace synth {

/// The frequency of a note such as "A4", "Bb2" or "F#5".
double Pitch(std::string_view note);

/// Splits a phrase such as "F5 A5 C6" at its spaces.
std::vector<std::string_view> Notes(std::string_view phrase);

/// A random number from a fixed sequence, so that every build sounds the same.
double Between(double low, double high);

Signal Marimba(double pitch);
Signal Bell(double pitch);
Signal Vibraphone(double pitch, double seconds);
Signal ElectricPiano(double pitch, double seconds);
Signal UprightBass(double pitch, double seconds);

/// One coin landing on others; no two are alike.
Signal Coin();

/// A knuckle on wood.
Signal Knock(double pitch);

/// A burst of noise around a frequency: a card's edge, a latch, the tap of a brush.
Signal Snap(double centre, double ring);

/// Noise that swells and fades while it glides between two frequencies: something sliding.
Signal Swish(double from, double to, double seconds);

Signal RideCymbal();

}  // namespace synth
