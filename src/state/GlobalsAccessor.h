#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "state/ChipsTypes.h"
#include "toolkit/DateParser.h"
#include "toolkit/EngineEventExtension.h"

/// The player state that has a meaning beyond one screen, and the two operations that every coin goes through.
/// All of it lives in the stored settings, which a cloud download may overwrite at any time.
class GlobalsAccessor {
public:
    /// What the floors above do about coins and dates. An empty callback does nothing.
    struct Hooks {
        /// Asks for an upload of the synced settings; the argument says whether it is forced.
        engine::Callback<bool> requestUpload;
        /// The two reports are made before the balance changes.
        engine::Callback<double, ChipsEarnedType> reportEarned;
        engine::Callback<double, ChipsSpentType> reportSpent;
        engine::Callback<double> feedBucket;
        std::function<engine::DateTime(const std::string&)> parseTimestamp = &DateParser::Parse;
    };
    static engine::Static<Hooks> hooks;

    /// The coins of one rewarded video.
    static constexpr double AdReward = 250;
    /// Raised with the new balance whenever it is set.
    static inline engine::Static<EngineEventDouble> OnCoinsChanged;

    /// Never below 0: a stored balance that is no finite number, or is negative, reads as 0 and is logged once.
    static double Coins();
    /// A balance below 0 is set to 0.
    static void SetCoins(double coins);
    /// An `Install` grant replaces the balance. Every grant but a `Gameplay` one forces an upload.
    static void AddCoinsWithEvent(double amount, ChipsEarnedType type);
    /// Does not check the balance, which is the caller's business; it stops at 0.
    static void RemoveCoinsWithEvent(double amount, ChipsSpentType type);

    static bool FacebookLogged();
    static void SetFacebookLogged(bool value);
    static bool FacebookLoginRewardClaimed();
    static void SetFacebookLoginRewardClaimed(bool value);
    static bool HasMadePurchase();
    static void SetHasMadePurchase(bool value);
    static bool InterstitialsEnabled();
    static void SetInterstitialsEnabled(bool value);
    static bool FromGameScreen();
    static void SetFromGameScreen(bool value);
    static bool FirstInterstitial();
    static void SetFirstInterstitial(bool value);
    static bool UserWithinEU();
    static void SetUserWithinEU(bool value);
    static bool StartedIn1_4();
    static void SetStartedIn1_4(bool value);
    static bool StartedIn1_5();
    static void SetStartedIn1_5(bool value);
    static bool FirstPurchaseDone();
    static void SetFirstPurchaseDone(bool value);
    static bool PlayerHasPressedOnMore();
    static void SetPlayerHasPressedOnMore(bool value);

    static int PlayedSessions();
    static void SetPlayedSessions(int value);
    static int HandsPlayed();
    static void SetHandsPlayed(int value);
    static int CoinGiftFirstTimer();
    static void SetCoinGiftFirstTimer(int value);

    /// "none" until one is stored.
    static std::string GiftCountdownStartTime();
    static void SetGiftCountdownStartTime(std::string_view value);
    /// The minimum date until one is stored.
    static engine::DateTime AdOfferEndTimestamp();
    static void SetAdOfferEndTimestamp(engine::DateTime value);
};
