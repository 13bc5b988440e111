/*
 * Assembles the start scene from its builders in a fixed order, with the service objects ahead of
 * the online ones.
 */
#include "scenes/start/StartScene.h"

#include "scenes/popups/SharedPopups.h"
#include "scenes/start/OnlineObjects.h"
#include "scenes/start/ServiceObjects.h"
#include "scenes/start/StartScreen.h"
#include "scenes/start/TestSheets.h"

void BuildStartScene(engine::SceneObject& root) {
    AddTestSheets(root);
    AddActivityIndicator(root);
    AddStartScreen(root);
    AddPurchaseFeedback(AddServiceObjects(root));
    AddOnlineObjects(root);
}
