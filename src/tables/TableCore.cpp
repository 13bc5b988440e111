/*
 * Runs the part of a hand that tables share: checking and charging the stake, building and dealing
 * the decks, holding, drawing, paying and counting. These are steps for a concrete table to call
 * in order, with the decks, hands and hold flags as their shared state. The balance check and
 * debug picker belong before the charge, the holds must be locked before cards are replaced, and
 * the win is paid before the draw is finished, since the finish shows the stored totals.
 */
#include "tables/TableCore.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Settings.h"
#include "online/consent/PrivacyHandler.h"
#include "rules/PayLookup.h"
#include "rules/Shuffle.h"
#include "services/HapticFeedbackController.h"
#include "services/ORV.h"
#include "services/ads/AdBreak.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/DebugDrawOverlay.h"
#include "tables/TableUIHandler.h"
#include "tables/cards/HandView.h"
#include "tables/credit/SetBetOverlay.h"
#include "tables/paytable/GamePaytable.h"
#include "toolkit/AudioNames.h"

namespace {

using engine::Settings;
using HandType = HandCombinations::Type;
using UIState = TableUIHandler::UIState;

constexpr float kRateUsDelay = 1;
constexpr int kHandsBeforeRateUs = 40;
constexpr int kHandsBetweenRateUs = 50;
constexpr int kHandsBeforeConsent = 250;

}  // namespace

TableCore::TableCore(const Kind& kind, std::unique_ptr<Paytables> paytables)
    : kind_(kind), paytables_(std::move(paytables)) {}

void TableCore::OnCreate() {
    TableChoice::gameMode = kind_.mode;
    TableSettings::StoreDefaults(kind_.mode);
    if (GlobalsAccessor::Coins() == 0) GlobalsAccessor::AddCoinsWithEvent(0, ChipsEarnedType::Install);

    paytables_->Int();
    gameUIHandler_ = &Object().Require<TableUIHandler>();
    debugDrawOverlay->Hide();
}

// The stored bet is loaded first because the paytable is set up with it. The listener refreshes
// the credit value each time the bet overlay closes.
void TableCore::LoadGame() {
    kind_.currentBet = TableSettings::BetPerHand();
    currPaytable_ = paytables_->paytablesDictionary.at(TableChoice::variant);
    UpdateBetAmount();
    SetBetOverlay::OnSelectionClose->AddListener(this, &TableCore::UpdateBetAmount);
    gamePaytable->Init(currPaytable_, CurrentBet());
}

void TableCore::OpenTable() {
    gameUIHandler_->SetUIState(UIState::BeforeDeal);
    ApplyInterstitialRule();
}

// The first ad ignores the enabled flag. Later ones use it up, and `CheckBalance` sets it again,
// so reopening a table without trying to deal brings no second ad.
void TableCore::ApplyInterstitialRule() {
    if (!AdBreak::IsInterstitialDue()) return;
    if (GlobalsAccessor::FirstInterstitial()) {
        GlobalsAccessor::SetFirstInterstitial(false);
        ShowInterstitialAd();
    } else if (GlobalsAccessor::InterstitialsEnabled()) {
        GlobalsAccessor::SetInterstitialsEnabled(false);
        ShowInterstitialAd();
    }
}

void TableCore::ShowInterstitialAd() {
    ORV::ads().ShowInterstitialAd();
    AdBreak::MuteMusic();
    // The handler is static and needs no table, so the music can return even if this one is gone.
    // It removes itself when the ad closes.
    ORV::ads().OnInterstitialAdClosedEvent.AddListener(&OnInterstitialAdClosed);
}

void TableCore::OnInterstitialAdClosed() {
    AdBreak::RestoreMusic();
    ORV::ads().OnInterstitialAdClosedEvent.RemoveListener(&OnInterstitialAdClosed);
}

void TableCore::BetIncreased() {
    // Wraps around: with a maximum of 5, a bet of 4 becomes 5 and a bet of 5 becomes 1. Decreasing
    // stops at 1 instead.
    SetBet(CurrentBet() % maxBet + 1);
}

