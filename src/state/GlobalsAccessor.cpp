/*
 * Reads and writes the player's saved state in the device settings, with the coin balance as the
 * part that has rules. Every change of coins here ends in `SetCoins`, which stores the balance,
 * asks for an upload and raises `OnCoinsChanged`. Reports, uploads and the bucket are reached
 * through `hooks`, and calls made through `CallHook` are guarded so that a failure there does not
 * stop the balance from changing. The remaining accessors are plain pairs over one key each.
 */
#include "state/GlobalsAccessor.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "state/SavedPrefKeys.h"
#include "state/SavedPrefKeysNotSync.h"
#include "toolkit/BoolExtension.h"
#include "toolkit/Format.h"
#include "toolkit/IntExtension.h"
#include "toolkit/StringExtension.h"

using engine::Settings;

// The links to reporting, upload, the bucket and timestamp parsing, which are called from here
// without this code knowing who serves them.
engine::Static<GlobalsAccessor::Hooks> GlobalsAccessor::hooks;

namespace {

/// The balance is read every frame, so a bad one is logged only when it is news.
engine::Static<std::string> lastBadBalance;

bool GetFlag(std::string_view key) {
    return IntExtension::Bool(Settings::GetInt(key));
}

void SetFlag(std::string_view key, bool value) {
    Settings::SetInt(key, BoolExtension::Int(value));
}

/// A side effect that fails must not keep coins from the player.
template <class... Args>
void CallHook(const engine::Callback<Args...>& hook, Args... args) {
    // The guard keeps an exception from the hook away from the caller, so `AddCoinsWithEvent`
    // still reaches `SetCoins` when the report before it throws.
    engine::Guarded([&] { hook(args...); });
}

/// The balance refuses an amount that is no finite number, and so must the reports and the bucket.
bool IsAmount(double amount) {
    if (std::isfinite(amount)) return true;
    engine::Log::Error("Refused a coin amount of {}", Format::General(amount));
    return false;
}

void RequestUpload(bool forced) {
    CallHook(GlobalsAccessor::hooks->requestUpload, forced);
}

}  // namespace

// The balance is kept as text. Text that is no number, or is a negative one, reads as 0 but is not
// overwritten here.
double GlobalsAccessor::Coins() {
    const std::string text = Settings::GetString(SavedPrefKeys::COINS);
    const auto coins = StringExtension::TryDouble(text);
    if (coins && *coins >= 0) return *coins;
    // No text at all just means that no balance is stored yet, and is not logged. Bad text is
    // logged once, and again only when it changes to other bad text.
    if (!text.empty() && text != *lastBadBalance) {
        lastBadBalance = text;
        engine::Log::Error("The stored COINS is no balance, and reads as 0: {}", text);
    }
    return 0;
}

void GlobalsAccessor::SetCoins(double coins) {
    // NaN or infinity leaves the old balance untouched. This comes before the test for negatives,
    // which NaN would pass and which would turn negative infinity into 0.
    if (!std::isfinite(coins)) {
        engine::Log::Error("Refused to set COINS to {}", Format::General(coins));
        return;
    }
    if (coins < 0) {
        engine::Log::Error("COINS cannot go below 0, and is set to 0 in place of {}", Format::General(coins));
        // With 100 coins, removing 150 asks for -50 and leaves 0.
        coins = 0;
    }
    Settings::SetString(SavedPrefKeys::COINS, Format::General(coins));
    RequestUpload(false);
    // Raised after the balance is stored, so a listener that calls `Coins` reads the new value.
    OnCoinsChanged->Raise(coins);
}

void GlobalsAccessor::AddCoinsWithEvent(double amount, ChipsEarnedType type) {
    // Checked here as well as in `SetCoins`, because the report goes out before the balance is
    // touched.
    if (!IsAmount(amount)) return;
    if (type != ChipsEarnedType::None) CallHook(hooks->reportEarned, amount, type);
    // The install grant replaces the balance where all other types add to it: with 500 coins
    // stored, a grant of 1,000 leaves 1,000 for `Install` and 1,500 for `Purchase`.
    SetCoins(type == ChipsEarnedType::Install ? amount : Coins() + amount);
    // `SetCoins` has already made an unforced request. Winnings from play leave it at that, while
    // the other types follow it with a forced one.
    if (type != ChipsEarnedType::Gameplay) RequestUpload(true);
}

void GlobalsAccessor::RemoveCoinsWithEvent(double amount, ChipsSpentType type) {
    if (!IsAmount(amount)) return;
    if (type != ChipsSpentType::None) CallHook(hooks->reportSpent, amount, type);
    // The amount is positive for coins spent; `SetCoins` stops the result at 0.
    SetCoins(Coins() - amount);
    CallHook(hooks->feedBucket, amount);
}

// This key comes from `SavedPrefKeysNotSync`, while the reward flag below uses `SavedPrefKeys`. In
// each pair the getter and setter must name the same key, or a stored value is not read back.
bool GlobalsAccessor::FacebookLogged() {
    return GetFlag(SavedPrefKeysNotSync::FACEBOOK_LOGGED);
}
void GlobalsAccessor::SetFacebookLogged(bool value) {
    SetFlag(SavedPrefKeysNotSync::FACEBOOK_LOGGED, value);
}

