#pragma once

#include <string>

namespace platform {

enum class PlatformKind { Android, IPhone, MacEditor, WindowsEditor, MacPlayer, Other };

/// The phone itself.
class Device {
public:
    virtual ~Device() = default;

    virtual PlatformKind Kind() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string UniqueIdentifier() const = 0;
    /// Whether there is any route to the internet.
    virtual bool IsInternetReachable() const = 0;

    /// Android's API level; 0 on a phone that has none.
    virtual int ApiLevel() const = 0;
    /// The advertising id that Android's system gives; empty on a phone that has none.
    virtual std::string AdvertisingId() const = 0;

    bool IsEditor() const { return Kind() == PlatformKind::MacEditor || Kind() == PlatformKind::WindowsEditor; }
};

}  // namespace platform
