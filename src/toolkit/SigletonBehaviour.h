#pragma once

#include "engine/scene/Scenes.h"

/// The base of a component `T` of which there is one. The first is kept across scene loads, and a later one destroys
/// its own object.
template <class T>
class SigletonBehaviour : public engine::Component {
public:
    /// The live `T`, or null.
    static T* instance() {
        if (!*instance_) instance_ = engine::Scenes::FindComponent<T>();
        return (*instance_).Get();
    }

protected:
    void OnCreate() override {
        if (!*instance_) instance_ = static_cast<T*>(this);
        if (instance() == this) {
            Object().KeepAcrossLoads();
        } else {
            Object().Destroy();
        }
    }

private:
    static inline engine::Static<engine::Ref<T>> instance_;
};
