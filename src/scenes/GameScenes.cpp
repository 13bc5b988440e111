/*
 * Maps scene names to their builder functions, then loads the start scene. The registrations come
 * first, so the loaded name already has its builder.
 */
#include "scenes/GameScenes.h"

#include "engine/scene/Scenes.h"
#include "scenes/lobby/LobbyScene.h"
#include "scenes/start/StartScene.h"
#include "scenes/tables/TableScenes.h"
#include "toolkit/SceneNames.h"

void RegisterGameScenes() {
    engine::Scenes::Register(SceneNames::kStart, BuildStartScene);
    engine::Scenes::Register(SceneNames::kLobby, BuildLobbyScene);
    engine::Scenes::Register(SceneNames::kSpinTable, BuildSpinTableScene);
    engine::Scenes::Register(SceneNames::kMultiTable, BuildMultiTableScene);
    engine::Scenes::Load(SceneNames::kStart);
}
