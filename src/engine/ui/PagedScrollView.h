#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerTarget.h"

namespace engine {

/// Pages side by side, each as large as its object, that are dragged sideways and snap into place.
/// Views with the same slider id share their page for the rest of the run.
class PagedScrollView : public DragTarget {
public:
    /// Raised when the view is enabled, and whenever it heads for another page.
    Event<int> onPageChanged;

    explicit PagedScrollView(std::string sliderId) : sliderId_(std::move(sliderId)) {}

    SceneObject& AddPage();
    int PageCount() const { return static_cast<int>(pages_.size()); }
    int CurrentPage() const { return page_; }
    void MoveToPage(int page);

    /// The page that holds `object`, or -1.
    int PageOf(const SceneObject& object) const;
    bool IsMoving() const { return dragging_ || glide_.IsRunning(); }

private:
    void OnEnable() override;
    void OnDrag(Vec2 travel) override;
    void OnDragEnd(Vec2 travel) override;
    Routine Glide();
    void ScrollTo(float position);

    std::string sliderId_;
    std::vector<SceneObject*> pages_;
    RoutineHandle glide_;
    int page_ = 0;
    float position_ = 0;
    float dragStart_ = 0;
    bool dragging_ = false;
};

}  // namespace engine
