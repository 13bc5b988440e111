#pragma once

/// The game's four scenes.
struct SceneNames {
    static constexpr const char* kStart = "Start";
    static constexpr const char* kLobby = "GameModeSelection";
    static constexpr const char* kSpinTable = "Game";
    static constexpr const char* kMultiTable = "GameMulti";
};
