#pragma once

#include <cstddef>
#include <string>

namespace platform {

/// `bytes` unguessable bytes as lower-case hexadecimal digits, for ids and tokens. The game's seed has no say in them.
std::string SecureRandomHex(std::size_t bytes);

}  // namespace platform
