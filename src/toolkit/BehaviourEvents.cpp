/*
 * Hands each listener to one shared relay component, which Relay makes on first use and finds
 * again through the static reference, so a caller needs no setup before the first add.
 */
#include "toolkit/BehaviourEvents.h"

#include "toolkit/KeptObject.h"

void BehaviourEvents::AddFocusListener(engine::Callback<bool> listener) {
    Relay().ApplicationFocusEvent.AddListener(std::move(listener));
}

void BehaviourEvents::AddPauseListener(engine::Callback<bool> listener) {
    Relay().ApplicationPauseEvent.AddListener(std::move(listener));
}

void BehaviourEvents::AddQuitListener(engine::Callback<> listener) {
    Relay().ApplicationQuitEvent.AddListener(std::move(listener));
}

BehaviourEvents& BehaviourEvents::Relay() {
    if (!*instance) instance = &AddKeptObject<BehaviourEvents>("BehaviourEvents");
    return **instance;
}
