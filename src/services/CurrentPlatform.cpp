/*
 * Works out once, when the instance is constructed, which platform name applies. The editor is
 * asked about first, so it wins over the device's kind.
 */
#include "services/CurrentPlatform.h"

#include "engine/core/Log.h"
#include "platform/Device.h"
#include "platform/Services.h"

namespace {

const char* Detect(const platform::Device& device) {
    if (device.IsEditor()) return CurrentPlatform::EDITOR;
    if (device.Kind() == platform::PlatformKind::IPhone) return CurrentPlatform::IOS;
    if (device.Kind() == platform::PlatformKind::Android) {
        // Both are Android devices; only the model name tells them apart.
        return device.Model().find("Amazon") != std::string::npos ? CurrentPlatform::FIREOS : CurrentPlatform::ANDROID;
    }
    // An unknown device is logged and then treated like the editor.
    engine::Log::Warning("Unsupported platform: {}", device.Model());
    return CurrentPlatform::EDITOR;
}

}  // namespace

engine::Static<CurrentPlatform> CurrentPlatform::instance;

CurrentPlatform::CurrentPlatform() : platform(Detect(platform::Get<platform::Device>())) {}