void TableCore::BetDecreased() {
    SetBet(std::max(CurrentBet() - 1, 1));
}

void TableCore::SetBet(int value) {
    kind_.currentBet = value;
    gamePaytable->UpdateBet(value);
    gameUIHandler_->BetChanged(value);
    Settings::SetInt(SavedPrefKeys::SELECTED_BET, value);
}

void TableCore::UpdateBetAmount() {
    coinsPerBet_ = TableSettings::CreditValue();
}

void TableCore::PlayChangeHands() const {
    engine::Audio::Play(fmt::format("{}{}", AudioNames::SND_CHANGE_HANDS, *kind_.handQuantity));
    HapticFeedbackController::Trigger(Haptic::SelectionChange);
}

// At 25 coins per credit, a bet of 5 and 3 hands played, a deal costs 375 coins.
double TableCore::Cost() const {
    return coinsPerBet_ * CurrentBet() * *kind_.played;
}

bool TableCore::CheckBalance() {
    // Even a deal that is refused counts towards the next interstitial.
    GlobalsAccessor::SetInterstitialsEnabled(true);
    // A balance equal to the cost is enough. Removing coins does not check this, so the test has
    // to precede `ChargeForDeal`.
    if (GlobalsAccessor::Coins() >= Cost()) return true;
    gameUIHandler_->ShowNotEnoughCredits();
    return false;
}

// False means that the deal waits for the picker. The flag set here lets the second `Deal` call,
// made by `DebugDeal`, pass without opening the picker again; `FinishDraw` clears it.
bool TableCore::PassDebugPicker() {
    if (isDebugDeal_ || Settings::GetInt(SavedPrefKeys::OPTIONS_DEBUG_DEAL_ENABLED) != 1) return true;
    isDebugDeal_ = true;
    debugDrawOverlay->Show(VariantDeck());
    return false;
}

void TableCore::DebugDeal(const Hand& hand) {
    debugHandIds_ = hand;
    debugHand_ = true;
    Deal();
}

void TableCore::ChargeForDeal() {
    isBigWin_ = false;
    // Wins are paid at this value, so a credit value changed during the hand affects only the next
    // deal.
    chargedCoinsPerBet_ = coinsPerBet_;
    ReduceCoins(Cost());
    gameUIHandler_->SetUIState(UIState::DuringDeal);
    // Speeds count from 1, the array from 0.
    currentGameSpeed_ = kind_.gameSpeeds[Speed() - 1];
}

void TableCore::DealFromFreshDecks() {
    decks_.assign(kind_.handQuantity, VariantDeck());
    hands_.assign(kind_.handQuantity, Hand{});
    ShuffleDecks();
    // Stacking must follow the shuffle. Each card goes on top of the last, so the reversed order
    // leaves the first picked card uppermost. The exchange makes the picked hand serve one deal
    // only.
    if (std::exchange(debugHand_, false)) {
        for (int card : debugHandIds_ | std::views::reverse) PutCardOnTopOfDeck(card, kEveryDeck);
    }
    DealCards();
}

void TableCore::FinishDeal() {
    offerwallHander();
    gameUIHandler_->SetUIState(UIState::AfterDeal);
}

void TableCore::SelectCardToHold(int column) {
    // Starts at 1 because hand 0 is the main hand, where the player makes the choice.
    for (int hand = 1; hand < std::ssize(hands_); ++hand) OtherHand(hand).cards[column]->Hold(hands_[hand][column]);
    engine::Audio::Play(kind_.holdSound);
}

void TableCore::DeselectCardToHold(int column) {
    for (int hand = 1; hand < std::ssize(hands_); ++hand) OtherHand(hand).cards[column]->Unhold();
    engine::Audio::Play(kind_.releaseSound);
}

