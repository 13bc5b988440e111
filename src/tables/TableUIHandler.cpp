/*
 * Turns the phase of a hand into what the player can see and press, and passes presses on to the
 * core beside it. The core drives the phase through SetUIState and reports figures back through
 * BetChanged, HandsChanged, CoinsReduced and Win, so this class decides nothing about a hand
 * itself. The balance lives in the globals and the counters only display it, which is why a
 * count-up can be cut short at any moment without losing coins. OnCreate must find the core first,
 * and InitScreen must supply the paytable and the figures before the screen is used.
 */
#include "tables/TableUIHandler.h"

#include <algorithm>
#include <array>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Button.h"
#include "online/save/PlayFabDataSync.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/NotEnoughCreditsPopup.h"
#include "tables/ShowOnly.h"
#include "tables/TableCore.h"
#include "tables/credit/SetBetOverlay.h"
#include "tables/paytable/PaytableOverlay.h"
#include "tables/widgets/Counters.h"
#include "tables/widgets/UIMachineButton.h"
#include "tables/widgets/UIMessage.h"
#include "toolkit/AudioNames.h"
#include "toolkit/SceneNames.h"

namespace {

using engine::Settings;

constexpr float kFirstMarqueeDelay = 2;
constexpr float kMarqueeDelayAfterHand = 3;

}  // namespace

void TableUIHandler::OnCreate() {
    gameCore_ = &Object().Require<TableCore>();
    // Opening the shop once has it wake a store that is not ready, before the player wants it.
    ShowShop();
    // The popups are hidden here so that the table starts uncovered; one left open would also
    // block the back key through IsCovered.
    shopPopup.Hide();
    notEnoughCreditsPopup->Hide();
    collectFreeCoinsPopup.Hide();
    optionsPopup.Hide();
    rateUsPopup.Hide();
    // The overlay stays active until InitScreen has filled it and hidden it again.
    paytableOverlay->Object().SetActive(true);
    // This needs the core found above, because a change of theme also reaches the card backs.
    UpdateBackgroundColor();
}

void TableUIHandler::OnEnable() {
    // A table that is not connected to the lobby has no purchase event, so the pointer is tested
    // before use.
    if (onBucketPurchased) ListenWhileEnabled(*onBucketPurchased, &TableUIHandler::CashReceived);
    ListenWhileEnabled(*ZDPlayfab::PlayFabDataSync::OnLoadedDataFromCloud, &TableUIHandler::CloudSaveLoaded);
}

// The stake stays as the player sees it; the balance and the speed are read from the settings at every use.
void TableUIHandler::CloudSaveLoaded() {
    CashReceived();
    SetGameSpeedIndicators();
}

void TableUIHandler::OnStart() {
    bubblePopup->SetActive(Settings::GetInt(SavedPrefKeys::HAS_SEEN_BUBBLEPOPUP) == 0);
}

// Keeps the bet and the number of lines or hands as copies, so that a later change of either one
// can redraw the total stake without asking the core for the other.
void TableUIHandler::InitScreen(const std::string& gameModeName, int bet, int played, const PaytableRows& paytable,
                                int betMaxCredits) {
    gameModeNameText->text = gameModeName;
    currentBet_ = bet;
    currentHands_ = played;
    ShowBet();

    creditCoinCounter->Init(GlobalsAccessor::Coins());
    winCoinCounter->Init(0, /*withSeparators=*/true, /*asCurrency=*/false, /*emptyAtZero=*/true);
    UpdateBetButtonIcon();
    SetBetOverlay::OnSelectionClose->AddListener(this, &TableUIHandler::UpdateBetButtonIcon);

    uiMessage->Init(gameModeName, betMaxCredits);
    uiMessage->Hide();
    RestartMarquee(kFirstMarqueeDelay);

    paytableOverlay->Init(paytable, gameModeName);
    paytableOverlay->Hide();
    SetGameSpeedIndicators();
}

