/*
 * Polls the device's reachability, from the start or a regained focus until the focus is lost, and
 * raises an event when the answer differs from the one before, so that listeners hear of changes
 * and not of polls.
 */
#include "online/clock/ZDNetwork.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "online/account/PlayFabUserData.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "toolkit/Format.h"

namespace {

constexpr float kPollSeconds = 1;

}  // namespace

void ZDNetwork::OnStart() {
    Object().KeepAcrossLoads();
    OnInternetStateChanged->AddListener(
        this, [](bool reachable) { engine::Log::Info("INTERNET REACHABILITY CHANGED = {}", Format::Bool(reachable)); });
    StartPolling();
}

void ZDNetwork::OnApplicationFocus(bool hasFocus) {
    CancelInvokes();
    if (hasFocus) StartPolling();
}

void ZDNetwork::StartPolling() {
    // The start and a gain of focus both lead here, so a running timer is dropped first; two would
    // double the polling.
    CancelInvokes();
    InvokeRepeating(kPollSeconds, kPollSeconds, {this, &ZDNetwork::CheckReachabilityClassicInvoke});
    CheckReachabilityClassicInvoke();
}

void ZDNetwork::CheckReachabilityClassicInvoke() {
    const bool deleted = ZDPlayfab::PlayFabUserData::AccountDeleted();
    const bool reachable = !deleted && platform::Get<platform::Device>().IsInternetReachable();
    if (reachable == *reachable_) return;

    // Stored before the event, so that a listener who reads InternetReachable already gets the new
    // value.
    reachable_ = reachable;
    OnInternetStateChanged->Raise(reachable);
    if (deleted) CancelInvokes();
}