// Copies the holds out of the views and freezes them. Holding columns 0 and 3 stores 1, 0, 0, 1, 0
// and returns 2.
int TableCore::LockHolds() {
    gameUIHandler_->SetUIState(UIState::DuringDraw);
    for (int column = 0; column < cards::kHandSize; ++column) {
        MainCardView& card = *MainHand().cards[column];
        card.isHoldable = false;
        playerCardsHolded_[column] = card.isHolded ? 1 : 0;
    }
    return static_cast<int>(std::ranges::count(playerCardsHolded_, 1));
}

// Relies on the flags that `LockHolds` stored; held columns keep their dealt card.
void TableCore::ReplaceUnheldCards(int hand, int deckID) {
    for (int column = 0; column < cards::kHandSize; ++column) {
        if (!playerCardsHolded_[column]) hands_[hand][column] = DrawTopCardFromDeck(deckID);
    }
}

// With `winChash` false, only the main hand shows its result and nothing is paid. With true, every
// hand is reported and the sum is paid once.
void TableCore::CheckCombinations(bool winChash) {
    double credits = 0;
    for (int hand = 0; hand < std::ssize(hands_); ++hand) {
        const HandType type = handDetector.DetectHand(hands_[hand], TableChoice::variant);
        credits += GetCreditAmountForCombination(type, CurrentBet());
        if (winChash || hand == 0) Report(hand, type);
    }
    if (winChash) PayWin(credits, kind_.handQuantity);
}

void TableCore::Report(int hand, HandType type) const {
    HandViewBase& view = hand == 0 ? static_cast<HandViewBase&>(MainHand()) : OtherHand(hand);
    view.SetHandResult(GetNameForCombination(type), GetCreditAmountForCombination(type, CurrentBet()),
                       GetColorIDForCombination(type));
}

void TableCore::PayWin(double credits, int bets) {
    wonCreditsTotal_ = credits;
    wonCoinsTotal_ = credits * chargedCoinsPerBet_;
    // The win must exceed the whole stake: with a bet of 5 on 3 hands, 15 credits are not a big
    // win, but 16 are.
    isBigWin_ = credits > CurrentBet() * bets;
    AddCoins(wonCoinsTotal_);
}

void TableCore::FinishDraw() {
    // The routine looks at the hand count and `isBigWin_` only after its delay, so this hand is
    // already counted. A new deal charged within that second clears the flag and with it the
    // rating prompt.
    StartRoutine(CheckRateUs(kRateUsDelay));
    if (wonCreditsTotal_ != 0) {
        gameUIHandler_->Win(wonCreditsTotal_, wonCoinsTotal_, isBigWin_);
    } else {
        engine::Audio::Play(AudioNames::SND_LOSE);
        // The offerwall pays during a hand without telling the table.
        gameUIHandler_->CashReceived();
    }
    kind_.afterDraw->Raise();
    gameUIHandler_->SetUIState(UIState::AfterDraw);
    gameUIHandler_->SetUIState(UIState::BeforeDeal);

    CountUp(SavedPrefKeys::HANDS_PLAYED);
    if (const int hands = Settings::GetInt(SavedPrefKeys::HANDS_UNTIL_RATE_US); hands > 0) {
        Settings::SetInt(SavedPrefKeys::HANDS_UNTIL_RATE_US, hands - 1);
    }
    kind_.logHandsPlayed();
    isDebugDeal_ = false;
    ORV::ads().CheckIfInterstitialNeedsReload();
}

int TableCore::CountUp(const char* key) {
    // A negative count restarts at 1, and the largest integer stays where it is instead of
    // overflowing.
    const int count = std::clamp(Settings::GetInt(key), 0, std::numeric_limits<int>::max() - 1) + 1;
    Settings::SetInt(key, count);
    return count;
}

