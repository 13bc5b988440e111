#include "toolkit/ZDTween.h"

#include "engine/tween/Tween.h"

using engine::SceneObject;
using engine::Tween;
using engine::TweenOptions;
using enum Tween::Kind;
using enum Tween::Mode;

namespace {

TweenOptions Timing(float time, float delay, std::string_view easeType) {
    return {{"time", time}, {"delay", delay}, {"easeType", std::string(easeType)}};
}

void AddValue(TweenOptions& options, const std::string& name, float value) {
    if (value != ZDTween::kNull && value != std::numeric_limits<float>::max()) options[name] = value;
}

void AddCallback(TweenOptions& options, const std::string& name, const engine::TweenCallback& callback,
                 const engine::Ref<SceneObject>& target, const std::any& params) {
    if (callback) options[name] = callback;
    if (target) options[name + "target"] = target;
    if (params.has_value()) options[name + "params"] = params;
}

void ScaleEvenly(SceneObject& target, TweenOptions options, float scale) {
    options.insert({{"x", scale}, {"y", scale}, {"z", scale}});
    Tween::Start(target, Scale, To, options);
}

}  // namespace

void ZDTween::MoveTo(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Move, To, createHashtable(tweenobject));
}

void ZDTween::MoveFrom(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Move, From, createHashtable(tweenobject));
}

void ZDTween::MoveBy(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Move, By, createHashtable(tweenobject));
}

void ZDTween::ScaleTo(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Scale, To, createHashtable(tweenobject));
}

void ZDTween::ScaleFrom(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Scale, From, createHashtable(tweenobject));
}

void ZDTween::ScaleBy(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Scale, By, createHashtable(tweenobject));
}

void ZDTween::FadeTo(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Fade, To, createHashtable(tweenobject));
}

void ZDTween::FadeFrom(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Fade, From, createHashtable(tweenobject));
}

void ZDTween::RotateTo(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Rotate, To, createHashtable(tweenobject));
}

void ZDTween::RotateFrom(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Rotate, From, createHashtable(tweenobject));
}

void ZDTween::RotateBy(SceneObject& target, const ZDTweenObject& tweenobject) {
    Tween::Start(target, Rotate, By, createHashtable(tweenobject));
}

void ZDTween::ScaleIn(SceneObject& target, float time, float delay, std::string_view easeType) {
    ScaleEvenly(target, Timing(time, delay, easeType), 1);
}

void ZDTween::ScaleOut(SceneObject& target, float time, float delay, std::string_view easeType) {
    ScaleEvenly(target, Timing(time, delay, easeType), 0);
}

void ZDTween::FadeIn(SceneObject& target, float time, float delay, std::string_view easeType, float alpha) {
    TweenOptions options = Timing(time, delay, easeType);
    options["alpha"] = alpha;
    Tween::Start(target, Fade, To, options);
}

void ZDTween::FadeOut(SceneObject& target, float time, float delay, std::string_view easeType, float alpha) {
    FadeIn(target, time, delay, easeType, alpha);
}

void ZDTween::Stop(SceneObject& target) {
    Tween::Stop(target);
}

TweenOptions ZDTween::createHashtable(const ZDTweenObject& tweenobject) {
    const ZDTweenObject& t = tweenobject;
    TweenOptions options = Timing(t.time, t.delay, t.easeType);
    options["islocal"] = t.islocal;
    AddValue(options, "x", t.x);
    AddValue(options, "y", t.y);
    AddValue(options, "z", t.z);
    AddValue(options, "alpha", t.alpha);
    AddCallback(options, "onstart", t.onstart, t.onstarttarget, t.onstartparams);
    AddCallback(options, "onupdate", t.onupdate, t.onupdatetarget, t.onupdateparams);
    AddCallback(options, "oncomplete", t.oncomplete, t.oncompletetarget, t.oncompleteparams);
    return options;
}
