#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// Returns every `Static` to its unused state, the latest first. The engine calls it as the last step of a run.
void ResetStatics();

class StaticBase {
protected:
    ~StaticBase() = default;
    void MarkUsed();

private:
    friend void ResetStatics();
    virtual void Reset() = 0;
};

/// A static variable that lives for one run of the game: made on first use, and gone when the run ends,
/// so that the game can start afresh in the same process.
template <class T>
class Static final : StaticBase {
public:
    Static() : make_([] { return std::make_unique<T>(); }) {}
    explicit Static(const T& initial) : make_([initial] { return std::make_unique<T>(initial); }) {}
    Static(const Static&) = delete;

    T& operator*() {
        if (!value_) {
            value_ = make_();
            MarkUsed();
        }
        return *value_;
    }
    operator T&() { return **this; }

    /// Reaches through to the target where `T` is itself a pointer or a `Ref`.
    decltype(auto) operator->() {
        if constexpr (std::is_pointer_v<T> || requires { typename T::Target; }) {
            return **this;
        } else {
            return &**this;
        }
    }

    template <class U>
    Static& operator=(U&& value) {
        **this = std::forward<U>(value);
        return *this;
    }
    Static& operator=(Static& other) { return *this = *other; }

private:
    void Reset() override { value_.reset(); }

    std::function<std::unique_ptr<T>()> make_;
    std::unique_ptr<T> value_;
};

}  // namespace engine
