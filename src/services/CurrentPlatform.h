#pragma once

#include <string>

#include "engine/core/Static.h"

/// The name of the platform that this run is on, detected at first use. It keys every per-platform table.
class CurrentPlatform {
public:
    static constexpr const char* EDITOR = "Editor";
    static constexpr const char* IOS = "iOS";
    static constexpr const char* ANDROID = "Android";
    static constexpr const char* FIREOS = "FireOS";

    static engine::Static<CurrentPlatform> instance;

    std::string platform;

    CurrentPlatform();

    /// `CurrentPlatform::Is(CurrentPlatform::FIREOS)`
    static bool Is(const char* name) { return instance->platform == name; }

    void SetPlatformToAmazon() { platform = FIREOS; }
};

/// A table with one entry for each platform.
template <class T>
struct PerPlatform {
    T iOS;
    T android;
    T fireOS;
    T editor = iOS;

    const T& Current() const {
        if (CurrentPlatform::Is(CurrentPlatform::IOS)) return iOS;
        if (CurrentPlatform::Is(CurrentPlatform::ANDROID)) return android;
        return CurrentPlatform::Is(CurrentPlatform::FIREOS) ? fireOS : editor;
    }
};
