/*
 * Forwards Show and Hide to the component that OnStart put into instance.
 */
#include "toolkit/CanvasLoader.h"

void CanvasLoader::Show() {
    if (*instance) instance->SetState(true);
}

void CanvasLoader::Hide() {
    if (*instance) instance->SetState(false);
}

void CanvasLoader::OnStart() {
    Object().KeepAcrossLoads();
    instance = this;
}
