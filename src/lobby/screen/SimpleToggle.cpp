/*
 * Lights one of a bullet's two objects, and turns a press on an unlit bullet into a page move.
 */
#include "lobby/screen/SimpleToggle.h"

#include "lobby/Popup.h"

void SimpleToggle::toggle(bool on) {
    isOn = on;
    onObject->SetActive(isOn);
    offObject->SetActive(!isOn);
}

void SimpleToggle::TogglePressed() {
    if (isOn) return;
    pageScrollView->MoveToPage(pageID);
    PlayClick();
}
