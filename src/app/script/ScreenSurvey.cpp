/*
 * Walks the objects of the canvases in drawing order and reports which targets a press would reach
 * and which texts can be read. Whether a target is covered is left to the input system's own hit
 * test: it counts as reachable if one of a few points on it gives back that same target. Nothing
 * is kept between calls, so an answer holds only for the moment it was asked. Targets in a moving
 * scroll view are not reachable, so after ScrollTo a caller has to look again once the view has
 * come to rest.
 */
#include "app/script/ScreenSurvey.h"

#include <algorithm>
#include <cctype>

#include "engine/graphics/Text.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PagedScrollView.h"

namespace ScreenSurvey {
namespace {

using engine::PagedScrollView;
using engine::Placement;
using engine::PointerTarget;
using engine::SceneObject;
using engine::Vec2;

/// Where a finger tries, as fractions of a target's size from its centre, which may be covered.
constexpr Vec2 kAims[]{{0, 0}, {-0.4f, 0.4f}, {0.4f, 0.4f}, {-0.4f, -0.4f}, {0.4f, -0.4f}};

using Visitor = std::function<void(const SceneObject&, const Placement&)>;

// Visits a parent before its children and works out placements on the way down. An inactive child
// is skipped with everything below it; the object passed in is visited without that check.
void VisitActive(const SceneObject& object, const Placement& placement, const Visitor& visit) {
    visit(object, placement);
    for (const auto& child : object.Children()) {
        if (!child->IsActive()) continue;
        Placement childPlacement = placement.OfChild(child->rect);
        childPlacement.opacity *= child->opacity;
        VisitActive(*child, childPlacement, visit);
    }
}

void VisitCanvases(const Visitor& visit) {
    for (const engine::Canvas* canvas : engine::Canvas::InDrawingOrder()) {
        VisitActive(canvas->Object(), canvas->Object().OnScreen(), visit);
    }
}

// Null also for a target that is there but disabled or not interactable, so callers need one test
// only.
const PointerTarget* LiveTarget(const SceneObject& object) {
    const auto* target = object.Get<PointerTarget>();
    return target && target->IsEnabled() && target->IsInteractable() ? target : nullptr;
}

/// A button's name leaves out the "On" that some handlers begin with; a script may write it all the same.
bool IsNamed(const SceneObject& object, std::string_view name) {
    // "OnDeal" finds an object named "OnDeal" or "Deal", but "Deal" does not find "OnDeal".
    return object.name == name || (name.starts_with("On") && object.name == name.substr(2));
}

std::optional<Reachable> Reach(const SceneObject& object, const Placement& placement) {
    const PointerTarget* target = LiveTarget(object);
    if (!target) return std::nullopt;
    // A point found while the pages move could lie beside the target by the time it is pressed.
    if (const auto* view = object.GetInParents<PagedScrollView>(); view && view->IsMoving()) return std::nullopt;

    for (const Vec2 aim : kAims) {
        // For a target of 200 by 100 around (300, 400), the second aim gives (220, 440).
        const Vec2 point = placement.center + aim * placement.Bounds().Size();
        // The hit must be this very target; getting another one, or null, means that something
        // covers this point or that it cannot be hit there.
        if (engine::Input::TargetAt(point) == target) return Reachable{&object, point};
    }
    return std::nullopt;
}

// Judges by the centre alone: a text that is partly cut off still counts while its centre lies
// inside each clipping ancestor. The search starts at the parent, so a clip on the object itself
// does not matter.
bool IsClippedAway(const SceneObject& object, const Placement& placement) {
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        const bool clips = above->Get<engine::Clip>() || above->Get<engine::Canvas>();
        if (clips && !above->OnScreen().Bounds().Contains(placement.center)) return true;
    }
    return false;
}

/// With single spaces between its words.
std::string OneLine(std::string_view text) {
    // "  Bet:\n 20 " becomes "Bet: 20": blanks at the start are dropped because the line is still
    // empty, and a run of them adds one space. The cast is needed because isspace is undefined for
    // the negative values that bytes beyond ASCII can have as char.
    std::string line;
    for (const char byte : text) {
        if (!std::isspace(static_cast<unsigned char>(byte))) {
            line += byte;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    if (line.ends_with(' ')) line.pop_back();
    return line;
}

}  // namespace

std::vector<Reachable> Buttons() {
    std::vector<Reachable> buttons;
    VisitCanvases([&buttons](const SceneObject& object, const Placement& placement) {
        if (const auto reachable = Reach(object, placement)) buttons.push_back(*reachable);
    });
    return buttons;
}

std::optional<Reachable> FindButton(std::string_view name) {
    std::optional<Reachable> found;
    VisitCanvases([&](const SceneObject& object, const Placement& placement) {
        // A covered object of the right name does not end the search, so a later one of the same
        // name can still be found. The walk cannot be broken off; once there is a result, the
        // remaining visits do nothing.
        if (!found && IsNamed(object, name)) found = Reach(object, placement);
    });
    return found;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    VisitCanvases([&texts](const SceneObject& object, const Placement& placement) {
        const auto* text = object.Get<engine::Text>();
        // Opacity gathered from the ancestors counts too, so a text inside a faded-out panel is
        // left out although its own colour is opaque.
        if (!text || !text->IsEnabled() || text->color.a * placement.opacity <= 0) return;
        std::string line = OneLine(text->PlainText());
        if (!line.empty() && !IsClippedAway(object, placement)) texts.push_back(std::move(line));
    });
    return texts;
}

bool ShowsText(std::string_view part) {
    // Gets the same treatment as the texts, so differences in spacing do not matter. The part must
    // lie within a single text, in the same case; an empty part matches as soon as there is any
    // text.
    const std::string wanted = OneLine(part);
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(wanted) != text.npos; });
}

void ScrollTo(std::string_view name) {
    VisitCanvases([name](const SceneObject& object, const Placement&) {
        // Reach would be no use here, since a button on another page cannot be hit yet. It is
        // enough that the button is live and sits in a paged view.
        auto* view = IsNamed(object, name) && LiveTarget(object) ? object.GetInParents<PagedScrollView>() : nullptr;
        if (!view) return;
        const int page = view->PageOf(object);
        const PointerTarget* topmost = engine::Input::TargetAt(view->Object().OnScreen().center);
        // What lies on top at the view's centre must belong to this same view. If a dialog covers
        // it, the page is not turned, as a finger could not turn it either.
        const bool uncovered = topmost && topmost->Object().GetInParents<PagedScrollView>() == view;
        if (uncovered && page >= 0 && page != view->CurrentPage()) view->MoveToPage(page);
    });
}

}  // namespace ScreenSurvey
