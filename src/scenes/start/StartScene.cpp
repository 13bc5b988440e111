#include "scenes/start/StartScene.h"

#include "scenes/start/ServiceObjects.h"

void BuildStartScene(engine::SceneObject& root) {
    AddServiceObjects(root);
}