// Usability and visibility are set apart. After a draw the deal button is already back in place of
// the draw button, but it cannot be pressed until the state returns to BeforeDeal.
void TableUIHandler::SetUIState(UIState state) {
    currentUIState_ = state;
    const bool isBetweenHands = state == UIState::BeforeDeal || state == UIState::AfterDraw;

    for (UIMachineButton* button :
         {buttonSeePays, buttonMoreGames, buttonSpeed, buttonSelectHands, buttonBetPerHand, buttonBetMax, buttonDeal}) {
        button->SetUsable(state == UIState::BeforeDeal);
    }
    buttonDraw->SetUsable(state == UIState::AfterDeal || state == UIState::AfterDraw);
    creditIndicator->Object().Require<engine::Button>().SetInteractable(isBetweenHands);

    // While cards are moving, the last win and the message go away and the two main buttons keep
    // their visibility. Stopping the routine matters as well as hiding, since a message still
    // waiting would otherwise appear in the middle of the hand.
    if (IsUnderWay(state)) {
        winCoinCounter->StopTicker();
        winCoinCounter->SetCoins(0);
        showMessage_.Stop();
        uiMessage->Hide();
    } else {
        buttonDeal->Object().SetActive(isBetweenHands);
        buttonDraw->Object().SetActive(!isBetweenHands);
    }
    if (state == UIState::AfterDraw) RestartMarquee(kMarqueeDelayAfterHand);
}

void TableUIHandler::RestartMarquee(float delay) {
    // Without this stop, an earlier wait would go on and show the message before the new delay is
    // over.
    showMessage_.Stop();
    showMessage_ = StartRoutine(ShowMessageWithDelay(delay));
}

engine::Routine TableUIHandler::ShowMessageWithDelay(float delay) {
    co_await engine::Seconds(delay);
    uiMessage->Show();
}

void TableUIHandler::BetChanged(int bet) {
    currentBet_ = bet;
    ShowBet();
}

void TableUIHandler::HandsChanged(int hands) {
    currentHands_ = hands;
    ShowBet();
}

void TableUIHandler::ShowBet() {
    betPerHandText->text = std::to_string(currentBet_);
    handsText->text = std::to_string(currentHands_);
    // The stake is in credits, not coins: 20 lines at a bet of 5 show 100.
    betText->text = std::to_string(currentHands_ * currentBet_);
}

// Starts both count-ups for a win that has been paid already. With a balance of 1000 that includes
// a win of 50 coins, the balance counter is put back to 950 and climbs to 1000.
void TableUIHandler::Win(double credits, double coins, bool winIsHigherBet) {
    const int bet = TableSettings::BetPerHand();
    winCoinCounter->updateStep = bet;
    winCoinCounter->AddCoins(credits, true, winIsHigherBet);

    // Counting from the balance less the win ends on the balance, whatever else has arrived since the deal.
    creditCoinCounter->SetCoins(GlobalsAccessor::Coins() - coins);
    // At a bet of 3 and 5 coins a credit, this counter moves by 15 while the win counter moves by
    // 3. The cast drops a fraction, but the settings keep both factors at 1 or more, so the step
    // cannot become 0, and their upper bounds keep the product within an int.
    creditCoinCounter->updateStep = bet * static_cast<int>(TableSettings::CreditValue());
    creditCoinCounter->AddCoins(coins, false, false);
}

void TableUIHandler::CoinsReduced() {
    CashReceived();
}

void TableUIHandler::CashReceived() {
    // The balance already holds what a count-up has yet to add.
    creditCoinCounter->StopTicker();
    creditCoinCounter->SetCoins(GlobalsAccessor::Coins());
}

void TableUIHandler::ShowShop() {
    // The shop gets this callback so that bought coins reach the counter while the table stays
    // open.
    shopPopup.Show({this, &TableUIHandler::CashReceived});
}

void TableUIHandler::ShowNotEnoughCredits() {
    notEnoughCreditsPopup->Show();
}

void TableUIHandler::ShowRateUs() {
    if (Settings::GetInt(SavedPrefKeys::HAS_SEEN_RATE_US) != 0) return;
    rateUsPopup.Show();
    Settings::SetInt(SavedPrefKeys::HAS_SEEN_RATE_US, 1);
}

void TableUIHandler::UpdateBackgroundColor() {
    // The theme is within 0 to 5 whatever is stored, so the list needs six colours; with fewer,
    // at() throws for the later themes.
    const engine::Color color = backgroundColors.at(TableSettings::Theme());
    backgroundImage->color = color;
    gameCore_->UpdateCardBacks();
    paytableOverlay->UpdateBackgroundColor(color);
}

void TableUIHandler::UpdateBetButtonIcon() {
    creditIndicator->sprite = betObjectsContainer->Chosen().activeIcon;
}

