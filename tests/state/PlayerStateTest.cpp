/*
 * Tests the tables of saved keys and the player state behind GlobalsAccessor: coins, flags and
 * timestamps. Tests write raw values through Settings and read them through the accessor, or the
 * other way round, which pins down the stored form as well as the behaviour. Each PlayerState test
 * gets its own engine and empty profile. RecordEffects turns the hooks into recorders that append
 * to one string, so a single comparison covers which effects happened, in what order and at what
 * balance.
 */
#include <cmath>
#include <limits>
#include <set>

#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "state/SettingKeys.h"
#include "support/TestEngine.h"
#include "toolkit/Format.h"

namespace {

using engine::Settings;
using G = GlobalsAccessor;

TEST(KeyTables, EveryKeyIsListedOnceWithOneType) {
    std::set<std::string> names;
    std::map<unsigned, int> syncedByMarkers;
    for (const SavedPrefTable& table : SavedPrefTables()) {
        for (const SavedPrefKey& key : table.keys) {
            // `second` is false when the name is already in the set, so a key repeated in another
            // table fails too.
            EXPECT_TRUE(names.insert(key.name).second) << key.name;
            // The two differ when exactly one marker is present; a key with both or with neither
            // fails.
            EXPECT_NE(key.Has(IntSavedPrefAttribute), key.Has(StringSavedPrefAttribute)) << key.name;
            if (table.Has(SyncSavedPrefsAttribute)) ++syncedByMarkers[key.markers];
        }
    }
    // Keys are counted by their whole marker value, so a synced key with an additional marker
    // would form a group of its own and fail. Adding a synced key means raising 46 or 19.
    EXPECT_EQ(syncedByMarkers, (std::map<unsigned, int>{{IntSavedPrefAttribute, 46}, {StringSavedPrefAttribute, 19}}));
}

TEST(KeyTables, KnowHowTheGameStoresEachSetting) {
    using enum SettingType;
    // An empty optional stands for a key without a known type. Case matters: COINS is text, while
    // coins is unknown.
    const std::pair<const char*, std::optional<SettingType>> cases[] = {
        {"COINS", Text},
        {"SELECTED_BET", Int},
        {"ACCOUNT_DELETED", Int},
        {"FROM_GAME_SCREEN", Int},
        {"LastSaved", Text},
        {"PlayFabFrameIdSavedPrefKey", Int},
        {"APPLE_SIGN_ID_TOKEN", {}},
        {"coins", {}},
        {"", {}},
    };
    for (const auto& [key, type] : cases) EXPECT_EQ(TypeOfSetting(key), type) << key;
}

class PlayerState : public testing::Test, public TestEngine {
protected:
    /// Records each side effect with the balance that it finds.
    void RecordEffects() {
        // The balance is read when the effect fires. That is how `earned5@500 upload@505` shows
        // that the report precedes the change of balance and the upload request follows it.
        const auto note = [this](const std::string& what) {
            effects += what + '@' + Format::General(G::Coins()) + ' ';
        };
        const auto withAmount = [note](std::string what) {
            // The trailing `auto...` swallows further arguments, so one recorder fits hooks that
            // pass more than an amount.
            return [=](double amount, auto...) { note(what + Format::General(amount)); };
        };
        G::hooks->requestUpload = {engine::wholeRun, [note](bool forced) { note(forced ? "force" : "upload"); }};
        G::hooks->reportEarned = {engine::wholeRun, withAmount("earned")};
        G::hooks->reportSpent = {engine::wholeRun, withAmount("spent")};
        G::hooks->feedBucket = {engine::wholeRun, withAmount("bucket")};
        G::OnCoinsChanged->AddListener(engine::wholeRun, withAmount("changed"));
    }

    std::string effects;
};

TEST_F(PlayerState, CoinOperationsHaveTheirEffectsInOrder) {
    RecordEffects();
    // Install sets the balance instead of adding to it: 90 on a balance of 500 leaves 90. The type
    // None skips the report, and an addition of type Gameplay does not force an upload. Taking 501
    // from 500 stops at 0, yet the bucket still receives the full 501. An amount that is not
    // finite has no effect at all.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { G::AddCoinsWithEvent(90, ChipsEarnedType::Install); }, "earned90@500 upload@90 changed90@90 force@90 "},
        {[] { G::AddCoinsWithEvent(5, ChipsEarnedType::Purchase); },
         "earned5@500 upload@505 changed505@505 force@505 "},
        {[] { G::AddCoinsWithEvent(0, ChipsEarnedType::Gameplay); }, "earned0@500 upload@500 changed500@500 "},
        {[] { G::AddCoinsWithEvent(5, ChipsEarnedType::None); }, "upload@505 changed505@505 force@505 "},
        {[] { G::RemoveCoinsWithEvent(5, ChipsSpentType::Gameplay); },
         "spent5@500 upload@495 changed495@495 bucket5@495 "},
        {[] { G::RemoveCoinsWithEvent(501, ChipsSpentType::None); }, "upload@0 changed0@0 bucket501@0 "},
        {[] { G::AddCoinsWithEvent(std::nan(""), ChipsEarnedType::Purchase); }, ""},
        {[] { G::RemoveCoinsWithEvent(std::numeric_limits<double>::infinity(), ChipsSpentType::Gameplay); }, ""},
    };
    for (const auto& [operation, expected] : cases) {
        // Each row starts again from 500, so rows do not depend on one another; effects are
        // cleared after the write so that they cover the operation alone.
        Settings::SetString(SavedPrefKeys::COINS, "500");
        effects.clear();
        operation();
        EXPECT_EQ(effects, expected);
    }
}

