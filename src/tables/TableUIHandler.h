#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "rules/PaytableRow.h"
#include "tables/PopupSlot.h"
#include "tables/TableChoice.h"

class NotEnoughCreditsPopup;
class PaytableOverlay;
class TableCore;
class UICoinCounter;
class UICreditCounter;
class UIMachineButton;
class UIMessage;
struct BetObjectsContainer;

/// What the screen controllers of both tables share: the machine buttons and their state in each phase of a hand, the
/// counters and texts, the popups, the colour theme and the back key.
///
/// Its object must be built after everything that it refers to, for it opens and hides popups when it is created.
class TableUIHandler : public engine::Component {
public:
    enum class UIState { BeforeDeal, DuringDeal, AfterDeal, DuringDraw, AfterDraw };

    UIMachineButton* buttonSeePays = nullptr;
    UIMachineButton* buttonMoreGames = nullptr;
    UIMachineButton* buttonSpeed = nullptr;
    UIMachineButton* buttonSelectHands = nullptr;
    UIMachineButton* buttonBetPerHand = nullptr;
    UIMachineButton* buttonBetMax = nullptr;
    UIMachineButton* buttonDeal = nullptr;
    UIMachineButton* buttonDraw = nullptr;
    UIMachineButton* buttonAddCoins = nullptr;
    UIMachineButton* buttonOptions = nullptr;

    engine::Text* betPerHandText = nullptr;
    engine::Text* handsText = nullptr;
    engine::Text* betText = nullptr;
    engine::Text* gameModeNameText = nullptr;
    UICreditCounter* creditCoinCounter = nullptr;
    UICoinCounter* winCoinCounter = nullptr;
    engine::SceneObject* gameSpeedIndicator1 = nullptr;
    engine::SceneObject* gameSpeedIndicator2 = nullptr;
    engine::SceneObject* gameSpeedIndicator3 = nullptr;
    UIMessage* uiMessage = nullptr;
    engine::SceneObject* bubblePopup = nullptr;

    const BetObjectsContainer* betObjectsContainer = nullptr;
    /// Its object also has the button that opens the credit-value picker.
    engine::Image* creditIndicator = nullptr;

    /// One for each colour theme.
    std::vector<engine::Color> backgroundColors;
    engine::Image* backgroundImage = nullptr;

    PaytableOverlay* paytableOverlay = nullptr;
    NotEnoughCreditsPopup* notEnoughCreditsPopup = nullptr;
    /// Further overlays: while one of them is active, the back key does not leave the table.
    std::vector<engine::SceneObject*> backKeyBlockers;

    /// The lobby's side of a table; it plays without any of these. The shop is given its cash callback.
    PopupSlot<engine::Callback<>> shopPopup;
    PopupSlot<> collectFreeCoinsPopup;
    PopupSlot<> optionsPopup;
    PopupSlot<> rateUsPopup;
    std::function<int()> giftRemainingSeconds;
    engine::Event<>* onBucketPurchased = nullptr;

    virtual void SetUIState(UIState state);
    UIState CurrentUIState() const { return currentUIState_; }

    void BetChanged(int bet);
    virtual void HandsChanged(int hands);
    /// Counts up a win that the balance already holds.
    void Win(double credits, double coins, bool winIsHigherBet);
    /// Both put the balance on its counter at once.
    void CoinsReduced();
    void CashReceived();

    void ShowShop();
    void ShowNotEnoughCredits();
    /// Opens the popup at most once for a player.
    void ShowRateUs();
    engine::Routine ShowMessageWithDelay(float delay);

    /// Applies the stored colour theme.
    virtual void UpdateBackgroundColor();
    void UpdateBetButtonIcon();
    virtual void SetGameSpeedIndicators();

    /// The first step of most handlers: both counters finish their count-up.
    void ButtonPressed(bool playSound);
    void SeePaysButtonPressed();
    void MoreGamesButtonPressed();
    void SpeedButtonPressed();
    virtual void SelectHandsPaysButtonPressed();
    void BetPerHandButtonPressed();
    virtual void BetMaxButtonPressed();
    void DealButtonPressed();
    void DrawButtonPressed();
    void AddCoinsButtonPressed();
    void OptionsButtonPressed();
    void CreditDisplayButtonPressed();

protected:
    explicit TableUIHandler(GameMode mode) : mode_(mode) {}

    /// `played` is the number of lines or hands in play.
    void InitScreen(const std::string& gameModeName, int bet, int played, const PaytableRows& paytable,
                    int betMaxCredits);
    static bool IsUnderWay(UIState state) { return state == UIState::DuringDeal || state == UIState::DuringDraw; }
    TableCore& Core() const { return *gameCore_; }
    /// Marks the hint as seen and hides it.
    void DismissHint();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void LateUpdate() override;

    void CloudSaveLoaded();
    void ShowBet();
    void RestartMarquee(float delay);
    bool IsCovered() const;

    GameMode mode_;
    TableCore* gameCore_ = nullptr;
    UIState currentUIState_ = UIState::BeforeDeal;
    int currentBet_ = 0;
    int currentHands_ = 0;
    engine::RoutineHandle showMessage_;
    bool androidBackButtonReleased_ = true;
    bool bonusPopupShown_ = false;
};
