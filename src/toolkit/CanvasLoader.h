#pragma once

#include "engine/scene/SceneObject.h"

/// The one activity indicator, which is kept across scene loads. The one that started last is the one in use.
class CanvasLoader : public engine::Component {
public:
    static inline engine::Static<engine::Ref<CanvasLoader>> instance;

    engine::SceneObject* activityIndicator = nullptr;

    /// Both do nothing until an indicator has started.
    static void Show();
    static void Hide();

    void SetState(bool enable) { activityIndicator->SetActive(enable); }

private:
    void OnStart() override;
};
