#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// A digest of all that decides how a picture looks. It is wide enough for equal keys to mean equal pictures.
using ContentKey = std::uint64_t;

template <class... Parts>
ContentKey KeyOf(const Parts&... parts);

template <std::integral Number>
ContentKey KeyPart(Number number) {
    return static_cast<ContentKey>(number);
}
inline ContentKey KeyPart(float number) {
    return std::bit_cast<std::uint32_t>(number);
}
inline ContentKey KeyPart(Vec2 point) {
    return std::bit_cast<ContentKey>(point);
}
inline ContentKey KeyPart(Color color) {
    return KeyOf(Vec2{color.r, color.g}, Vec2{color.b, color.a});
}
inline ContentKey KeyPart(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

template <class... Parts>
ContentKey KeyOf(const Parts&... parts) {
    ContentKey key = 0x9e3779b97f4a7c15;
    for (const ContentKey part : {KeyPart(parts)...}) {
        key = (key ^ part) * 0xbf58476d1ce4e5b9;
        key = (key ^ key >> 32) * 0x94d049bb133111eb;
        key ^= key >> 29;
    }
    return key;
}

}  // namespace engine
