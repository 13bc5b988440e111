#include "app/Phone.h"

#include "platform/Services.h"

Phone::Phone(const LaunchOptions& options) : database(options.profile / "device.db"), device(options.device, database) {
    device.online = !options.offline;

    platform::Provide<platform::Device>(device);
}
