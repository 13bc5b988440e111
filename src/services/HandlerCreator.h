#pragma once

#include <functional>
#include <memory>

/// The factory that a manager's per-platform table of handlers holds.
class HandlerCreator {
public:
    template <class Interface>
    using Factory = std::function<std::unique_ptr<Interface>()>;

    template <class T>
    static std::unique_ptr<T> Create() {
        return std::make_unique<T>();
    }
};
