#pragma once

#include <functional>
#include <numbers>
#include <vector>

namespace synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTau = 2 * std::numbers::pi;

/// The level, from 1, of something that takes `ring` seconds to fall by 60 dB.
double Decay(double time, double ring);

/// One channel of sound, with 1 as full scale. Times are in seconds and frequencies in hertz; each operation changes
/// the signal and returns it, so that they chain.
class Signal {
public:
    /// A value for each moment, asked for in order.
    using Curve = std::function<double(double time)>;

    Signal() = default;
    Signal(double seconds, const Curve& wave);

    const std::vector<float>& Samples() const { return samples_; }
    double Seconds() const;
    double Peak() const;

    /// Mixes in another signal from a moment on, growing as needed.
    Signal& Add(double at, const Signal& other, double gain = 1);
    Signal& Shape(const Curve& envelope);
    Signal& Scale(double gain);
    Signal& Normalize(double peak);

    /// Eases both ends to silence.
    Signal& Fade(double in, double out);

    Signal& BandPass(const Curve& centre, double resonance);
    Signal& LowPass(double cutoff);

    /// Adds the echo of a room. Channels whose `seat` differs get different echoes, which makes the room wide.
    Signal& Reverberate(double amount, double ring, int seat = 0);

    /// Drops the inaudible end.
    Signal& Trim();

    /// Wraps whatever rings on past `seconds` around to the start, so that the signal repeats without a joint.
    Signal& Loop(double seconds);

private:
    std::vector<float> samples_;
};

/// The channels of a finished sound, all of one length.
using Clip = std::vector<Signal>;

}  // namespace synth
