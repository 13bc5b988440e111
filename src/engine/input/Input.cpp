/*
 * Queues pointer movements and back-key presses as they arrive and plays them out in Dispatch. The
 * pointer functions only append to a list; Dispatch applies its entries in order to the one
 * Finger, which looks up targets through TargetAt and calls them. The resulting PointerState stays
 * readable until the next Dispatch clears its one-frame flags. A back-key press is handled after
 * the pointer and goes either to one capturing handler or to the countdown behind IsBackKeyDown.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/input/PointerTarget.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// How far a finger moves sideways, in canvas units, before its press becomes a drag.
constexpr float kDragThreshold = 24;

// Searches depth first and takes the last child first, so later siblings win over earlier ones and
// children over their parent. A point outside an object can still hit its children, unless the
// object has a Clip. A disabled target is passed over, and the search goes on behind it.
PointerTarget* TargetUnder(const SceneObject& object, const Placement& placement, Vec2 position) {
    const bool inside = placement.Bounds().Contains(position);
    if (!inside && (object.Children().empty() || object.Get<Clip>())) return nullptr;

    for (const auto& child : object.Children() | std::views::reverse) {
        if (!child->IsActive()) continue;
        if (PointerTarget* target = TargetUnder(*child, placement.OfChild(child->rect), position)) return target;
    }
    PointerTarget* target = inside ? object.Get<PointerTarget>() : nullptr;
    return target && target->IsEnabled() ? target : nullptr;
}

void Tell(const Ref<PointerTarget>& target, void (PointerTarget::*news)()) {
    if (target && target->IsEnabled()) Guarded([&] { (*target.*news)(); });
}

/// Turns the movements of the finger into calls on the targets under it.
class Finger {
public:
    PointerState state;

    void Press(Vec2 position) {
        // A second press without a release first ends the old one, so its target still gets
        // OnPointerUp. That also sets wentUp, which makes Dispatch stop after this movement.
        if (state.isDown) Cancel();
        state.position = origin_ = position;
        state.isDown = state.wentDown = true;

        pressed_ = Input::TargetAt(position);
        draggable_ = pressed_ ? pressed_->Object().GetInParents<DragTarget>() : nullptr;
        Enter(pressed_);
        Tell(pressed_, &PointerTarget::OnPointerDown);
    }

    void Move(Vec2 position) {
        if (!state.isDown || position == state.position) return;
        state.position = position;
        state.moved = true;

        // Only sideways travel counts, and it must exceed the threshold: at 2 pixels to the unit,
        // 48 pixels make exactly 24 units and are still a press, while 50 make 25 and start a
        // drag.
        if (!dragging_ && CanDrag() && std::abs(Travel().x) > kDragThreshold) {
            dragging_ = true;
            // Forgets the pressed target, so the release that ends a drag cannot click it.
            LetGo();
        }
        if (!dragging_) {
            Enter(Input::TargetAt(position));
        } else if (CanDrag()) {
            Guarded([this] { draggable_->OnDrag(Travel()); });
        }
    }

    void Release(Vec2 position) {
        // Applies the last position first, since it may be what turns the press into a drag. The
        // clicked target must then be worked out before Cancel, which clears pressed_. A release
        // with no press finds pressed_ already empty and clicks nothing.
        Move(position);
        const Ref<PointerTarget> clicked = pressed_ == Input::TargetAt(position) ? pressed_ : nullptr;
        Cancel();
        Tell(clicked, &PointerTarget::OnPointerClick);
    }

    // The unused parameter gives this the signature that Movement stores. Clearing isDown first
    // makes a repeated call do nothing, and dragging_ is cleared before OnDragEnd so that the drag
    // ends once.
    void Cancel(Vec2 = {}) {
        if (!std::exchange(state.isDown, false)) return;
        state.wentUp = true;
        LetGo();
        if (std::exchange(dragging_, false) && CanDrag()) Guarded([this] { draggable_->OnDragEnd(Travel()); });
    }

private:
    void Enter(Ref<PointerTarget> target) {
        if (entered_ == target.Get()) return;
        // entered_ already names the new target when the old one hears of its exit.
        Tell(std::exchange(entered_, target), &PointerTarget::OnPointerExit);
        Tell(target, &PointerTarget::OnPointerEnter);
    }

    void LetGo() {
        Tell(std::exchange(pressed_, nullptr), &PointerTarget::OnPointerUp);
        Enter(nullptr);
    }

    bool CanDrag() const { return draggable_ && draggable_->IsEnabled(); }
    // Needs a draggable_, so callers check CanDrag first. Both axes are divided by the horizontal
    // scale.
    Vec2 Travel() const { return (state.position - origin_) / draggable_->Object().OnScreen().scale.x; }

    Vec2 origin_;
    Ref<PointerTarget> pressed_;
    Ref<PointerTarget> entered_;
    Ref<DragTarget> draggable_;
    bool dragging_ = false;
};

struct Movement {
    void (Finger::*apply)(Vec2);
    Vec2 position;
};

struct BackKey {
    struct Capture {
        Callback<> handler;
        Ref<Canvas> canvas;
    };

    int pressedForFrames = 0;
    int framesLeft = 0;
    std::vector<Capture> captures;

    void Advance() {
        // Counts down before taking a new press, so a press of 2 frames reads as down after this
        // Dispatch and the next, and as up after the third.
        if (framesLeft > 0) --framesLeft;
        const int frames = std::exchange(pressedForFrames, 0);
        if (frames == 0) return;

        DropDeadCaptures();
        if (captures.empty()) {
            framesLeft = frames;
        } else {
            Guarded(Frontmost());
        }
    }

    // Depth is a position in the list of canvases read from the front, so the smallest is
    // frontmost. A capture whose canvas is not in the list gets the end position and loses to
    // those on listed canvases. Among equals min keeps the first, which is the latest capture
    // because the list is reversed. There must be at least one capture. The handler is returned as
    // a copy, so it can add captures while it runs.
    Callback<> Frontmost() const {
        const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
        const auto depth = [&](const Capture& capture) {
            return std::find(canvases.rbegin(), canvases.rend(), capture.canvas.Get());
        };
        return std::ranges::min(captures | std::views::reverse, {}, depth).handler;
    }

    void DropDeadCaptures() {
        std::erase_if(captures, [](const Capture& capture) { return !capture.handler; });
    }
};

Static<Finger> finger;
Static<std::vector<Movement>> movements;
Static<BackKey> backKey;

}  // namespace

const PointerState& Input::Pointer() {
    return finger->state;
}

bool Input::IsBackKeyDown() {
    return backKey->framesLeft > 0;
}

void Input::CaptureBackKey(Callback<> handler, const SceneObject* view) {
    backKey->DropDeadCaptures();
    backKey->captures.push_back({std::move(handler), view ? view->GetInParents<Canvas>() : nullptr});
}

PointerTarget* Input::TargetAt(Vec2 position) {
    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (const Canvas* canvas : canvases | std::views::reverse) {
        const Placement placement = canvas->Object().OnScreen();
        // A canvas is skipped whole when the point is outside it, even if its children reach
        // further.
        if (!placement.Bounds().Contains(position)) continue;
        if (PointerTarget* target = TargetUnder(canvas->Object(), placement, position)) return target;
    }
    return nullptr;
}

void Input::PressPointer(Vec2 position) {
    movements->push_back({&Finger::Press, position});
}

void Input::MovePointer(Vec2 position) {
    movements->push_back({&Finger::Move, position});
}

void Input::ReleasePointer(Vec2 position) {
    movements->push_back({&Finger::Release, position});
}

void Input::CancelPointer() {
    movements->push_back({&Finger::Cancel, {}});
}

void Input::PressBackKey(int frames) {
    backKey->pressedForFrames = frames;
}

// With press, release and press queued, the first call applies the first two and stops at wentUp;
// the second press waits for the next call.
void Input::Dispatch() {
    PointerState& pointer = finger->state;
    pointer.wentDown = pointer.wentUp = pointer.moved = false;

    // One tap a frame: the game must get to act on it, by loading a scene for example, before the next one lands.
    auto next = movements->begin();
    for (; next != movements->end() && !pointer.wentUp; ++next) (*finger.*next->apply)(next->position);
    movements->erase(movements->begin(), next);

    backKey->Advance();
}

}  // namespace engine
