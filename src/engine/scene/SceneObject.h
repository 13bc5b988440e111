#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

/// Fills in a new object: its components, its children and their references to one another.
using Builder = std::function<void(SceneObject&)>;

/// A template object, of which `SceneObject::Instantiate` makes copies.
struct Prefab {
    std::string name;
    Builder build;
};

/// A node of the scene tree: a named rectangle that owns its components and its children.
/// Later children are drawn over earlier ones, and take presses first.
class SceneObject final : public Owner {
public:
    std::string name;
    RectTransform rect;
    /// Fades this object and all under it.
    float opacity = 1;

    SceneObject(std::string objectName, SceneObject* parent);
    ~SceneObject();

    SceneObject& AddChild(std::string childName, const RectTransform& childRect = Stretched());
    /// Builds a copy of `prefab` as the last child, and only then creates and enables its components.
    SceneObject& Instantiate(const Prefab& prefab);

    /// On an object that is past its building, the component is created and enabled at once.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The same, for a component that the scene must have placed: throws when there is none.
    template <class T>
    T& Require() const {
        if (T* match = Get<T>()) return *match;
        ThrowMissingComponent();
    }
    /// Every `T` of this object and all under it, active or not, in drawing order.
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> found;
        ForEach([&found](SceneObject& object) {
            if (T* match = object.Get<T>()) found.push_back(match);
        });
        return found;
    }
    /// The nearest `T` of this object or one above it, or null.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !parent_ ? match : parent_->GetInParents<T>();
    }

    /// Visits this object and all under it, active or not, parents first.
    void ForEach(const std::function<void(SceneObject&)>& visit);
    /// The first object of that name under this one, active or not, or null.
    SceneObject* FindChild(std::string_view childName);

    SceneObject* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    /// Makes this object the last child of `parent`, which may be the one that it has.
    void SetParent(SceneObject& parent);

    void SetActive(bool active);
    /// This object's own switch.
    bool IsActive() const { return active_; }
    /// Whether this object and all above it are active.
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }

    /// Moves this object out of its scene, so that it outlives scene loads.
    void KeepAcrossLoads();
    /// Removes this object and all under it at the end of the frame. Nothing on it is enabled or started meanwhile.
    void Destroy();
    bool IsDestroyPending() const;

    /// In canvas units.
    Vec2 Size() const;
    Placement OnScreen() const;

private:
    friend class Component;
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    void FinishBuilding();
    void RefreshActive();
    void RetireComponents();
    std::unique_ptr<SceneObject> Detach();
    [[noreturn]] void ThrowMissingComponent() const;

    SceneObject* parent_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
    bool active_ = true;
    bool activeInHierarchy_;
    bool underConstruction_;
    bool destroyPending_ = false;
};

}  // namespace engine
