#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by the form that eases in; the other two are mirror images of it.

template <int exponent>
float Power(float t) {
    return std::pow(t, static_cast<float>(exponent));
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Expo(float t) {
    constexpr float kDoublings = 10;
    return t <= 0 ? 0 : std::exp2(kDoublings * (t - 1));
}

float Circ(float t) {
    return 1 - std::sqrt(1 - t * t);
}

/// A ball's fall, run backwards. Time is counted in lengths of that fall, and each hop lasts half as long as the last.
float Bounce(float t) {
    constexpr float kFallAndThreeHops = 2.75f;
    float time = (1 - t) * kFallAndThreeHops;
    float halfHop = 1;
    for (int hop = 0; hop < 3 && time > halfHop; ++hop) {
        time -= halfHop + halfHop / 2;
        halfHop /= 2;
    }
    return halfHop * halfHop - time * time;
}

float BackBy(float pull, float t) {
    return t * t * ((pull + 1) * t - pull);
}

// Both stray by a tenth of the whole way; the second does so as one half of an ease in and out.
float Back(float t) {
    return BackBy(1.70158f, t);
}
float HalfBack(float t) {
    return BackBy(2.59491f, t);
}

float ElasticWith(float period, float t) {
    return Expo(t) * std::cos((t - 1) * 2 * kPi / period);
}

float Elastic(float t) {
    return ElasticWith(0.3f, t);
}
float HalfElastic(float t) {
    return ElasticWith(0.45f, t);
}

float Linear(float t) {
    return t;
}

/// Shoots past the end, and swings ever faster and closer about it.
float Spring(float t) {
    constexpr float kSwings = 1.75f;
    return 1 - Power<2>(1 - t) * std::cos(2 * kPi * kSwings * t * t);
}

template <Ease in>
float Out(float t) {
    return 1 - in(1 - t);
}

template <Ease in>
float InOut(float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

constexpr std::pair<std::string_view, Ease> kEases[] = {
    // clang-format off
    {"easeInQuad",    Power<2>}, {"easeOutQuad",    Out<Power<2>>}, {"easeInOutQuad",    InOut<Power<2>>},
    {"easeInCubic",   Power<3>}, {"easeOutCubic",   Out<Power<3>>}, {"easeInOutCubic",   InOut<Power<3>>},
    {"easeInQuart",   Power<4>}, {"easeOutQuart",   Out<Power<4>>}, {"easeInOutQuart",   InOut<Power<4>>},
    {"easeInQuint",   Power<5>}, {"easeOutQuint",   Out<Power<5>>}, {"easeInOutQuint",   InOut<Power<5>>},
    {"easeInSine",    Sine},     {"easeOutSine",    Out<Sine>},     {"easeInOutSine",    InOut<Sine>},
    {"easeInExpo",    Expo},     {"easeOutExpo",    Out<Expo>},     {"easeInOutExpo",    InOut<Expo>},
    {"easeInCirc",    Circ},     {"easeOutCirc",    Out<Circ>},     {"easeInOutCirc",    InOut<Circ>},
    {"easeInBounce",  Bounce},   {"easeOutBounce",  Out<Bounce>},   {"easeInOutBounce",  InOut<Bounce>},
    {"easeInBack",    Back},     {"easeOutBack",    Out<Back>},     {"easeInOutBack",    InOut<HalfBack>},
    {"easeInElastic", Elastic},  {"easeOutElastic", Out<Elastic>},  {"easeInOutElastic", InOut<HalfElastic>},
    {"linear",        Linear},   {"spring",         Spring},
    // clang-format on
};

}  // namespace

Ease FindEase(std::string_view name) {
    for (const auto& [easeName, ease] : kEases) {
        if (easeName == name) return ease;
    }
    throw std::invalid_argument("There is no ease named " + std::string(name));
}

}  // namespace engine
