/*
 * Lays the pages out by `position_`, counted in pages: at 1.5, pages 1 and 2 begin at -0.5 and 0.5
 * of the view's width. Drags set the position directly, and their end picks `page_`, towards which
 * `Glide` eases it. The page is stored by slider id in a map that the views share, and read back
 * on enabling.
 */
#include "engine/ui/PagedScrollView.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kGlideSeconds = 0.28f;
/// The share of a page that a drag must cover to turn it.
constexpr float kTurningShare = 0.08f;
/// How much of a drag past the first or the last page the view follows.
constexpr float kGiveAtTheEnds = 0.3f;

Static<std::map<std::string, int>> rememberedPages;

}  // namespace

SceneObject& PagedScrollView::AddPage() {
    if (!Object().Get<Clip>()) Object().Add<Clip>();
    SceneObject& page = Object().AddChild("Page" + std::to_string(pages_.size()));
    pages_.push_back(&page);
    ScrollTo(position_);
    return page;
}

void PagedScrollView::MoveToPage(int page) {
    // The inner maximum keeps the range valid while there are no pages.
    page_ = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    (*rememberedPages)[sliderId_] = page_;
    glide_.Stop();
    if (IsEnabled() && position_ != static_cast<float>(page_)) glide_ = StartRoutine(Glide());
    onPageChanged.Raise(page_);
}

int PagedScrollView::PageOf(const SceneObject& object) const {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        const auto page = std::ranges::find(pages_, above);
        if (page != pages_.end()) return static_cast<int>(page - pages_.begin());
    }
    return -1;
}

void PagedScrollView::OnEnable() {
    const int remembered = std::min((*rememberedPages)[sliderId_], std::max(PageCount() - 1, 0));
    dragging_ = false;
    // Goes straight to the remembered page, so that `MoveToPage` finds nothing to glide over and
    // only stores the page and raises the event.
    ScrollTo(static_cast<float>(remembered));
    MoveToPage(remembered);
}

void PagedScrollView::OnDrag(Vec2 travel) {
    // Only the first call of a drag stops the glide and notes the start; `travel` is measured from
    // there each time.
    if (!std::exchange(dragging_, true)) {
        glide_.Stop();
        dragStart_ = position_;
    }
    const float wanted = dragStart_ - travel.x / Object().Size().x;
    const float within = std::clamp(wanted, 0.0f, static_cast<float>(std::max(PageCount() - 1, 0)));
    // With three pages, a wanted position of 2.5 lies 0.5 past the last and shows as 2.15.
    ScrollTo(within + (wanted - within) * kGiveAtTheEnds);
}

void PagedScrollView::OnDragEnd(Vec2 travel) {
    dragging_ = false;
    const float share = -travel.x / Object().Size().x;
    // Gives -1, 0 or 1, so a drag turns one page at most. Travel to the left by a tenth of the
    // width makes 0.1 and turns forward.
    const int turn = (share > kTurningShare) - (share < -kTurningShare);
    MoveToPage(page_ + turn);
}

Routine PagedScrollView::Glide() {
    const float from = position_;
    for (float t = 0; t < 1; t += Time::DeltaTime() / kGlideSeconds) {
        // Fast at first, then slowing: half the time covers 0.875 of the way.
        ScrollTo(std::lerp(from, static_cast<float>(page_), 1 - std::pow(1 - t, 3.0f)));
        co_await NextFrame();
    }
    ScrollTo(static_cast<float>(page_));
}

void PagedScrollView::ScrollTo(float position) {
    position_ = position;
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const float left = static_cast<float>(i) - position;
        pages_[i]->rect = Between({left, 0}, {left + 1, 1});
    }
}

}  // namespace engine