TEST_F(PlayerState, TheBalanceIsStoredAsTextAndOutlivesTheRun) {
    G::AddCoinsWithEvent(10000, ChipsEarnedType::Install);
    EXPECT_EQ(Settings::GetString(SavedPrefKeys::COINS), "10000");
    G::RemoveCoinsWithEvent(0.25, ChipsSpentType::Gameplay);
    Restart();
    // 10000 - 0.25 is read back from the profile by a new engine, so the fraction has to survive
    // the text form.
    EXPECT_EQ(G::Coins(), 9999.75);
}

TEST_F(PlayerState, NeitherAFailingHookNorABadAmountCostsACoin) {
    // The report comes before the balance changes, so the 250 coins arrive only if the exception
    // is caught around the hook.
    G::hooks->reportEarned = [] { throw std::runtime_error("On purpose"); };
    G::AddCoinsWithEvent(250, ChipsEarnedType::WatchedAd);
    // Without this claim the end of the run would fail the test.
    EXPECT_EQ(ClaimExceptions(), 1);
    G::AddCoinsWithEvent(std::numeric_limits<double>::infinity(), ChipsEarnedType::None);
    EXPECT_EQ(G::Coins(), 250);
}

TEST_F(PlayerState, ABadBalanceReadsAsZeroAndIsLoggedOnce) {
    EXPECT_EQ(G::Coins(), 0);
    // The counts are running totals for the whole run. Each row after the first adds one line
    // although it is read three times. Numbers that overflow, such as 1e999, and negative ones are
    // as bad as words.
    const std::pair<const char*, int> logLinesAfter[] = {
        {"", 0}, {"lots", 1}, {"NaN", 2}, {"1e999", 3}, {"-9223372036854775808", 4}};
    for (const auto& [text, lines] : logLinesAfter) {
        Settings::SetString(SavedPrefKeys::COINS, text);
        for (int read = 0; read < 3; ++read) EXPECT_EQ(G::Coins(), 0);
        EXPECT_EQ(Logged("COINS"), lines) << text;
        // Reading must not replace the bad text with a zero.
        EXPECT_EQ(Settings::GetString(SavedPrefKeys::COINS), text);
    }
}

TEST_F(PlayerState, EachFlagHasItsOwnKeyAndIsTrueForOneOnly) {
    const struct {
        const char* key;
        bool (*get)();
        void (*set)(bool);
    } flags[] = {
        {"FACEBOOK_LOGGED", G::FacebookLogged, G::SetFacebookLogged},
        {"FACEBOOK_LOGIN_REWARD_CLAIMED", G::FacebookLoginRewardClaimed, G::SetFacebookLoginRewardClaimed},
        {"HAS_MADE_PURCHASE", G::HasMadePurchase, G::SetHasMadePurchase},
        {"INTERSTITIALS_ENABLED", G::InterstitialsEnabled, G::SetInterstitialsEnabled},
        {"FROM_GAME_SCREEN", G::FromGameScreen, G::SetFromGameScreen},
        {"FIRST_INTERSTITIAL", G::FirstInterstitial, G::SetFirstInterstitial},
        {"USER_EU", G::UserWithinEU, G::SetUserWithinEU},
        {"STARTED_IN_1_4", G::StartedIn1_4, G::SetStartedIn1_4},
        {"STARTED_IN_1_5", G::StartedIn1_5, G::SetStartedIn1_5},
        {"FIRST_PURCHASE_DONE", G::FirstPurchaseDone, G::SetFirstPurchaseDone},
        {"PLAYER_HAS_PRESSED_ON_MORE", G::PlayerHasPressedOnMore, G::SetPlayerHasPressedOnMore},
    };
    for (const auto& flag : flags) {
        SCOPED_TRACE(flag.key);
        flag.set(true);
        EXPECT_EQ(Settings::GetInt(flag.key), 1);
        EXPECT_TRUE(flag.get());
        // A flag is true for exactly 1, not for any nonzero number. The 2 also stays behind, so a
        // later getter that used this key by mistake would return false right after its own
        // setter.
        Settings::SetInt(flag.key, 2);
        EXPECT_FALSE(flag.get());
    }
}

TEST_F(PlayerState, TimestampsHaveDefaultsAndAreReadThroughTheHook) {
    EXPECT_EQ(G::GiftCountdownStartTime(), "none");
    const engine::DateTime date = std::chrono::sys_days{std::chrono::year{2025} / 3 / 4};
    G::SetAdOfferEndTimestamp(date);
    EXPECT_EQ(G::AdOfferEndTimestamp(), date);

    // This hook ignores its text, so the new answer proves that the stored text is parsed again on
    // each read. Once the key is deleted, the default wins over the hook.
    G::hooks->parseTimestamp = [](const std::string&) { return engine::kMaxDateTime; };
    EXPECT_EQ(G::AdOfferEndTimestamp(), engine::kMaxDateTime);
    Settings::DeleteKey(SavedPrefKeys::AD_OFFER_END_TIMESTAMP);
    EXPECT_EQ(G::AdOfferEndTimestamp(), engine::kMinDateTime);
}

}  // namespace