engine::Routine TableCore::CheckRateUs(float delay) {
    co_await engine::Seconds(delay);
    const int played = GlobalsAccessor::HandsPlayed();
    // The rating prompt needs 40 hands, a big win and a countdown that has run out; showing it
    // restarts the countdown at 50. Consent is considered only when the prompt is not shown, so
    // the two never open together here.
    if (played >= kHandsBeforeRateUs && isBigWin_ && Settings::GetInt(SavedPrefKeys::HANDS_UNTIL_RATE_US) <= 0) {
        Settings::SetInt(SavedPrefKeys::HANDS_UNTIL_RATE_US, kHandsBetweenRateUs);
        gameUIHandler_->ShowRateUs();
    } else if (played >= kHandsBeforeConsent && GlobalsAccessor::UserWithinEU() &&
               PrivacyHandler::GetSavedUserConsentState() == PrivacyHandler::UserConsentStates::NotAsked) {
        PrivacyHandler::ShowGDPRPopup(false, false);
    }
    Settings::SetInt(SavedPrefKeys::DEBUG_SHOW_STARTER_DEAL, 0);
    Settings::SetInt(SavedPrefKeys::DEBUG_SHOW_EXPERT_DEAL, 0);
}

void TableCore::AddCoins(double amount) {
    GlobalsAccessor::AddCoinsWithEvent(amount, ChipsEarnedType::Gameplay);
}

void TableCore::ReduceCoins(double amount) {
    GlobalsAccessor::RemoveCoinsWithEvent(amount, ChipsSpentType::Gameplay);
    // The UI is told after the balance has changed.
    gameUIHandler_->CoinsReduced();
}

void TableCore::ShuffleDecks() {
    for (Deck& deck : decks_) ShuffleDeck(deck, engine::Random::Range);
}

// Every hand starts with the same five cards. Taking them out of the other decks keeps a hand from
// drawing a card it already has; a deck of 52 is left with 47.
void TableCore::DealCards() {
    for (int& card : hands_[0]) card = DrawTopCardFromDeck(0);
    for (int hand = 1; hand < std::ssize(hands_); ++hand) {
        hands_[hand] = hands_[0];
        for (int card : hands_[0]) RemoveCardFromDeck(card, hand);
    }
}

void TableCore::PutCardOnTopOfDeck(int card, int deckID) {
    for (int id = 0; id < std::ssize(decks_); ++id) {
        if (deckID != kEveryDeck && deckID != id) continue;
        // Removed before it is inserted, so that the card is not in the deck twice.
        RemoveCardFromDeck(card, id);
        decks_[id].insert(decks_[id].begin(), card);
    }
}

int TableCore::DrawTopCardFromDeck(int deckID) {
    Deck& deck = decks_.at(deckID);
    // The top is index 0. An empty deck throws here.
    const int card = deck.at(0);
    deck.erase(deck.begin());
    return card;
}

// A card that is not in the deck leaves it unchanged.
void TableCore::RemoveCardFromDeck(int card, int deckID) {
    Deck& deck = decks_.at(deckID);
    if (const auto found = std::ranges::find(deck, card); found != deck.end()) deck.erase(found);
}

void TableCore::PrintDeck(const Deck& deck) {
    std::string codes;
    for (int card : deck) codes += fmt::format("{}, ", card);
    engine::Log::Info("{}", codes);
}

// Gives a reference to the dictionary's own deck; dealing works on copies, so the original keeps
// its cards and order.
const Deck& TableCore::VariantDeck() const {
    return paytables_->deckDictionary.at(TableChoice::variant);
}

const std::string& TableCore::Title() const {
    return paytables_->namesDictionary.at(TableChoice::variant);
}

std::string TableCore::GetNameForCombination(HandType type) const {
    return PayLookup(currPaytable_).DisplayName(type);
}

std::string TableCore::GetUpperCaseNameForCombination(HandType type) const {
    return PayLookup(currPaytable_).UpperCaseName(type);
}

int TableCore::GetCreditAmountForCombination(HandType type, int bet) const {
    return PayLookup(currPaytable_).Credits(type, bet);
}

int TableCore::GetColorIDForCombination(HandType type) const {
    return PayLookup(currPaytable_).Position(type);
}

// A tie counts as highest, because only a row that pays strictly more rules the type out.
bool TableCore::IsHighestCreditAmountForBet(HandType type, int bet) const {
    const int credits = GetCreditAmountForCombination(type, bet);
    return std::ranges::none_of(currPaytable_, [&](const PaytableRow& row) { return row.Pay(bet) > credits; });
}
