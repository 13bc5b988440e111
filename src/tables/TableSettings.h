#pragma once

#include "rules/Cards.h"
#include "tables/TableChoice.h"

/// The stored settings that steer a table. A cloud save can put anything into them at any moment, so they are read
/// only through here: a value that is missing, unreadable or out of range reads as that setting's default.
class TableSettings {
public:
    static constexpr int kMaxSpeed = 3;
    static constexpr int kMaxBet = 5;
    static constexpr int kMaxLines = 20;
    static constexpr int kThemeCount = 6;
    static constexpr int kCreditIdCount = 14;
    static constexpr int kFirstHighRollerId = 6;

    /// From 1 up; each kind of table keeps its own.
    static int Speed(GameMode table);
    static void SetSpeed(GameMode table, int speed);

    /// Credits on each line or hand, from 1 up.
    static int BetPerHand();
    static int Lines();
    /// From 0 up.
    static int Theme();

    /// Coins per credit, at least 1.
    static double CreditValue();
    static void SetCreditValue(double coins);
    static int CreditId();
    static bool IsHighRoller() { return CreditId() >= kFirstHighRollerId; }
    /// The credit id that the lobby's strip is centred on.
    static int BetIndex();

    static Hand DebugCards();
    static void SetDebugCards(const Hand& hand);

    /// Stores the default in place of every unusable setting that `table` plays by.
    static void StoreDefaults(GameMode table);
};
