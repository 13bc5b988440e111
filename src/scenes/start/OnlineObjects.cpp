/*
 * Puts the start-up's components into the scene, most of them on a child object of their own, and
 * links StartScript to the login.
 */
#include "scenes/start/OnlineObjects.h"

#include "online/apple/AppleSignInHandler.h"
#include "online/clock/ZDNetwork.h"
#include "online/location/UserLocationHandler.h"
#include "online/startup/StartSceneLogin.h"
#include "online/startup/StartScript.h"
#include "scenes/online/ConsentPopup.h"
#include "scenes/online/MergeDialog.h"

void AddOnlineObjects(engine::SceneObject& root) {
    AddConsentPopup(root);
    AddMergeDialog(root, MergeDialogPlace::Menu);

    root.AddChild("ZDNetwork").Add<ZDNetwork>();
    root.AddChild("UserLocationHandler").Add<UserLocationHandler>();
    root.AddChild("AppleSignInHandler").Add<AppleSignInHandler>();
    root.AddChild("CheckDeviceToken").Add<CheckDeviceToken>();

    // Created before StartScript, which needs its address. The pointer is set only once Add has
    // returned.
    auto& login = root.AddChild("StartSceneLogin").Add<StartSceneLogin>();
    root.AddChild("StartScript").Add<StartScript>().StartScenePlayFabLogin = &login;
}
