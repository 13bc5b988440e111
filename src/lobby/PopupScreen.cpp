/*
 * Finds the controller that the active scene holds, and passes shop and balance requests on to it.
 * A table takes precedence over the lobby, and if neither is found, both requests do nothing.
 */
#include "lobby/PopupScreen.h"

#include "engine/scene/Scenes.h"
#include "lobby/screen/ModuleSelection.h"
#include "tables/multi/GameUIHandlerMulti.h"
#include "tables/spin/GameUIHandler.h"

namespace {

// Gives null for a missing object as well as for a missing component, which is how the one
// `GameCore` object can be asked for either table's controller.
template <class Controller>
Controller* FindOn(std::string_view objectName) {
    const engine::SceneObject* object = engine::Scenes::Find(objectName);
    return object ? object->Get<Controller>() : nullptr;
}

}  // namespace

PopupScreen PopupScreen::OfActiveScene() {
    return {FindOn<GameUIHandler>("GameCore"), FindOn<GameUIHandlerMulti>("GameCore"),
            FindOn<ModuleSelection>("ModuleSelection")};
}

TableUIHandler* PopupScreen::Table() const {
    if (gameUIHandler) return gameUIHandler;
    return gameUIHandlerMulti;
}

void PopupScreen::ShowShop() const {
    if (Table()) {
        Table()->ShowShop();
    } else if (moduleSelection) {
        moduleSelection->ShowShop();
    }
}

void PopupScreen::RefreshBalance() const {
    if (Table()) {
        Table()->CashReceived();
    } else if (moduleSelection) {
        moduleSelection->CoinsPurchased();
    }
}
