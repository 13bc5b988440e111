/*
 * Polls every 0.1 seconds until there is a login, then sends one request for coins and one for an
 * offer, and stops polling. An answer waits until the mode chooser is closed, an offer also for
 * the store, before its popup opens. The static flags record what has been sent and answered; a
 * focus gain resets the sent ones and starts another cycle. Each kind has its own owner for its
 * wait, so a newer answer cancels the older one's.
 */
#include "lobby/liveops/GrabEventHandler.h"

#include "engine/core/Log.h"
#include "lobby/liveops/CoinGiftPopup.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "lobby/liveops/OwedGift.h"
#include "lobby/liveops/SpecialOfferOverlay.h"
#include "lobby/screen/GameModeSelection.h"
#include "lobby/shop/StorePrice.h"
#include "online/clock/ZDTime.h"
#include "services/ORV.h"
#include "toolkit/StringExtension.h"

using engine::Log;

namespace {

constexpr float kPollInterval = 0.1f;

// Runs `show` now if the chooser is closed, otherwise a single time at the next mode selection.
void OnceTheChooserIsClosed(const engine::Callback<>& show) {
    if (*GameModeSelection::IsClosed) return show();
    EngineEventExtension::AddSingleCallListener(GameModeSelection::OnGameModeSelected, show);
}

}  // namespace

bool GrabEventHandler::IsWaitingToGrab() {
    return Backend().IsClientLoggedIn() && !*dataReceivedOffer && !*dataReceivedCoins;
}

void GrabEventHandler::OnStart() {
    // A gift taken earlier is already in the device's settings, so presenting it needs neither a
    // login nor a request.
    if (giftedCoinsPopup && OwedGift::Unclaimed() > 0) {
        OnceTheChooserIsClosed({giftedCoinsPopup, &CoinGiftPopup::ShowUnclaimed});
    }
    StartPolling();
}

void GrabEventHandler::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) return;
    grabbedOfferEvent = false;
    grabbedCoinsEvent = false;
    StartPolling();
}

void GrabEventHandler::StartPolling() {
    CancelInvokes();
    InvokeRepeating(0, kPollInterval, {this, &GrabEventHandler::CheckGrabEvents});
}

void GrabEventHandler::CheckGrabEvents() {
    if (Backend().IsClientLoggedIn() && !*grabbedOfferEvent && !*grabbedCoinsEvent) {
        // Coins are read through `OwedGift`, which holds back a gift that was already taken; the
        // offer is read straight from its key.
        OwedGift::Look({this, &GrabEventHandler::OnCoinsAnswer}, {this, &GrabEventHandler::OnCoinsError});
        grabbedCoinsEvent = true;
        GrabPlayfabEvent::GrabEventSpecialOffer({this, &GrabEventHandler::OnOfferAnswer},
                                                {this, &GrabEventHandler::OnOfferError});
        grabbedOfferEvent = true;
    }
    if (*grabbedOfferEvent && *grabbedCoinsEvent) CancelInvokes();
}

void GrabEventHandler::OnCoinsAnswer(const std::string& coins) {
    // Done even when this answer is empty, so that an earlier answer still waiting for the chooser
    // is not shown afterwards.
    coinsWait_.Disown();
    if (coins.empty() || !giftedCoinsPopup) {
        OnCoinsDataReceived->Raise(false);
    } else {
        Log::Info("GRABEVENT : FREE COINS = {}", coins);
        OnceTheChooserIsClosed({coinsWait_, [this, coins] { ShowCoinsPopup(coins); }});
    }
    dataReceivedCoins = true;
}

void GrabEventHandler::OnCoinsError() {
    dataReceivedCoins = true;
    OnCoinsDataReceived->Raise(false);
    Log::Info("GRABEVENT FREE COINS ERROR");
}

void GrabEventHandler::ShowCoinsPopup(const std::string& coins) {
    const auto amount = StringExtension::TryInt64(coins);
    // Returning before `Show` leaves the gift's key on the backend, since only taking a gift leads
    // to its deletion.
    if (!amount || *amount < 0) return Log::Error("The gift is malformed, and is not shown: {}", coins);
    giftedCoinsPopup->Show(*amount);
    OnCoinsDataReceived->Raise(true);
}

void GrabEventHandler::OnOfferAnswer(const std::string& offer) {
    offerWait_.Disown();
    if (offer.empty() || !offerPopup) return OnOfferDataReceived->Raise(false);

    Log::Info("GRABEVENT : SPECIAL OFFER = {}", offer);
    if (ORV::purchase().isReady) {
        ShowOfferAfterInit(offer);
    } else {
        // The wait for the store and the later one for the chooser share an owner, so a newer
        // answer cancels whichever is pending.
        EngineEventExtension::AddSingleCallListener(ORV::purchase().OnInitialisedEvent,
                                                    {offerWait_, [this, offer] { ShowOfferAfterInit(offer); }});
    }
    // Raised as soon as a text has arrived, before it is parsed, so true does not promise that a
    // popup will open.
    OnOfferDataReceived->Raise(true);
    dataReceivedOffer = true;
}

void GrabEventHandler::OnOfferError() {
    OnOfferDataReceived->Raise(false);
    dataReceivedOffer = true;
    Log::Info("GRABEVENT : NO SPECIAL OFFER");
}

void GrabEventHandler::ShowOfferAfterInit(const std::string& offer) {
    OnceTheChooserIsClosed({offerWait_, [this, offer] { ShowOfferPopup(offer); }});
}

void GrabEventHandler::ShowOfferPopup(const std::string& offer) {
    if (!offerPopup) return;
    // Deletion is requested before the text is checked, so that a malformed offer is not found
    // again at every focus gain.
    GrabPlayfabEvent::DeleteGrabEventSpecialOffer();
    // An offer that cannot be sold must not take the place of one that is running.
    const auto terms = LiveOpsPackData::Parse(offer);
    // The store can vouch for the product only once it is ready; until then the text alone
    // decides.
    if (!terms || (ORV::purchase().isReady && !StorePrice(terms->packID))) {
        return Log::Error("The special offer is malformed, and is not shown: {}", offer);
    }
    // Text and start must be stored before `Show`, which takes the terms and the timer from these
    // settings.
    LiveOpsPackData::SetCurrentLiveOpsPack(offer);
    LiveOpsPackData::SetCurrentPackStartTime(ZDTime::Now());
    offerPopup->Show(offer);
}
