#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace engine {

class SceneObject;

/// A piece of behaviour on a scene object.
///
/// Once its scene or prefab is built whole, it is told `OnCreate`, active or not, children before parents and in the
/// order of building. It is enabled whenever its object is active in the hierarchy, and started once, before its first
/// update. Components are updated in the order in which they were last enabled.
class Component : public Owner {
public:
    virtual ~Component();

    /// Not yet known in the constructor.
    SceneObject& Object() const { return *object_; }

    /// Between `OnEnable` and `OnDisable`.
    bool IsEnabled() const { return enabled_; }
    /// Switches this one component off, or back on, whatever its object does.
    void SetEnabled(bool enabled);
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs the routine's first step at once. It ends when this object goes inactive, and never starts on one that is.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Timed calls, in scaled seconds. Unlike routines they go on while the object is inactive.
    RoutineHandle Invoke(float delay, Callback<> call);
    RoutineHandle InvokeRepeating(float delay, float interval, Callback<> call);
    void CancelInvokes();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Overriding one is how a component asks for it: the defaults take the component off that list.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }

    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// For `OnEnable`: adds a member function as a listener that goes away when this component is disabled.
    template <class Self, class Signature, class... Args>
    void ListenWhileEnabled(Event<Args...>& event, Signature Self::*member) {
        event.AddListener(Callback<Args...>(static_cast<Self*>(this), member).OwnedBy(whileEnabled_));
    }
    /// An owner that lets go each time this component is disabled.
    const Owner& WhileEnabled() const { return whileEnabled_; }

private:
    friend class SceneObject;
    friend class World;

    void Create();
    void RefreshEnabled();
    void Retire();

    SceneObject* object_ = nullptr;
    Owner whileEnabled_;
    std::vector<RoutineHandle> routines_;
    std::vector<RoutineHandle> invokes_;
    bool switchedOn_ = true;
    bool created_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
};

}  // namespace engine
