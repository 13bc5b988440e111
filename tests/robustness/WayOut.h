#pragma once

#include <functional>
#include <string>

/// A player gets from anywhere to the lobby in at most this many steps.
inline constexpr int kMostStepsToLobby = 60;
/// The lobby's own, and within reach only while nothing covers it.
inline constexpr const char* kLobbyButton = "GetCoinsButton";

/// The script of one step towards the lobby: a tap that answers a question or ends a hand, or else the back key.
inline std::string StepToLobby(const std::function<bool(const char* button)>& canTap) {
    for (const char* button : {"UseLocalSaveButton", "UseNewGameButton", "ClaimButton", "LaterButton",
                               "DontAllowButton", "DrawButton", "SpinPokerButton"}) {
        if (canTap(button)) return std::string("tap ") + button + "\n wait 0.5";
    }
    return "back\n wait 0.5";
}
