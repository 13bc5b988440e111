#include "toolkit/TouchInput.h"

#include "platform/Device.h"
#include "platform/Services.h"

using enum engine::TouchPhase;

namespace {

void FollowTouch(const engine::PointerState& touch) {
    const auto report = [&touch](engine::TouchPhase phase) { TouchInput::OnTouch->Raise({touch.position, phase}); };
    if (touch.wentDown) report(Began);
    if (touch.isDown && !touch.wentDown) report(touch.moved ? Moved : Stationary);
    if (touch.wentUp && !touch.isDown) report(Ended);
}

}  // namespace

void TouchInput::Update() {
    using enum platform::PlatformKind;
    const auto kind = platform::Get<platform::Device>().Kind();
    if (kind == Android || kind == IPhone) FollowTouch(engine::Input::Pointer());
    if (kind == MacEditor || kind == MacPlayer) FollowMouse(engine::Input::Pointer());
}

void TouchInput::FollowMouse(const engine::PointerState& mouse) {
    const auto report = [&](engine::TouchPhase phase) {
        lastMousePosition_ = mouse.position;
        OnTouch->Raise({mouse.position, phase});
    };
    if (mouseIsDown_) report(mouse.position == lastMousePosition_ ? Stationary : Moved);
    if (mouse.wentDown && !mouseIsDown_) {
        mouseIsDown_ = true;
        report(Began);
    }
    // Also after a press in the same frame, which would otherwise be held for ever.
    if (mouseIsDown_ && !mouse.isDown) {
        mouseIsDown_ = false;
        report(Ended);
    }
}