void TableUIHandler::SetGameSpeedIndicators() {
    // Speeds count from 1 and the indicators from 0.
    ShowOnly(std::array{gameSpeedIndicator1, gameSpeedIndicator2, gameSpeedIndicator3},
             TableSettings::Speed(mode_) - 1);
}

// Ends running count-ups before the action, so that what follows starts from settled counters.
void TableUIHandler::ButtonPressed(bool playSound) {
    if (playSound) engine::Audio::Play(AudioNames::SND_BUTTON1);
    winCoinCounter->StopTicker();
    creditCoinCounter->StopTicker();
}

void TableUIHandler::SeePaysButtonPressed() {
    ButtonPressed(true);
    paytableOverlay->Show(gameCore_->CurrentBet());
}

void TableUIHandler::MoreGamesButtonPressed() {
    ButtonPressed(true);
    GlobalsAccessor::SetFromGameScreen(true);
    engine::Scenes::Load(SceneNames::kLobby);
}

void TableUIHandler::SpeedButtonPressed() {
    ButtonPressed(true);
    // Steps 1, 2, 3 and back to 1, since 3 % 3 + 1 is 1.
    TableSettings::SetSpeed(mode_, TableSettings::Speed(mode_) % TableSettings::kMaxSpeed + 1);
    SetGameSpeedIndicators();
}

void TableUIHandler::SelectHandsPaysButtonPressed() {
    ButtonPressed(false);
    gameCore_->IncreaseHands();
}

void TableUIHandler::BetPerHandButtonPressed() {
    ButtonPressed(true);
    gameCore_->BetIncreased();
}

void TableUIHandler::BetMaxButtonPressed() {
    DismissHint();
    ButtonPressed(true);
    gameCore_->BetMax();
}

void TableUIHandler::DealButtonPressed() {
    DismissHint();
    ButtonPressed(true);
    gameCore_->Deal();
}

void TableUIHandler::DrawButtonPressed() {
    ButtonPressed(true);
    gameCore_->Draw();
}

void TableUIHandler::AddCoinsButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    ShowShop();
}

void TableUIHandler::OptionsButtonPressed() {
    engine::Audio::Play(AudioNames::SND_BUTTON1);
    optionsPopup.Show();
}

void TableUIHandler::CreditDisplayButtonPressed() {
    const char* key = SavedPrefKeys::CREDIT_COUNTER_DISPLAYS_CREDITS;
    // Any value other than 0 counts as on and is switched to 0.
    Settings::SetInt(key, Settings::GetInt(key) == 0 ? 1 : 0);
    creditCoinCounter->UpdateDisplay();
}

void TableUIHandler::DismissHint() {
    Settings::SetInt(SavedPrefKeys::HAS_SEEN_BUBBLEPOPUP, 1);
    bubblePopup->SetActive(false);
}

void TableUIHandler::Update() {
    // The function may be unset, and calling an empty std::function throws, hence the test before
    // the call.
    const bool isGiftReady = giftRemainingSeconds && giftRemainingSeconds() == 0;
    if (isGiftReady && !bonusPopupShown_) collectFreeCoinsPopup.Show();
    // Remembering the last frame opens the popup once when the countdown reaches 0. After the
    // player closes it, it stays closed until the countdown has left 0 and come back.
    bonusPopupShown_ = isGiftReady;
}

// Popups are enabled after this controller, so it sees them still open in the frame in which the key closes them.
void TableUIHandler::LateUpdate() {
    const bool isDown = engine::Input::IsBackKeyDown();
    if (isDown && androidBackButtonReleased_ && buttonMoreGames->IsActive() && !IsCovered()) MoreGamesButtonPressed();
    // Recorded in every frame, even while a popup is open. A key that closes a popup and is still
    // held in the next frame therefore does not leave the table as well; it has to be let go
    // first.
    androidBackButtonReleased_ = !isDown;
}

bool TableUIHandler::IsCovered() const {
    // An overlay that is not listed here or in backKeyBlockers lets the back key leave the table
    // from underneath it.
    return shopPopup.IsShowing() || collectFreeCoinsPopup.IsShowing() || optionsPopup.IsShowing() ||
           rateUsPopup.IsShowing() || notEnoughCreditsPopup->Object().IsActive() ||
           paytableOverlay->Object().IsActive() || std::ranges::any_of(backKeyBlockers, &engine::SceneObject::IsActive);
}
