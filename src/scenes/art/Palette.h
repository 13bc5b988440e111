#pragma once

#include "engine/core/Color.h"

/// The game's colours.
namespace palette {

inline constexpr auto kGoldLight = engine::Color::Rgb(0xffe9a3);
inline constexpr auto kGold = engine::Color::Rgb(0xf7c857);
inline constexpr auto kGoldDark = engine::Color::Rgb(0xd99a26);
inline constexpr auto kIvory = engine::Color::Rgb(0xfbf6e9);
inline constexpr auto kInk = engine::Color::Rgb(0x16182b);
inline constexpr auto kRed = engine::Color::Rgb(0xc8202f);
inline constexpr auto kGreen = engine::Color::Rgb(0x5fe082);
inline constexpr auto kCyan = engine::Color::Rgb(0x35dcff);
/// Quiet text on a panel.
inline constexpr auto kMist = engine::Color::Rgb(0xa9b6ec);
inline constexpr auto kPanelLight = engine::Color::Rgb(0x1b2456);
inline constexpr auto kPanelDark = engine::Color::Rgb(0x0b102e);
/// Darker than any panel: shadows, wells and the veil behind a popup.
inline constexpr auto kNight = engine::Color::Rgb(0x04061a);

}  // namespace palette
