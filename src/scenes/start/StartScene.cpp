#include "scenes/start/StartScene.h"

void BuildStartScene(engine::SceneObject&) {}
