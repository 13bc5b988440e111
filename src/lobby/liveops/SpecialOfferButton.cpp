/*
 * Redraws the offer button every frame: hidden while the limited ad's content is active, otherwise
 * shown for as long as the pack is active, with its timer. `OnOpen` also triggers `Show`, without
 * waiting for `Update`.
 */
#include "lobby/liveops/SpecialOfferButton.h"

#include "lobby/ads/UILimitedAdButton.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "lobby/liveops/SpecialOfferOverlay.h"

void SpecialOfferButton::OnEnable() {
    ListenWhileEnabled(*SpecialOfferOverlay::OnOpen, &SpecialOfferButton::Show);
}

void SpecialOfferButton::Show() {
    content->SetActive(LiveOpsPackData::PackIsActive());
}

void SpecialOfferButton::Update() {
    if (limitedAdButton->content->IsActive()) return Hide();
    Show();
    if (content->IsActive()) timer->text = LiveOpsPackData::TimerText();
}

void SpecialOfferButton::ButtonPressed() {
    offerPopup->Show(LiveOpsPackData::CurrentLiveOpsPack());
}
