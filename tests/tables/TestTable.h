#pragma once

#include <string>
#include <utility>
#include <vector>

#include "rules/Paytables.h"
#include "support/TestGame.h"
#include "tables/TableUIHandler.h"

/// A machine of the lobby.
struct Machine {
    GameMode mode;
    int hands = 3;
    Paytables::PaytableType variant = Paytables::PaytableType::JacksOrBetter;
};

inline constexpr Machine kSpinMachine{GameMode::SpinPoker};
inline constexpr Machine kMultiMachine{GameMode::MultiHand};

/// The game with a player who has been through the start-up, has a million coins and is not interrupted by the free
/// gift or the request for a rating.
class TestTable : public TestGame {
public:
    static constexpr double kStartingCoins = 1'000'000;

    explicit TestTable(LaunchOptions options = {});

    /// Sits down at a machine, with the settings as they are stored now.
    void Enter(const Machine& machine);

    /// Plays script lines that must succeed.
    void Do(std::string_view script);
    /// Deals these cards through the debug picker, and waits until the draw button shows.
    void DealPicked(const Hand& hand, std::string_view dealButton = "DealButton");
    /// Taps the cards whose bit is set, the leftmost being bit 0.
    void Hold(unsigned columns);
    /// Taps the draw button and waits until the hand is over.
    void Draw();
    void WaitFor(TableUIHandler::UIState state);

    TableUIHandler& Screen() const;
    std::string BalanceLabel() const;
    std::string WinLabel() const;

    /// The cards that lie on the table, recognised by their pictures and grouped by their places on the screen, from
    /// the top down and from left to right. One that shows no face is -1.
    std::vector<Hand> CardsOnScreen() const;
    /// What the machine's paytable gives for a hand.
    int CreditsFor(const Hand& hand, int bet) const;

private:
    Machine machine_{};
};
