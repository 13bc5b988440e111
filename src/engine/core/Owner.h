#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/Static.h"

namespace engine {

/// Expires when its owner goes.
using Lifeline = std::weak_ptr<const void>;

/// Something that listeners, routines and callbacks can belong to: none of them runs once it is gone.
/// Scene objects and components are owners; any other class becomes one by deriving from it or by holding one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Lifeline GetLifeline() const {
        if (!token_) token_ = std::make_shared<char>();
        return token_;
    }

    /// Lets go of everything owned so far, as if this owner had been destroyed and made anew.
    void Disown() { token_.reset(); }

private:
    mutable std::shared_ptr<const void> token_;
};

/// The owner of work that belongs to no object and may go on until the game quits.
inline Static<Owner> wholeRun;

/// A pointer to an `Owner` that turns null when its target is destroyed.
template <class T>
class Ref {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target), lifeline_(target ? target->GetLifeline() : Lifeline{}) {}

    T* Get() const { return lifeline_.expired() ? nullptr : target_; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    /// Throws where a raw pointer would crash.
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (lifeline_.expired()) throw std::logic_error("The object is not set, or has been destroyed");
        return *target_;
    }

private:
    T* target_ = nullptr;
    Lifeline lifeline_;
};

}  // namespace engine
