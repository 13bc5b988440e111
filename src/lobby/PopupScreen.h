#pragma once

class GameUIHandler;
class GameUIHandlerMulti;
class ModuleSelection;
class TableUIHandler;

/// The screen that a popup is placed on: one of the two tables, or the lobby. At most one field is set.
struct PopupScreen {
    GameUIHandler* gameUIHandler = nullptr;
    GameUIHandlerMulti* gameUIHandlerMulti = nullptr;
    ModuleSelection* moduleSelection = nullptr;

    static PopupScreen OfActiveScene();

    /// Null in the lobby.
    TableUIHandler* Table() const;
    void ShowShop() const;
    void RefreshBalance() const;
};
