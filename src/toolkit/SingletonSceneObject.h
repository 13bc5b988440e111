#pragma once

#include "engine/scene/Component.h"

/// Keeps its object across scene loads, unless there is an active one of the same name: then it destroys its own.
class SingletonSceneObject : public engine::Component {
private:
    void OnStart() override;
};
