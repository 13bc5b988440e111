#include "scenes/GameScenes.h"

#include "engine/scene/Scenes.h"
#include "scenes/start/StartScene.h"
#include "toolkit/SceneNames.h"

void RegisterGameScenes() {
    engine::Scenes::Register(SceneNames::kStart, BuildStartScene);
    engine::Scenes::Load(SceneNames::kStart);
}
