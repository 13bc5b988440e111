/*
 * Plays the whole game with random input for a row of seeds, and checks that it keeps running,
 * finds its way back to the lobby and counts its coins right. A Walk starts a game and feeds it
 * inputs, and in between it upsets the clock, the store, the ads and the backend. Its Accountant
 * listens to the game's reports of coins earned and spent, and compares a balance of its own with
 * the game's. Both write to one Coverage map, which outlives the walks and shows at the end where
 * they have been.
 */
#include <iostream>
#include <map>
#include <set>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include "engine/core/Dispatcher.h"
#include "engine/storage/Settings.h"
#include "lobby/liveops/GrabPlayfabEvent.h"
#include "online/account/PlayFabUserData.h"
#include "online/save/LocalSaveSerializer.h"
#include "online/save/PlayFabDataSync.h"
#include "online/save/PlayfabDictionarySerializer.h"
#include "robustness/RoughGame.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/TableUIHandler.h"
#include "tables/widgets/Counters.h"
#include "toolkit/Format.h"
#include "toolkit/SceneNames.h"

namespace {

using engine::Scenes;
using engine::wholeRun;
using ZDPlayfab::PlayFabDataSync;
using Keys = SavedPrefKeys;
using Fault = platform::local::BackendConnection::Fault;

constexpr int kInputsOfAWalk = 1000;
constexpr int kInputsBetweenSurprises = 40;
constexpr int kInputsBetweenReturns = 250;

constexpr const char* kMergeDialog = "PlayfabMergeUI";
constexpr const char* kScreens[] = {"GameModeSelection",
                                    "ShopPopup",
                                    "OptionsPopup",
                                    "DeleteAccountPopup",
                                    "PrivacyPopup",
                                    "RateUsPopup",
                                    "GotCoinsPopup",
                                    "CoinGiftPopup",
                                    "CollectFreeCoinsPopup",
                                    "SpecialOfferOverlay",
                                    "SpecialWatchAdPopup",
                                    "GoldenBucketInfoPopup",
                                    "GoldenBucketMaxedOutPopup",
                                    "SetBetOverlay",
                                    "PaytableOverlay",
                                    "NotEnoughCreditsPopup",
                                    "Sheet",
                                    kMergeDialog};
/// In the order of `ChipsEarnedType`, after `None`.
constexpr const char* kSources[] = {"first grant", "Facebook reward", "ad reward", "purchase", "free gift",
                                    "draw",        "backend gift"};

/// How often the walks have come across each screen and each event.
using Coverage = std::map<std::string, int, std::less<>>;

/// Keeps books of its own on one player, and holds the game's balance against them in every frame.
class Accountant {
public:
    Accountant(double balance, Coverage& coverage) : balance_(balance), coverage_(coverage) {}

    /// At the start of every run.
    void Watch() {
        // Each wrapper copies the hook it replaces, books the coins and then passes the report on.
        // A second call on the same hooks would wrap the first wrapper and book every change
        // twice, so this belongs once after each start.
        GlobalsAccessor::Hooks& hooks = GlobalsAccessor::hooks;
        hooks.reportEarned = {wholeRun, [this, report = hooks.reportEarned](double coins, ChipsEarnedType source) {
                                  Earn(coins, source);
                                  report(coins, source);
                              }};
        hooks.reportSpent = {wholeRun, [this, report = hooks.reportSpent](double coins, ChipsSpentType use) {
                                 ++coverage_["hand in " + Scenes::ActiveName()];
                                 Book(-coins);
                                 report(coins, use);
                             }};
        PlayFabDataSync::OnLoadedDataFromCloud->AddListener(wholeRun, [this] { OnDownload(); });
        engine::Dispatcher::OnPoll->AddListener(wholeRun, [this] { Audit(); });
    }

    void ExpectFromOtherPhone(double balance) { otherPhone_.insert(balance); }
    int Grants(ChipsEarnedType source) { return grants_[source]; }

private:
    void Earn(double coins, ChipsEarnedType source) {
        // The first source after `None` has index 0, so an earning must name a source: `None`
        // would fall before the array.
        ++coverage_[kSources[static_cast<int>(source) - 1]];
        ++grants_[source];
        EXPECT_GE(coins, 0);
        Book(coins);
    }

    void Book(double change) {
        // The old balance is noted before the change: 100 coins, a bet of 5 and a win of 10 leave
        // 100 and 95 in the history and 105 as the balance.
        history_.insert(balance_);
        balance_ += change;
    }

    /// Only the player's own choice may bring back an earlier balance.
    void OnDownload() {
        ++coverage_["download"];
        const double loaded = GlobalsAccessor::Coins();
        // With 105 on the books and 95 in the history, a download of 95 passes only while the
        // merge dialog is there. A balance announced by ExpectFromOtherPhone passes at any time.
        const bool chosen = Scenes::Find(kMergeDialog) && history_.contains(loaded);
        EXPECT_TRUE(loaded == balance_ || chosen || otherPhone_.contains(loaded))
            << "A download turned " << balance_ << " coins into " << loaded;
        // The books take over what was loaded, so that the next Audit compares against it.
        Book(loaded - balance_);
    }

