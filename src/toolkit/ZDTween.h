#pragma once

#include <any>
#include <limits>
#include <string>
#include <string_view>

#include "engine/tween/TweenOptions.h"

struct ZDTweenObject;

/// The game's door to the tween package. The scene is flat: `z` counts in rotations, `x` and `y` in all else.
class ZDTween {
public:
    /// Leaves a value out of a tween.
    static constexpr float kNull = std::numeric_limits<float>::lowest();

    static constexpr std::string_view EaseType_easeInQuad = "easeInQuad";
    static constexpr std::string_view EaseType_easeOutQuad = "easeOutQuad";
    static constexpr std::string_view EaseType_easeInOutQuad = "easeInOutQuad";
    static constexpr std::string_view EaseType_easeInCubic = "easeInCubic";
    static constexpr std::string_view EaseType_easeOutCubic = "easeOutCubic";
    static constexpr std::string_view EaseType_easeInOutCubic = "easeInOutCubic";
    static constexpr std::string_view EaseType_easeInQuart = "easeInQuart";
    static constexpr std::string_view EaseType_easeOutQuart = "easeOutQuart";
    static constexpr std::string_view EaseType_easeInOutQuart = "easeInOutQuart";
    static constexpr std::string_view EaseType_easeInQuint = "easeInQuint";
    static constexpr std::string_view EaseType_easeOutQuint = "easeOutQuint";
    static constexpr std::string_view EaseType_easeInOutQuint = "easeInOutQuint";
    static constexpr std::string_view EaseType_easeInSine = "easeInSine";
    static constexpr std::string_view EaseType_easeOutSine = "easeOutSine";
    static constexpr std::string_view EaseType_easeInOutSine = "easeInOutSine";
    static constexpr std::string_view EaseType_easeInExpo = "easeInExpo";
    static constexpr std::string_view EaseType_easeOutExpo = "easeOutExpo";
    static constexpr std::string_view EaseType_easeInOutExpo = "easeInOutExpo";
    static constexpr std::string_view EaseType_easeInCirc = "easeInCirc";
    static constexpr std::string_view EaseType_easeOutCirc = "easeOutCirc";
    static constexpr std::string_view EaseType_easeInOutCirc = "easeInOutCirc";
    static constexpr std::string_view EaseType_linear = "linear";
    static constexpr std::string_view EaseType_spring = "spring";
    static constexpr std::string_view EaseType_easeInBounce = "easeInBounce";
    static constexpr std::string_view EaseType_easeOutBounce = "easeOutBounce";
    static constexpr std::string_view EaseType_easeInOutBounce = "easeInOutBounce";
    static constexpr std::string_view EaseType_easeInBack = "easeInBack";
    static constexpr std::string_view EaseType_easeOutBack = "easeOutBack";
    static constexpr std::string_view EaseType_easeInOutBack = "easeInOutBack";
    static constexpr std::string_view EaseType_easeInElastic = "easeInElastic";
    static constexpr std::string_view EaseType_easeOutElastic = "easeOutElastic";
    static constexpr std::string_view EaseType_easeInOutElastic = "easeInOutElastic";

    static void MoveTo(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void MoveFrom(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void MoveBy(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void ScaleTo(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void ScaleFrom(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void ScaleBy(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void FadeTo(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void FadeFrom(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void RotateTo(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void RotateFrom(engine::SceneObject& target, const ZDTweenObject& tweenobject);
    static void RotateBy(engine::SceneObject& target, const ZDTweenObject& tweenobject);

    static void ScaleIn(engine::SceneObject& target, float time, float delay, std::string_view easeType);
    static void ScaleOut(engine::SceneObject& target, float time, float delay, std::string_view easeType);
    static void FadeIn(engine::SceneObject& target, float time, float delay, std::string_view easeType, float alpha);
    static void FadeOut(engine::SceneObject& target, float time, float delay, std::string_view easeType, float alpha);

    /// Ends every tween of `target` where it stands.
    static void Stop(engine::SceneObject& target);

    static engine::TweenOptions createHashtable(const ZDTweenObject& tweenobject);
};

/// Describes one tween.
struct ZDTweenObject {
    float time;
    float delay;
    std::string easeType;
    float x;
    float y;
    float z;
    float alpha = ZDTween::kNull;
    bool islocal;

    engine::TweenCallback onstart;
    engine::Ref<engine::SceneObject> onstarttarget;
    std::any onstartparams;
    engine::TweenCallback onupdate;
    engine::Ref<engine::SceneObject> onupdatetarget;
    std::any onupdateparams;
    engine::TweenCallback oncomplete;
    engine::Ref<engine::SceneObject> oncompletetarget;
    std::any oncompleteparams;

    ZDTweenObject(float x, float y, float z, float time, float delay, std::string_view easeType, bool islocal = true)
        : time(time), delay(delay), easeType(easeType), x(x), y(y), z(z), islocal(islocal) {}
};
