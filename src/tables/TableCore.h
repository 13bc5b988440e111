#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "rules/HandDetector.h"
#include "rules/HoldScorer.h"
#include "tables/TableSettings.h"

class DebugDrawOverlay;
class GamePaytable;
class HandView;
class MainHandView;
class TableUIHandler;

/// What the cores of both tables share: the bet, the decks, the paytable, and the accounting of a hand from its cost
/// to its pay. A core sits beside its screen controller on the object "GameCore" and drives that controller's state.
class TableCore : public engine::Component {
public:
    static constexpr int maxBet = TableSettings::kMaxBet;
    static constexpr int kEveryDeck = -1;

    GamePaytable* gamePaytable = nullptr;
    DebugDrawOverlay* debugDrawOverlay = nullptr;
    /// Asks the offerwall for pending credits; called after every deal.
    engine::Callback<> offerwallHander;
    HandDetector handDetector;

    /// Takes the cost and deals, unless the balance is too low or the debug picker has to be passed first.
    virtual void Deal(bool betMax = false) = 0;
    /// Deals with these cards on top of every deck, the first one topmost.
    void DebugDeal(const Hand& hand);
    /// The picker was closed without a hand, so the next deal opens it again.
    void CancelDebugDeal() { isDebugDeal_ = false; }
    /// Replaces the unheld cards and pays at once; the screen follows at the game speed.
    virtual void Draw() = 0;

    /// Copies a hold of the main hand, or its release, into the other hands.
    virtual void SelectCardToHold(int column);
    virtual void DeselectCardToHold(int column);

    int CurrentBet() const { return *kind_.currentBet; }
    /// Wraps from the largest bet to 1.
    void BetIncreased();
    void BetDecreased();
    virtual void SetBet(int value);
    /// The largest bet on every line or hand, and a deal.
    virtual void BetMax() = 0;
    /// One more line or hand in play, wrapping to 1.
    virtual void IncreaseHands() = 0;
    /// Takes the stored credit value, from the next deal on.
    void UpdateBetAmount();

    virtual void UpdateCardBacks() {}

    std::string GetNameForCombination(HandCombinations::Type type) const;
    std::string GetUpperCaseNameForCombination(HandCombinations::Type type) const;
    int GetCreditAmountForCombination(HandCombinations::Type type, int bet) const;
    int GetColorIDForCombination(HandCombinations::Type type) const;
    bool IsHighestCreditAmountForBet(HandCombinations::Type type, int bet) const;

    void ShuffleDecks();
    /// Deals the main hand from the first deck, and copies it into every other hand and out of that hand's deck.
    void DealCards();
    void PutCardOnTopOfDeck(int card, int deckID);
    int DrawTopCardFromDeck(int deckID);
    void RemoveCardFromDeck(int card, int deckID);
    static void PrintDeck(const Deck& deck);

    /// Classifies every hand in play and tells the views; with `winChash` it also pays.
    void CheckCombinations(bool winChash);
    void AddCoins(double amount);
    virtual void ReduceCoins(double amount);

    /// A moment after a hand, asks for a rating or for consent where one is due.
    engine::Routine CheckRateUs(float delay);

    /// The music is muted in between. Both are static, so that it comes back even if the table has gone by then.
    static void ShowInterstitialAd();
    static void OnInterstitialAdClosed();

protected:
    /// What sets one kind of table apart, and where it publishes its figures.
    struct Kind {
        GameMode mode;
        /// Seconds a card, for each speed.
        std::array<float, TableSettings::kMaxSpeed> gameSpeeds;
        engine::Static<int>& currentBet;
        engine::Static<int>& handQuantity;
        /// The lines or hands that each cost one bet.
        engine::Static<int>& played;
        engine::Static<engine::Event<>>& afterDraw;
        std::string_view holdSound;
        std::string_view releaseSound;
        void (*logHandsPlayed)();
    };

    TableCore(const Kind& kind, std::unique_ptr<Paytables> paytables);

    virtual MainHandView& MainHand() const = 0;
    /// The view of hand 1 or a later one.
    virtual HandView& OtherHand(int hand) const = 0;

    void OnCreate() override;
    /// The first and the last steps of opening the table.
    void LoadGame();
    void OpenTable();

    /// The steps of a hand, in order. The first two say whether the deal goes on.
    bool CheckBalance();
    bool PassDebugPicker();
    void ChargeForDeal();
    void DealFromFreshDecks();
    void FinishDeal();
    /// Returns how many cards are held.
    int LockHolds();
    void ReplaceUnheldCards(int hand, int deckID);
    void PayWin(double credits, int bets);
    void FinishDraw();

    /// Gives a hand's view the name, the credits and the colour of a category at the current bet.
    void Report(int hand, HandCombinations::Type type) const;
    void PlayChangeHands() const;
    /// Adds 1 to a stored count and returns the result.
    static int CountUp(const char* key);
    const std::string& Title() const;
    int Speed() const { return TableSettings::Speed(kind_.mode); }

    TableUIHandler* gameUIHandler_ = nullptr;
    PaytableRows currPaytable_;
    float currentGameSpeed_ = 0;
    std::vector<Deck> decks_;
    std::vector<Hand> hands_;
    HoldPattern playerCardsHolded_{};

private:
    double Cost() const;
    const Deck& VariantDeck() const;
    static void ApplyInterstitialRule();

    Kind kind_;
    std::unique_ptr<Paytables> paytables_;
    double coinsPerBet_ = 0;
    /// The credit value that the hand in play was bought at, and so is paid at.
    double chargedCoinsPerBet_ = 0;
    double wonCreditsTotal_ = 0;
    double wonCoinsTotal_ = 0;
    bool isBigWin_ = false;
    /// The picker has been opened for the hand in play.
    bool isDebugDeal_ = false;
    /// `debugHandIds_` is waiting to be dealt.
    bool debugHand_ = false;
    Hand debugHandIds_{};
};