    void Audit() {
        // This runs at every poll, so a single mismatch would otherwise be reported over and over.
        if (testing::Test::HasFailure()) return;
        EXPECT_EQ(GlobalsAccessor::Coins(), balance_);
        EXPECT_GE(balance_, 0);
    }

    double balance_;
    std::set<double> history_;
    std::set<double> otherPhone_;
    std::map<ChipsEarnedType, int> grants_;
    Coverage& coverage_;
};

/// One in four is a new player; the others are close to whatever the game does once in a while.
LaunchOptions PlayerFor(int seed, Dice& dice) {
    LaunchOptions options = RoughGame::PhoneFor(seed);
    options.offline = dice.OneIn(6);
    if (dice.OneIn(4)) return options;

    // One pick serves both keys below, so that the two counts agree.
    const char* sessions = dice.Pick({"3", "7", "50"});
    options.settings = {
        {Keys::COINS, dice.Pick({"0", "35", "40000", "2500000", "987654321012"})},
        {Keys::SESSION_COUNT, sessions},
        {Keys::APP_STARTS, sessions},
        {Keys::HANDS_PLAYED, dice.Pick({"38", "248", "5000"})},
        {Keys::GOLDEN_BUCKET_VALUE, dice.Pick({"1000", "149990", "149999"})},
        {Keys::OPTIONS_TRAINER_ACTIVE, dice.Pick({"0", "1"})},
        {Keys::OPTIONS_AMBIENT_ENABLED, "1"},
        {Keys::OPTIONS_SOUND_ENABLED, "1"},
        {Keys::OPTIONS_NOTIFICATIONS_ENABLED, "1"},
    };
    return options;
}

/// One player's random inputs, with what the world does to a phone in between.
class Walk {
public:
    // Members are built in the order of their declaration, and that order matters: the dice choose
    // the player, the game starts with that player, and the books open with the balance of the
    // running game.
    Walk(int seed, Coverage& coverage)
        : dice_(seed), coverage_(coverage), game_(PlayerFor(seed, dice_)), books_(GlobalsAccessor::Coins(), coverage) {
        books_.Watch();
    }

    void Run() {
        // A failed ASSERT leaves just the function it stands in, and a failed EXPECT stops
        // nothing, so the loop looks for failures before each input.
        for (int input = 1; input <= kInputsOfAWalk && !testing::Test::HasFailure(); ++input) {
            SCOPED_TRACE("input " + std::to_string(input));
            PLAY(game_, "random 1");
            ++coverage_["input"];
            Look();
            // On average 25 surprises come in a full walk. The returns follow inputs 250, 500, 750
            // and 1000, after any surprise of the same input.
            if (dice_.OneIn(kInputsBetweenSurprises)) Surprise();
            if (input % kInputsBetweenReturns == 0) Return();
        }
        if (!testing::Test::HasFailure()) CheckPayments();
    }

private:
    void Look() {
        // The predicate answers false for every object, so the search does not stop at a match. A
        // screen that stays open is counted again after each input.
        Scenes::FindIf([this](engine::SceneObject& object) {
            if (std::ranges::count(kScreens, object.name) > 0) ++coverage_[object.name];
            return false;
        });
        const engine::SceneObject* core = Scenes::Find("GameCore");
        const TableUIHandler* table = core ? core->Get<TableUIHandler>() : nullptr;
        // Before a deal the counter may still be running: 90 shown with 10 to add must match a
        // balance of 100.
        if (table && table->CurrentUIState() == TableUIHandler::UIState::BeforeDeal) {
            const UICreditCounter& counter = *table->creditCoinCounter;
            EXPECT_EQ(counter.currentValue + counter.valueToAdd, GlobalsAccessor::Coins());
        }
    }

