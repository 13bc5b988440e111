/*
 * Keeps the tree of scene objects and decides when their components hear of its changes. Each
 * parent owns its children, and activity, size and placement derive from the chain of parents.
 * While a prefab is being built its components stay silent; the outermost Instantiate then creates
 * and enables them through FinishBuilding. Later changes of activity pass through RefreshActive,
 * and removal ends in RetireComponents. Lifecycle passes run children first.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Lifecycle calls may rearrange the tree, so they walk a list made beforehand. Its pointers hold, because nothing is
/// deleted before the end of the frame.
void CollectChildrenFirst(SceneObject& object, std::vector<SceneObject*>& objects) {
    for (const auto& child : object.Children()) CollectChildrenFirst(*child, objects);
    objects.push_back(&object);
}

std::vector<SceneObject*> ChildrenFirst(SceneObject& root) {
    std::vector<SceneObject*> objects;
    CollectChildrenFirst(root, objects);
    return objects;
}

void ForEachComponent(const std::vector<SceneObject*>& objects, void (Component::*step)()) {
    for (const SceneObject* object : objects) {
        // Goes by index and reads the size anew each time, because a step may attach components
        // and so move the list's storage.
        for (std::size_t i = 0; i < object->Components().size(); ++i) (*object->Components()[i].*step)();
    }
}

}  // namespace

// Inheriting underConstruction_ keeps what a builder adds at any depth silent until the whole
// prefab is finished.
SceneObject::SceneObject(std::string objectName, SceneObject* parent)
    : name(std::move(objectName)),
      parent_(parent),
      activeInHierarchy_(!parent || parent->activeInHierarchy_),
      underConstruction_(parent && parent->underConstruction_) {}

SceneObject::~SceneObject() {
    Disown();
}

SceneObject& SceneObject::AddChild(std::string childName, const RectTransform& childRect) {
    SceneObject& child = *children_.emplace_back(std::make_unique<SceneObject>(std::move(childName), this));
    child.rect = childRect;
    return child;
}

SceneObject& SceneObject::Instantiate(const Prefab& prefab) {
    SceneObject& copy = AddChild(prefab.name);
    copy.underConstruction_ = true;
    try {
        prefab.build(copy);
    } catch (...) {
        // The owner that Detach returns is dropped at once, which deletes the half-built copy
        // before the exception goes on.
        copy.Detach();
        throw;
    }
    // A prefab built inside another is left to the outer one, so its components are not created
    // before the rest exists.
    if (!underConstruction_) copy.FinishBuilding();
    return copy;
}

void SceneObject::ForEach(const std::function<void(SceneObject&)>& visit) {
    visit(*this);
    // By index, since a visit may add children.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ForEach(visit);
}

// Looks through a child's whole subtree before its next sibling, so a deep match can come before a
// shallow one. The object itself is not considered.
SceneObject* SceneObject::FindChild(std::string_view childName) {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
        if (SceneObject* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

void SceneObject::SetParent(SceneObject& parent) {
    // Detach finds the old siblings through parent_, so it must run before parent_ changes. The
    // object needs a parent already and becomes the last child of the new one; its rect is kept
    // and now counts from there.
    parent.children_.push_back(Detach());
    parent_ = &parent;
    RefreshActive();
}

void SceneObject::SetActive(bool active) {
    active_ = active;
    RefreshActive();
}

void SceneObject::KeepAcrossLoads() {
    SceneObject& kept = World::Get().KeptRoot();
    if (parent_ != &kept) SetParent(kept);
}

void SceneObject::Destroy() {
    // Does nothing for a root, and queues an object only once however often it is called.
    if (parent_ && !std::exchange(destroyPending_, true)) World::Get().DestroyLater(*this);
}

bool SceneObject::IsDestroyPending() const {
    return destroyPending_ || (parent_ && parent_->IsDestroyPending());
}

Vec2 SceneObject::Size() const {
    return parent_ ? rect.SizeIn(parent_->Size()) : *Screen::size;
}

Placement SceneObject::OnScreen() const {
    Placement placement = parent_ ? parent_->OnScreen().OfChild(rect) : Placement{*Screen::size / 2, *Screen::size};
    // The parent's placement hands its opacity down, so 0.5 inside 0.5 gives 0.25.
    placement.opacity *= opacity;
    return placement;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    attached.object_ = this;
    if (!underConstruction_) {
        attached.Create();
        attached.RefreshEnabled();
    }
    return attached;
}

void SceneObject::FinishBuilding() {
    std::vector<SceneObject*> built = ChildrenFirst(*this);
    // A builder may have sent some of its objects to be kept across loads.
    for (const auto& kept : World::Get().KeptRoot().children_) {
        // Leaves out this object, which is already in the list even if it was itself moved to the
        // kept root.
        if (kept->underConstruction_ && kept.get() != this) CollectChildrenFirst(*kept, built);
    }

    // The flags are cleared first, so a component attached during OnCreate is created at once and
    // not forgotten. Creation then finishes for the whole list before the enabling pass, so an
    // OnEnable there finds the other components created.
    for (SceneObject* object : built) object->underConstruction_ = false;
    ForEachComponent(built, &Component::Create);
    ForEachComponent(built, &Component::RefreshEnabled);
}

void SceneObject::RefreshActive() {
    const auto isDue = [](const SceneObject& object) {
        return object.active_ && (!object.parent_ || object.parent_->activeInHierarchy_);
    };
    // Descendants depend on this object only through this flag, so if it stays the same nothing
    // below changes. Switching off a child of an inactive parent ends here.
    if (isDue(*this) == activeInHierarchy_) return;

    // Visits parents before children, because isDue reads the parent's fresh flag. The components
    // are told only after the whole subtree is up to date.
    ForEach([&isDue](SceneObject& object) { object.activeInHierarchy_ = isDue(object); });
    ForEachComponent(ChildrenFirst(*this), &Component::RefreshEnabled);
}

void SceneObject::RetireComponents() {
    // Marked first, so nothing in the subtree can be enabled again by the callbacks that follow.
    // Retire then also reaches components that were already disabled.
    destroyPending_ = true;
    SetActive(false);
    ForEachComponent(ChildrenFirst(*this), &Component::Retire);
}

// Hands ownership to the caller; dropping the result deletes the object. It must have a parent,
// and parent_ still names the old one afterwards.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::ThrowMissingComponent() const {
    throw std::logic_error("The object " + name + " lacks a component that it needs");
}

}  // namespace engine