bool GlobalsAccessor::FacebookLoginRewardClaimed() {
    return GetFlag(SavedPrefKeys::FACEBOOK_LOGIN_REWARD_CLAIMED);
}
void GlobalsAccessor::SetFacebookLoginRewardClaimed(bool value) {
    SetFlag(SavedPrefKeys::FACEBOOK_LOGIN_REWARD_CLAIMED, value);
}

bool GlobalsAccessor::HasMadePurchase() {
    return GetFlag(SavedPrefKeys::HAS_MADE_PURCHASE);
}
void GlobalsAccessor::SetHasMadePurchase(bool value) {
    SetFlag(SavedPrefKeys::HAS_MADE_PURCHASE, value);
}

bool GlobalsAccessor::InterstitialsEnabled() {
    return GetFlag(SavedPrefKeysNotSync::INTERSTITIALS_ENABLED);
}
void GlobalsAccessor::SetInterstitialsEnabled(bool value) {
    SetFlag(SavedPrefKeysNotSync::INTERSTITIALS_ENABLED, value);
}

bool GlobalsAccessor::FromGameScreen() {
    return GetFlag(SavedPrefKeysNotSync::FROM_GAME_SCREEN);
}
void GlobalsAccessor::SetFromGameScreen(bool value) {
    SetFlag(SavedPrefKeysNotSync::FROM_GAME_SCREEN, value);
}

bool GlobalsAccessor::FirstInterstitial() {
    return GetFlag(SavedPrefKeysNotSync::FIRST_INTERSTITIAL);
}
void GlobalsAccessor::SetFirstInterstitial(bool value) {
    SetFlag(SavedPrefKeysNotSync::FIRST_INTERSTITIAL, value);
}

bool GlobalsAccessor::UserWithinEU() {
    return GetFlag(SavedPrefKeys::USER_EU);
}
void GlobalsAccessor::SetUserWithinEU(bool value) {
    SetFlag(SavedPrefKeys::USER_EU, value);
}

bool GlobalsAccessor::StartedIn1_4() {
    return GetFlag(SavedPrefKeys::STARTED_IN_1_4);
}
void GlobalsAccessor::SetStartedIn1_4(bool value) {
    SetFlag(SavedPrefKeys::STARTED_IN_1_4, value);
}

bool GlobalsAccessor::StartedIn1_5() {
    return GetFlag(SavedPrefKeys::STARTED_IN_1_5);
}
void GlobalsAccessor::SetStartedIn1_5(bool value) {
    SetFlag(SavedPrefKeys::STARTED_IN_1_5, value);
}

bool GlobalsAccessor::FirstPurchaseDone() {
    return GetFlag(SavedPrefKeys::FIRST_PURCHASE_DONE);
}
void GlobalsAccessor::SetFirstPurchaseDone(bool value) {
    SetFlag(SavedPrefKeys::FIRST_PURCHASE_DONE, value);
}

bool GlobalsAccessor::PlayerHasPressedOnMore() {
    return GetFlag(SavedPrefKeys::PLAYER_HAS_PRESSED_ON_MORE);
}
void GlobalsAccessor::SetPlayerHasPressedOnMore(bool value) {
    SetFlag(SavedPrefKeys::PLAYER_HAS_PRESSED_ON_MORE, value);
}

int GlobalsAccessor::PlayedSessions() {
    // The stored key has another name than the accessor. Changing it would lose the count already
    // saved on devices.
    return Settings::GetInt(SavedPrefKeys::APP_STARTS);
}
void GlobalsAccessor::SetPlayedSessions(int value) {
    Settings::SetInt(SavedPrefKeys::APP_STARTS, value);
}

int GlobalsAccessor::HandsPlayed() {
    return Settings::GetInt(SavedPrefKeys::HANDS_PLAYED);
}
void GlobalsAccessor::SetHandsPlayed(int value) {
    Settings::SetInt(SavedPrefKeys::HANDS_PLAYED, value);
}

int GlobalsAccessor::CoinGiftFirstTimer() {
    return Settings::GetInt(SavedPrefKeys::COIN_GIFT_FIRST_TIMER);
}
void GlobalsAccessor::SetCoinGiftFirstTimer(int value) {
    Settings::SetInt(SavedPrefKeys::COIN_GIFT_FIRST_TIMER, value);
}

std::string GlobalsAccessor::GiftCountdownStartTime() {
    // Callers get "none" while no start time is stored, and have to tell it from a real time.
    return Settings::GetString(SavedPrefKeys::GIFT_COUNTDOWN_START_TIME, "none");
}
void GlobalsAccessor::SetGiftCountdownStartTime(std::string_view value) {
    Settings::SetString(SavedPrefKeys::GIFT_COUNTDOWN_START_TIME, value);
}

engine::DateTime GlobalsAccessor::AdOfferEndTimestamp() {
    const std::string text = Settings::GetString(SavedPrefKeys::AD_OFFER_END_TIMESTAMP);
    // With nothing stored the end lies at the earliest possible date, so an offer that was never
    // set counts as long over. The hook's result is needed, so it is called directly, and what it
    // throws reaches the caller.
    return text.empty() ? engine::kMinDateTime : hooks->parseTimestamp(text);
}
void GlobalsAccessor::SetAdOfferEndTimestamp(engine::DateTime value) {
    // The text written here is what `parseTimestamp` is later given, so the two must agree on the
    // format.
    Settings::SetString(SavedPrefKeys::AD_OFFER_END_TIMESTAMP, Format::Date(value));
}
