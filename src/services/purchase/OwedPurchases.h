#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/purchase/PurchaseRecords.h"

/// The purchases that the player has paid for and has not had the coins for. This is how each is paid exactly once.
///
/// A transaction is noted in the device's settings before the store hears that it arrived. Whoever pays it takes the
/// note in the same frame, so the coins and the note's removal reach the disk together, and only one caller can take
/// it. A note that no screen has taken a few frames later falls to the store handler, in this run or the next.
///
///     HideSpinner();
///     const auto coins = OwedPurchases::Redeem(purchase);
///     if (!coins) return;
///     GlobalsAccessor::AddCoinsWithEvent(*coins, ChipsEarnedType::Purchase);
///
/// A screen takes only the kinds of product that it sells, and tidies itself up whether or not it got the note.
class OwedPurchases {
public:
    /// Nothing is paid while any copy of a hold exists.
    using Hold = std::shared_ptr<const void>;

    struct Note {
        std::string transactionID;
        std::string productID;
    };

    /// Takes the note, ends the offer or empties the bucket that was bought, and returns the coins to add in this
    /// frame. Nothing when another caller has the note, or while payments are held.
    static std::optional<double> Redeem(const Orvalis::Purchase::PurchaseEvent& purchase) {
        return Redeem(purchase.transactionID);
    }
    static std::optional<double> Redeem(const std::string& transactionID);
    /// Only takes the note, for a screen that values and uses up the product itself.
    [[nodiscard]] static bool Claim(const Orvalis::Purchase::PurchaseEvent& purchase);

    /// Called after the cloud download and the first-run grant, which every note waits for but that of a purchase just
    /// made: a player who buys while the backend is down gets the coins at once.
    static void StartupSettled();
    /// For as long as something may overwrite the balance, such as a download or the merge dialog.
    [[nodiscard]] static Hold HoldPayments();

    /// Whether this transaction was ever noted, paid since or not.
    static bool IsKnown(const std::string& transactionID);
    /// Notes a new transaction. With `forScreens`, it is not due until they have had their few frames.
    static void Add(const Note& note, bool forScreens);
    /// The oldest note that can be paid and that no screen is going to take.
    static std::optional<Note> NextDue();
};
