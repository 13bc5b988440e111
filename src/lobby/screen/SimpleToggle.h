/*
 * Holds a bullet's state and the page it leads to. A press only asks the scroll view for that
 * page; `isOn` changes when `toggle` is called.
 */
#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PagedScrollView.h"

/// One page bullet under a machine list.
class SimpleToggle : public engine::Component {
public:
    int pageID = 0;
    engine::PagedScrollView* pageScrollView = nullptr;
    engine::SceneObject* onObject = nullptr;
    engine::SceneObject* offObject = nullptr;
    bool isOn = true;

    void toggle(bool on);
    void TogglePressed();

private:
    void OnStart() override { toggle(isOn); }
};
