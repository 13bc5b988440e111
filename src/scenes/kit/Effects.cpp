/*
 * Builds small moving decorations from scene objects and lets components or animator states change
 * them as time passes. Chase and ShownWhile are components, while Sparkles, Pulse and Bob hand a
 * function to an Animator, in whose `time` one unit is a whole cycle. Pulse and ShowWhile both set
 * an object's opacity outright, so on the same object one overwrites the other.
 */
#include "scenes/kit/Effects.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Time.h"
#include "scenes/art/Palette.h"
#include "scenes/kit/Popup.h"
#include "scenes/kit/Surfaces.h"

using namespace engine;

namespace kit {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

/// Passes the light round its object's children.
class Chase : public Component {
    static constexpr double kRoundsPerSecond = 1.1;

    void OnEnable() override { Update(); }
    void Update() override {
        const auto& lights = Object().Children();
        // The added 1 keeps the dividend positive, as i / size stays below 1. With ten lights at
        // time 0, light 0 has age 0 and opacity 1, light 9 has age 0.1 and opacity 0.912, and
        // light 1 has age 0.9 and opacity 0.208, so the tail trails towards the lower indices.
        const double head = Time::UnscaledElapsed() * kRoundsPerSecond + 1;
        for (std::size_t i = 0; i < lights.size(); ++i) {
            const double age = std::fmod(head - static_cast<double>(i) / static_cast<double>(lights.size()), 1);
            lights[i]->opacity = 1 - 0.88f * static_cast<float>(age);
        }
    }
};

class ShownWhile : public Component {
public:
    explicit ShownWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}

private:
    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override { Object().opacity = condition_() ? 1 : 0; }

    std::function<bool()> condition_;
};

struct Glint {
    Vec2 place;
    float size;
    /// Where in the cycle it lights up.
    float start;
};

constexpr Glint kGlints[] = {
    {{0.24f, 0.68f}, 72, 0},     {{0.72f, 0.36f}, 56, 0.2f},  {{0.52f, 0.82f}, 48, 0.42f},
    {{0.33f, 0.28f}, 52, 0.58f}, {{0.80f, 0.70f}, 68, 0.78f},
};

}  // namespace

SceneObject& Spinner(SceneObject& parent, const RectTransform& rect) {
    constexpr int kLights = 10;
    constexpr Vec2 kHalfLight{0.095f, 0.095f};
    SceneObject& spinner = parent.AddChild("Spinner", rect);
    for (int i = 0; i < kLights; ++i) {
        const float angle = kTurn * static_cast<float>(i) / kLights;
        // Light 0 stands at the top and the others follow clockwise. The radius is 0.5 less half a
        // light, 0.405, so the ring just touches the edges of `rect`.
        const Vec2 place = anchor::kCenter + Vec2{std::sin(angle), std::cos(angle)} * (0.5f - kHalfLight.x);
        Picture(spinner, Disc(), Between(place - kHalfLight, place + kHalfLight), palette::kGold);
    }
    // Chase takes every child for a light, so any other child would leave a gap in the round.
    spinner.Add<Chase>();
    return spinner;
}

SceneObject& ActivityOverlay(SceneObject& parent, std::string name) {
    SceneObject& overlay = Veil(parent, std::move(name));
    Spinner(Panel(overlay, "Panel", Centered({300, 300})), Centered({170, 170}));
    return overlay;
}

Animator& Sparkles(SceneObject& parent, const RectTransform& rect) {
    constexpr float kShare = 0.3f;
    SceneObject& field = parent.AddChild("Sparkles", rect);
    for (const Glint& glint : kGlints) {
        const RectTransform place{
            .anchorMin = glint.place, .anchorMax = glint.place, .sizeDelta = {glint.size, glint.size}};
        Picture(field, Sprite::Load("sparkle"), place).Object().opacity = 0;
    }
    auto& animator = field.Add<Animator>();
    animator.AddState("SparkleAnim", 2.6f, [&field](float time) {
        for (std::size_t i = 0; i < std::size(kGlints); ++i) {
            // Adding 1 lets a glint run on past the end of the cycle. The one that starts at 0.78
            // has life 0.9 at time 0.05 and is still fading, and from life 1 on it stays dark.
            // Child i must remain the picture of kGlints[i].
            const float life = std::fmod(time + 1 - kGlints[i].start, 1.0f) / kShare;
            field.Children()[i]->opacity = life < 1 ? std::sin(life * kTurn / 2) : 0;
        }
    });
    return animator;
}

void Pulse(SceneObject& object) {
    object.Add<Animator>().AddState("Pulse", 1.3f,
                                    [&object](float time) { object.opacity = 0.72f + 0.28f * std::cos(time * kTurn); });
}

void Bob(SceneObject& object) {
    object.Add<Animator>().AddState("Bob", 1.8f, [&object, lift = 0.0f](float time) mutable {
        const float wanted = 7 * std::sin(time * kTurn);
        // Only the change since the last call is added, so a position set by other code is kept.
        // If `wanted` goes from 7 to 0, y drops by 7.
        object.rect.anchoredPosition.y += wanted - std::exchange(lift, wanted);
    });
}

void ShowWhile(SceneObject& object, std::function<bool()> condition) {
    object.Add<ShownWhile>(std::move(condition));
}

}  // namespace kit
