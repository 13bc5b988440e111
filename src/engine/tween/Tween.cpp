/*
 * Turns an option table into a running animation. `Start` reads the table into a `Plan`, picks the
 * local or the screen channels, records a track for each value given, and hands the plan to a
 * `Tweener` that it adds to the target on first use. The coroutine there waits out the delay,
 * claims its channels and then poses them frame by frame until the time is up. Tweens of one
 * object share `drivers_`, through which a later one takes single channels from an earlier one
 * without stopping it.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <numbers>
#include <optional>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Fade.h"

namespace engine {
namespace {

/// One number of an object that a tween can drive.
struct Channel {
    Tween::Kind kind;
    std::string_view option;
    float (*get)(SceneObject&);
    void (*set)(SceneObject&, float);
};

// The members are template arguments, so the lambdas capture nothing and can become the plain
// function pointers that a `Channel` holds.
template <Vec2 RectTransform::*field, float Vec2::*axis>
constexpr Channel RectChannel(Tween::Kind kind, std::string_view option) {
    return {kind, option, [](SceneObject& object) { return object.rect.*field.*axis; },
            [](SceneObject& object, float value) { object.rect.*field.*axis = value; }};
}

// Undoes the parent's rotation and then its scale, to express a step in screen pixels in the
// parent's units. Under a parent turned by 90 degrees at scale 2, a step of (10, 0) becomes (0,
// -5). The object must have a parent.
void MoveOnScreen(SceneObject& object, Vec2 pixels) {
    const Placement parent = object.Parent()->OnScreen();
    // A parent scaled to nothing has no inverse, so the object stays where it is instead of
    // getting an infinite position.
    if (parent.scale.x == 0 || parent.scale.y == 0) return;
    const float angle = parent.rotation * std::numbers::pi_v<float> / 180;
    const Vec2 step{(pixels.x * std::cos(angle) + pixels.y * std::sin(angle)) / parent.scale.x,
                    (pixels.y * std::cos(angle) - pixels.x * std::sin(angle)) / parent.scale.y};
    object.rect.anchoredPosition = object.rect.anchoredPosition + step;
}

template <float Vec2::*axis>
constexpr Channel ScreenChannel(std::string_view option) {
    return {Tween::Kind::Move, option, [](SceneObject& object) { return object.OnScreen().center.*axis; },
            [](SceneObject& object, float value) {
                Vec2 pixels;
                // Passes on only the distance that is still missing, measured afresh at each pose,
                // so a parent that moves meanwhile is made up for.
                pixels.*axis = value - object.OnScreen().center.*axis;
                MoveOnScreen(object, pixels);
            }};
}

// Scale and alpha go into both tables unchanged, so "islocal" makes no difference to them.
constexpr Channel kScaleX = RectChannel<&RectTransform::scale, &Vec2::x>(Tween::Kind::Scale, "x");
constexpr Channel kScaleY = RectChannel<&RectTransform::scale, &Vec2::y>(Tween::Kind::Scale, "y");
constexpr Channel kAlpha{Tween::Kind::Fade, "alpha", GraphicsAlpha, SetGraphicsAlpha};

// An index into this table is also the slot in `drivers_`. Both tables must keep the same order,
// or a local and a screen tween of one axis would not displace each other.
constexpr std::array kLocalChannels{
    RectChannel<&RectTransform::anchoredPosition, &Vec2::x>(Tween::Kind::Move, "x"),
    RectChannel<&RectTransform::anchoredPosition, &Vec2::y>(Tween::Kind::Move, "y"),
    Channel{Tween::Kind::Rotate, "z", [](SceneObject& object) { return object.rect.rotation; },
            [](SceneObject& object, float degrees) { object.rect.rotation = degrees; }},
    kScaleX,
    kScaleY,
    kAlpha,
};

/// The same numbers in the same order, as the screen sees them.
constexpr decltype(kLocalChannels) kScreenChannels{
    ScreenChannel<&Vec2::x>("x"),
    ScreenChannel<&Vec2::y>("y"),
    Channel{Tween::Kind::Rotate, "z", [](SceneObject& object) { return object.OnScreen().rotation; },
            [](SceneObject& object, float degrees) { object.rect.rotation += degrees - object.OnScreen().rotation; }},
    kScaleX,
    kScaleY,
    kAlpha,
};

template <class T>
std::optional<T> Option(const TweenOptions& options, std::string_view name) {
    const auto entry = options.find(name);
    if (entry == options.end()) return std::nullopt;
    // The type must match exactly: an int or a double stored where a float is read throws
    // `std::bad_any_cast`.
    return std::any_cast<T>(entry->second);
}

/// The callback of that name, bound to its parameter and to the life of its target.
std::function<void()> Notice(const TweenOptions& options, const std::string& name) {
    const auto params = options.find(name + "params");
    // Captures copies, since the tween goes on after the caller's option table may be gone.
    return [callback = Option<TweenCallback>(options, name).value_or(nullptr),
            target = Option<Ref<SceneObject>>(options, name + "target"),
            argument = params == options.end() ? std::any() : params->second] {
        if (!target || *target) Guarded([&] { callback(argument); });
    };
}

/// The way of one channel.
struct Track {
    std::size_t slot;
    // Points into one of the two constant tables, so it stays valid however long the tween runs.
    const Channel* channel;
    float from;
    // With `Mode::By` this is the amount or factor given, until `Begin` turns it into an end
    // value.
    float to;
};

/// A tween as read from its option table.
struct Plan {
    std::vector<Track> tracks;
    bool relative;
    float time;
    float delay;
    Ease ease;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

/// Runs the tweens of its object.
class Tweener : public Component {
public:
    // Takes the plan by value, so that the coroutine owns its tracks and callbacks across the
    // waits.
    Routine Run(Plan plan) {
        // Even a tween that takes no time completes in a later frame, so that one can start the next for ever.
        if (plan.delay > 0 || plan.time <= 0) co_await Seconds(plan.delay);

        // Ids begin at 1, so the zeros that `drivers_` starts with match no tween.
        const int id = ++lastId_;
        for (Track& track : plan.tracks) Begin(track, plan.relative, id);
        plan.onStart();
        // With a time of 1 and frames of 0.4, this poses at 0.4 and 0.8; the next step, to 1.2,
        // ends the loop.
        for (float elapsed = 0; elapsed < plan.time; elapsed += Time::DeltaTime()) {
            if (elapsed > 0) Pose(plan, plan.ease(elapsed / plan.time), id);
            co_await NextFrame();
        }
        // Passes 1 rather than an eased share, so the tween lands on its end values however long
        // the last frame was.
        Pose(plan, 1, id);
        plan.onComplete();
    }

private:
    void Begin(Track& track, bool relative, int id) {
        drivers_[track.slot] = id;
        track.from = track.channel->get(Object());
        // From 2, a value of 1.5 leads a scale to 3 and any other channel to 3.5.
        if (relative) {
            track.to = track.channel->kind == Tween::Kind::Scale ? track.from * track.to : track.from + track.to;
        }
    }

    void Pose(const Plan& plan, float share, int id) {
        for (const Track& track : plan.tracks) {
            // A channel taken by a later tween is skipped, while the rest of this one, its
            // callbacks included, runs on.
            if (drivers_[track.slot] == id) track.channel->set(Object(), std::lerp(track.from, track.to, share));
        }
        plan.onUpdate();
    }

    /// For each channel, the tween that began on it last.
    std::array<int, kLocalChannels.size()> drivers_{};
    int lastId_ = 0;
};

}  // namespace

void Tween::Start(SceneObject& target, Kind kind, Mode mode, const TweenOptions& options) {
    const std::string easeName = Option<std::string>(options, "easeType").value_or("");
    Plan plan{
        .relative = mode == Mode::By,
        .time = Option<float>(options, "time").value_or(1),
        .delay = Option<float>(options, "delay").value_or(0),
        .ease = FindEase(easeName.empty() ? "linear" : easeName),
        .onStart = Notice(options, "onstart"),
        .onUpdate = Notice(options, "onupdate"),
        .onComplete = Notice(options, "oncomplete"),
    };
    // Comes after the plan is read, so an unknown ease throws even for an inactive target. It
    // comes before the loop, so `Mode::From` does not jump there.
    if (!target.IsActiveInHierarchy()) return;

    const auto& channels = Option<bool>(options, "islocal").value_or(false) ? kLocalChannels : kScreenChannels;
    for (std::size_t slot = 0; slot < channels.size(); ++slot) {
        const Channel& channel = channels[slot];
        // "x" and "y" name both a position and a scale; the kind decides which channel reads them.
        const auto value = channel.kind == kind ? Option<float>(options, channel.option) : std::nullopt;
        if (!value) continue;
        // For `Mode::From` the current value must be read before the jump below overwrites it: an
        // object at 100 given 0 jumps to 0 and travels back to 100.
        plan.tracks.push_back(
            {.slot = slot, .channel = &channel, .to = mode == Mode::From ? channel.get(target) : *value});
        if (mode == Mode::From) channel.set(target, *value);
    }

    Tweener* tweener = target.Get<Tweener>();
    if (!tweener) tweener = &target.Add<Tweener>();
    tweener->StartRoutine(tweener->Run(std::move(plan)));
}

// Tweens still waiting out their delay are routines too, and end with the rest.
void Tween::Stop(SceneObject& target) {
    if (auto* tweener = target.Get<Tweener>()) tweener->StopAllRoutines();
}

}  // namespace engine
