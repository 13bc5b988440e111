#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <type_traits>

#include "engine/core/Owner.h"

namespace engine {

/// Which function of which object a callback was made from, so that it can be named again. Empty for a lambda.
class CallbackName {
public:
    CallbackName() = default;
    template <class Function>
    CallbackName(const Owner* object, Function function) : object_(object) {
        static_assert(sizeof function <= sizeof function_);
        std::memcpy(function_.data(), &function, sizeof function);
    }

    bool IsEmpty() const { return *this == CallbackName(); }
    bool operator==(const CallbackName&) const = default;

private:
    const Owner* object_ = nullptr;
    std::array<const void*, 2> function_{};
};

/// A function to be called later, and the owner that it belongs to. Calling one that is empty, or whose owner has
/// gone, does nothing. The function may take the arguments or none at all.
///
///     {this, &Shop::OnPurchased}             a member function
///     {this, [this, id] { Grant(id); }}      a lambda, for as long as `this` lives
///     {engine::wholeRun, [done] { ... }}     a lambda that belongs to no object
///     &Clock::Fetch, [] { ... }              a static function, or a lambda that captures nothing
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    Callback(const Owner& owner, Function function)
        : function_(Adapt(std::move(function))), lifeline_(owner.GetLifeline()) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function>) Callback(const Owner* owner, Function function)
        : Callback(*owner, std::move(function)) {}

    template <class Object, class Member>
    requires std::is_member_function_pointer_v<Member> Callback(Object* object, Member member)
        : Callback(*object, std::bind_front(member, object)) {
        name_ = CallbackName(object, member);
    }

    template <class Function>
    requires(std::is_pointer_v<Function> || std::is_empty_v<Function>) &&
        (std::is_invocable_v<Function&, Args...> || std::is_invocable_v<Function&>)Callback(Function function)
        : Callback(*wholeRun, function) {
        if constexpr (std::is_pointer_v<Function>) name_ = CallbackName(nullptr, function);
    }

    explicit operator bool() const { return !lifeline_.expired(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may replace or destroy the callback that holds it.
        const auto function = function_;
        (*function)(std::forward<Args>(args)...);
    }

    /// The same call under the same name, belonging to `owner` instead.
    Callback OwnedBy(const Owner& owner) const {
        Callback copy = *this;
        if (copy) copy.lifeline_ = owner.GetLifeline();
        return copy;
    }

    /// Another function, belonging to the same owner.
    template <class Function>
    Callback WithFunction(Function function) const {
        Callback other;
        other.function_ = Adapt(std::move(function));
        other.lifeline_ = lifeline_;
        return other;
    }

    const CallbackName& Name() const { return name_; }

private:
    using Body = std::function<void(Args...)>;

    template <class Function>
    static std::shared_ptr<Body> Adapt(Function function) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return std::make_shared<Body>(std::move(function));
        } else {
            return std::make_shared<Body>([function = std::move(function)](Args...) mutable { function(); });
        }
    }

    std::shared_ptr<Body> function_;
    Lifeline lifeline_;
    CallbackName name_;
};

}  // namespace engine
