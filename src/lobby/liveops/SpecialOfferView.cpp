/*
 * Writes the current pack's coins, bonus, price and timer into the labels that the popup and the
 * tile share.
 */
#include "lobby/liveops/SpecialOfferView.h"

#include "lobby/CoinText.h"
#include "lobby/liveops/CoinIconIdSelector.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "lobby/shop/StorePrice.h"
#include "tables/ShowOnly.h"

void SpecialOfferView::ShowTerms(const char* bonusSign) const {
    const float reward = LiveOpsPackData::RewardCoins();
    ShowOnly(coinIcons, CoinIconIdSelector::GetId(reward));
    coinsBaseText->text = CoinText(LiveOpsPackData::BaseCoins());
    // With a sign of "+" and a bonus of 50 the line reads "+50% BONUS".
    bonusText->text = bonusSign + Format::General(LiveOpsPackData::Bonus()) + "% BONUS";
    coinsNewText->text = CoinText(reward);
    // Without a price from the store, the pack's own is shown in dollars.
    priceText1->text = StorePrice(LiveOpsPackData::PackID()).value_or("$" + Format::General(LiveOpsPackData::Price()));
    priceText2->text = priceText1->text;
    ShowTimer();
}

void SpecialOfferView::ShowTimer() const {
    timerText->text = LiveOpsPackData::TimerText();
}
