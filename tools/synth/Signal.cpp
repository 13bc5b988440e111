/*
 * Holds a sound as float samples and changes them in place, with one pair of helpers converting
 * between seconds and sample counts. Gains, fades and generated waves all run through Shape, which
 * multiplies sample by sample, while the filters and echoes carry state from one sample to the
 * next. The order of a chain matters: a step after Normalize can change the peak again, and a tail
 * must exist before Loop can wrap it.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>

namespace synth {
namespace {

// Rounds to the nearest sample: 0.1125 seconds is 4961.25 samples and gives 4961. Times must not
// be negative, as the result is unsigned.
std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double TimeOf(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

double SmoothStep(double x) {
    // There is no lower clamp, because Fade passes no negative values.
    return x >= 1 ? 1 : x * x * (3 - 2 * x);
}

/// Sound that bounces between two walls, a little duller each time.
void AddEchoes(const std::vector<float>& dry, std::vector<float>& wet, std::size_t delay, double ring) {
    constexpr double kBrightness = 0.6;
    // The share that survives one trip: with a delay of 1031 samples and a ring of 0.9 seconds,
    // about 0.84.
    const double feedback = Decay(TimeOf(delay), ring);
    std::vector<double> line(delay);
    double dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        // This slot was written `delay` samples ago, so it has to be read before the new value
        // replaces it.
        double& echo = line[i % delay];
        wet[i] += static_cast<float>(echo);
        dulled += kBrightness * (echo - dulled);
        echo = dry[i] + feedback * dulled;
    }
}

/// An all-pass filter: smears single echoes into a wash without colouring them.
void Diffuse(std::vector<float>& samples, std::size_t delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& stored = line[i % delay];
        // Using the same factor twice with opposite signs keeps all frequencies equally strong. A
        // single 1 comes out as -0.6, 0.64, 0.384 and so on, one delay apart.
        const float fed = samples[i] + kFeedback * stored;
        samples[i] = stored - kFeedback * fed;
        stored = fed;
    }
}

}  // namespace

double Decay(double time, double ring) {
    // 60 dB is a factor of 1000, so the level is 0.001 at `ring` and about 0.032 at half of it.
    return std::exp(-3 * std::numbers::ln10 * time / ring);
}

// The samples start at 1 so that multiplying by the wave in Shape leaves the wave itself.
Signal::Signal(double seconds, const Curve& wave) : samples_(SamplesIn(seconds), 1) {
    Shape(wave);
}

double Signal::Seconds() const {
    return TimeOf(samples_.size());
}

double Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    return peak;
}

Signal& Signal::Add(double at, const Signal& other, double gain) {
    std::size_t i = SamplesIn(at);
    samples_.resize(std::max(samples_.size(), i + other.samples_.size()));
    for (const float sample : other.samples_) samples_[i++] += static_cast<float>(gain * sample);
    return *this;
}

Signal& Signal::Shape(const Curve& envelope) {
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] *= static_cast<float>(envelope(TimeOf(i)));
    return *this;
}

Signal& Signal::Scale(double gain) {
    return Shape([=](double) { return gain; });
}

Signal& Signal::Normalize(double peak) {
    // The signal must hold some sound, since its peak is the divisor.
    return Scale(peak / Peak());
}

Signal& Signal::Fade(double in, double out) {
    const double end = Seconds();
    return Shape([=](double time) { return SmoothStep(time / in) * SmoothStep((end - time) / out); });
}

// A state-variable filter, which stays stable while its centre moves.
Signal& Signal::BandPass(const Curve& centre, double resonance) {
    double bandState = 0;
    double lowState = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        // The tangent makes up for the way sampling shifts a filter's frequency. The centre must
        // stay below half the sample rate.
        const double g = std::tan(std::numbers::pi * centre(TimeOf(i)) / kSampleRate);
        const double band = (bandState + g * (samples_[i] - lowState)) / (1 + g * (g + 1 / resonance));
        bandState = 2 * band - bandState;
        lowState += 2 * g * band;
        samples_[i] = static_cast<float>(band);
    }
    return *this;
}

Signal& Signal::LowPass(double cutoff) {
    const double pull = 1 - std::exp(-kTau * cutoff / kSampleRate);
    double level = 0;
    for (float& sample : samples_) sample = static_cast<float>(level += pull * (sample - level));
    return *this;
}

Signal& Signal::Reverberate(double amount, double ring, int seat) {
    // Primes, in samples, so that the echoes never line up.
    constexpr std::size_t kWalls[] = {1031, 1213, 1361, 1523, 1693, 1871};
    constexpr std::size_t kDiffusers[] = {509, 307, 127};
    constexpr std::size_t kSeatSpacing = 37;

    // The added silence gives the echoes room to ring out after the sound ends.
    samples_.resize(samples_.size() + SamplesIn(ring));
    Signal wet;
    wet.samples_.resize(samples_.size());
    for (const std::size_t delay : kWalls) AddEchoes(samples_, wet.samples_, delay + seat * kSeatSpacing, ring);
    for (const std::size_t delay : kDiffusers) Diffuse(wet.samples_, delay + seat * kSeatSpacing);
    // The walls work side by side and their echoes add up, so the sum is divided by their number.
    return Add(0, wet, amount / std::size(kWalls));
}

Signal& Signal::Trim() {
    constexpr double kInaudible = 0.004;
    // The threshold follows the peak, at about 48 dB below it, so scaling a signal first does not
    // change where it is cut.
    const double floor = kInaudible * Peak();
    while (!samples_.empty() && std::abs(samples_.back()) < floor) samples_.pop_back();
    return *this;
}

Signal& Signal::Loop(double seconds) {
    const std::size_t length = SamplesIn(seconds);
    // The remainder also wraps a tail longer than the loop. A signal shorter than the loop is
    // padded with silence by the resize.
    for (std::size_t i = length; i < samples_.size(); ++i) samples_[i % length] += samples_[i];
    samples_.resize(length);
    return *this;
}

}  // namespace synth