    void Surprise() {
        // The thirteen entries are equally likely. A backend fault outlasts the surprise that sets
        // it, so that the inputs after it are played under it too.
        const std::function<void()> surprises[] = {
            [&] { SendGift(); },
            [&] {
                game_.SendToPlayers(GrabPlayfabEvent::kSpecialOffer,
                                    dice_.Pick({"liveops_0_99;50;1", "liveops_19_99;200;2"}));
            },
            [&] {
                PLAY(game_, fmt::format("pause\n clock {}\n resume", dice_.Pick({40, 7300, 90'000})));
            },
            [&] {
                engine::Clock::Advance(-std::chrono::seconds(dice_.Pick({40, 7300})));
            },
            [&] { Restart(); },
            [&] { SaveOnOtherPhone(); },
            [&] {
                game_.GetPhone().backend.SetFault(dice_.Pick({Fault::None, Fault::Hang, Fault::Fail, Fault::Hold}));
            },
            [&] { game_.GetPhone().backend.SetFault(Fault::None); },
            [&] { game_.GetPhone().store.FailNext(); },
            [&] {
                game_.GetPhone().store.Pay(dice_.Pick({"pack1", "bucket1", "liveops_0_99"}));
            },
            [&] { game_.GetPhone().ads.FailNext(); },
            [&] { game_.GetPhone().ads.rewardAfterClose = dice_.OneIn(2); },
            [&] { ASSERT_TRUE(game_.Draw()); },
        };
        dice_.Pick(surprises)();
    }

    void SendGift() {
        game_.SendToPlayers(GrabPlayfabEvent::kFreeCoins, std::to_string(dice_.Range(1, 500'000)));
        // Counts one gift for each account, and none while there is no account. CheckPayments uses
        // the sum as an upper limit.
        giftsSent_ += std::ssize(game_.Server().Players());
    }

    void SaveOnOtherPhone() {
        if (!engine::Settings::HasKey(Keys::SESSION_COUNT)) return;
        const int coins = dice_.Range(0, 1'000'000);
        // The books must know this balance before the restart, after which the game may download
        // it.
        books_.ExpectFromOtherPhone(coins);
        ZDPlayfab::SaveDictionary save;
        // The other phone's save differs from the local one in its coins: they go in first, and
        // the loop copies every other key.
        save.Add(Keys::COINS, std::to_string(coins));
        const ZDPlayfab::SaveDictionary local = ZDPlayfab::LocalSaveSerializer::SerializeLocalSave();
        for (const auto& [key, value] : local.Entries()) {
            if (key != Keys::COINS) save.Add(key, value);
        }
        // The save is dated an hour back, now or an hour ahead, so that either side can be the
        // later one.
        const auto time = engine::Clock::LocalNow() + std::chrono::seconds(dice_.Pick({-3600, 0, 3600}));
        game_.SendToPlayers("SaveData", ZDPlayfab::PlayfabDictionarySerializer::SerializeJson(save));
        game_.SendToPlayers("LastSaved", Format::Date(time));
        Restart();
    }

    void Restart() {
        ++coverage_["restart"];
        // The books keep their balance across the restart, so coins lost on the way fail the next
        // Audit. Watch has to follow before play goes on, or the new run's changes would go
        // unbooked.
        game_.Restart();
        books_.Watch();
        // Started offline, the game meets its cloud save in the middle of play.
        game_.GetPhone().device.online = !dice_.OneIn(3);
        if (dice_.OneIn(3)) game_.GetPhone().backend.SetFault(Fault::Fail);
    }

    void Return() {
        // The fault is cleared before the way back is tried, so that a lobby out of reach is not
        // put down to the backend.
        game_.GetPhone().backend.SetFault(Fault::None);
        game_.GetPhone().backend.Release();
        ASSERT_TRUE(game_.ReturnToLobby());
    }

    /// After a calm start, nothing is owed any more.
    void CheckPayments() {
        // This is the game's own Restart and not the Walk's, which could leave the phone offline
        // or the backend failing.
        game_.Restart();
        books_.Watch();
        Return();
        PLAY(game_, "tap GetCoinsButton\n wait 3");
        Return();
        const int paid = game_.GetPhone().database.Sql().execAndGet("SELECT count(*) FROM store_transactions").getInt();
        // Every stored transaction must have been granted exactly once over all the runs of the
        // walk. Gifts have just an upper limit, since a new gift is written to the same key and
        // can replace one not yet collected.
        EXPECT_EQ(books_.Grants(ChipsEarnedType::Purchase), paid);
        EXPECT_LE(books_.Grants(ChipsEarnedType::LiveOpsFreeCoins), giftsSent_);
        if (ZDPlayfab::PlayFabUserData::AccountDeleted()) ++coverage_["deleted account"];
    }

    Dice dice_;
    Coverage& coverage_;
    RoughGame game_;
    Accountant books_;
    std::ptrdiff_t giftsSent_ = 0;
};

TEST(RandomPlay, NeverThrowsSticksOrMiscountsACoin) {
    Coverage coverage;
    // The short form takes seeds 0 to 5; round 2 of the long form takes 2000 to 2019.
    for (const int seed : soak::Seeds(6, 20)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Walk(seed, coverage).Run();
        if (HasFailure()) return;
    }

    // A walk that idles in a corner would pass all of the above. The rare screens are counted over all the rounds.
    for (const char* screen : kScreens) coverage.try_emplace(screen);
    // Adds a zero for a source that never came up and leaves existing counts alone, so that gaps
    // show in the list.
    for (const char* source : kSources) coverage.try_emplace(source);
    for (const auto& [what, count] : coverage) std::cout << "Covered " << what << ": " << count << '\n';
    for (const std::string table : {SceneNames::kSpinTable, SceneNames::kMultiTable}) {
        // Six full walks make 6000 inputs, and 6000 / 300 is 20, so each table needs at least 21
        // reports of coins spent.
        EXPECT_GT(coverage["hand in " + table], coverage["input"] / 300) << table;
    }
}

}  // namespace
