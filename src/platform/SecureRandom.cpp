/*
 * Draws bytes from the operating system's random source and writes them out as hexadecimal text.
 */
#include "platform/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>
#include <vector>

#include <fmt/format.h>

namespace platform {

std::string SecureRandomHex(std::size_t bytes) {
    std::vector<unsigned char> random(bytes);
    if (getrandom(random.data(), bytes, 0) != static_cast<ssize_t>(bytes)) {
        throw std::system_error(errno, std::generic_category(), "The system gave no random bytes");
    }
    // Two digits a byte, zero-padded: the bytes 10 and 255 give "0aff".
    return fmt::format("{:02x}", fmt::join(random, ""));
}

}  // namespace platform
