/*
 * Presents the gift that `OwedGift` holds and pays it on claim. `Show` first records the coins as
 * owed, then `ShowUnclaimed` displays the whole owed sum, earlier unclaimed gifts included.
 */
#include "lobby/liveops/CoinGiftPopup.h"

#include "lobby/GotCoinsPopup.h"
#include "lobby/liveops/CoinIconIdSelector.h"
#include "lobby/liveops/OwedGift.h"
#include "services/HapticFeedbackController.h"
#include "tables/ShowOnly.h"
#include "toolkit/Format.h"

void CoinGiftPopup::Show(std::int64_t coins) {
    if (IsShowing()) return;
    OwedGift::Take(coins);
    ShowUnclaimed();
}

void CoinGiftPopup::ShowUnclaimed() {
    constexpr double kCoinsPerDollar = 100;
    engine::Audio::Play(AudioNames::SND_WIN_HAND3_1);
    HapticFeedbackController::Trigger(Haptic::ImpactMedium);
    const double coinAmount = OwedGift::Unclaimed();
    // 250,000 coins are 2,500 game dollars; the picture below is still chosen by coins.
    const double dollarAmount = coinAmount / kCoinsPerDollar;
    coinsText->text = "$" + Format::UpToTwoDecimals(dollarAmount);
    ShowOnly(coinIcons, CoinIconIdSelector::GetId(static_cast<float>(coinAmount)));
    Object().SetActive(true);
}

void CoinGiftPopup::OnClaimButtonPressed() {
    // `Claim` clears the debt as it returns it, so the amount must go straight to `Grant`.
    gotCoinsPopup->Grant(OwedGift::Claim(), ChipsEarnedType::LiveOpsFreeCoins);
    Hide();
    OnClosed->Raise();
}
