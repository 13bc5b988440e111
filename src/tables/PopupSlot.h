#pragma once

#include "engine/scene/SceneObject.h"

/// A table's handle on one of the lobby's popups, whose `Show` takes `Args`. It does nothing until it is bound.
template <class... Args>
class PopupSlot {
public:
    /// `popup` is a component with `Show` and `Hide`, whose object is active exactly while it shows.
    template <class Popup>
    void Bind(Popup& popup) {
        object_ = &popup.Object();
        show_ = {popup, [&popup](Args... args) { popup.Show(std::move(args)...); }};
        hide_ = {popup, [&popup] { popup.Hide(); }};
    }

    void Show(Args... args) const { show_(std::move(args)...); }
    void Hide() const { hide_(); }
    bool IsShowing() const { return object_ && object_->IsActive(); }

private:
    engine::Ref<engine::SceneObject> object_;
    engine::Callback<Args...> show_;
    engine::Callback<> hide_;
};
