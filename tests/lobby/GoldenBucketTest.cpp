/*
 * Plays whole games through scripted taps to pin down how the golden bucket fills, sells and takes
 * its settings. Every test builds its own LobbyGame, brings it to a screen with PLAY, then reads
 * BucketHandler or the screen. The bucket's value is written straight into it or into the saved
 * settings, so that a test can start at the edge it is about. PLAY asserts, so a script that fails
 * ends its test at once.
 */
#include "lobby/LobbyGame.h"
#include "lobby/bucket/BucketHandler.h"
#include "online/tuning/PlayFabSegments.h"
#include "services/ORV.h"

using engine::Settings;

namespace {

// At 1,000 coins a spend of 500 adds 248, nearly half; at 90,000 a spend of 1,000 adds 200; at
// 140,000 a spend of 500 adds only 19. A fill stops at 150,000, yet a stored 400,000 is neither
// cut down nor added to.
TEST(GoldenBucket, TakesAShareOfEachSpendThatFallsAsItFills) {
    struct Case {
        const char* stored;
        double spent;
        double coins;
        int icon;
    };
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    for (const Case& c : {Case{"", 0, 1000, -1}, Case{"rubbish", 0, 1000, -1}, Case{"500", 500, 1248, 0},
                          Case{"37500", 0, 37'500, 0}, Case{"90000", 1000, 90'200, 1}, Case{"140000", 500, 140'019, 2},
                          Case{"149990", 1000, 150'000, 2}, Case{"400000", 1000, 400'000, 2}}) {
        // Written behind the handler's back, so empty and unreadable text reach it as a damaged
        // save would. Both count as 1,000 coins, for which there is no icon (-1).
        Settings::SetString(SavedPrefKeys::GOLDEN_BUCKET_VALUE, c.stored);
        GlobalsAccessor::RemoveCoinsWithEvent(c.spent, ChipsSpentType::Gameplay);
        EXPECT_EQ(BucketHandler::BucketCoinValue(), c.coins) << c.stored;
        EXPECT_EQ(BucketHandler::BucketCoinIconID(), c.icon) << c.stored;
    }
}

TEST(GoldenBucket, FillsFromPlayAndPopsUpOnceWhenFull) {
    for (const char* toTable : {LobbyGame::kToSpinTable, LobbyGame::kToMultiTable}) {
        LobbyGame game;
        PLAY(game, LobbyGame::kToLobby);
        // A tenth of a coin short, so the share of a single bet fills it.
        BucketHandler::SetBucketValue(149'999.9);
        PLAY(game, std::string(toTable) + "\n tap DealButton\n wait 3");
        // The deal has already filled the bucket, but the popup must not come up in the middle of
        // a hand.
        EXPECT_FALSE(game.CanTap("BuyButton"));
        EXPECT_NE(BucketHandler::MaxedOutTimestamp(), engine::kMinDateTime);

        PLAY(game, "tap DrawButton\n see 150,000\n tap InfoButton\n back\n see FULL!\n back");
        PLAY(game, "tap DealButton\n tap DrawButton\n wait 10");
        EXPECT_FALSE(game.CanTap("BuyButton"));
        PLAY(game,
             "tap MoreGamesButton\n see FULL!\n tap Bucket\n tap BuyButton\n tap SheetConfirm\n see 150,000 Coins.");
        EXPECT_FALSE(game.Sees("FULL!"));
    }
}

TEST(GoldenBucket, FollowsTheSegment) {
    LobbyGame game;
    PLAY(game, "tap SpinPokerButton\n tap GetCoinsButton");
    BucketHandler::SetBucketValue(1'000'000);
    for (const auto& [segment, product] : {std::pair{"Minnow", "bucket1"},
                                           {"SuperMinnow", "bucket2"},
                                           {"Whale", "bucket2"},
                                           {"SuperWhale", "bucket3"},
                                           {"MegaWhale", "bucket3"},
                                           {"NonSpender", "bucket1"}}) {
        // The answer arrives later, hence the wait below. NonSpender comes last because the
        // purchase after the loop needs bucket1 on offer.
        game.Line().Store().SetSegment(game.Player(), segment);
        PlayFabSegments::GetPurchaseSegment();
        game.Wait(1);
        EXPECT_TRUE(game.CanTap(product)) << segment;
        // A million coins fill the first two products but not bucket3. The std::string makes this
        // a comparison of text and not of pointers.
        EXPECT_EQ(game.Sees("FULL!"), product != std::string("bucket3")) << segment;
    }
    PLAY(game, "tap bucket1\n tap SheetConfirm");
    EXPECT_TRUE(game.SettlesAt(1'000'000)) << "a bucket that has shrunk still pays all that is in it";
}

TEST(GoldenBucket, ItsPopupWaitsForAPurchaseThroughAFailedReloadOfTheStore) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    BucketHandler::SetBucketValue(52'345);
    PLAY(game, "tap Bucket\n tap BuyButton\n see Test store");
    // Armed before the retry, so that it is the reload that fails while the purchase is still
    // undecided.
    game.GetPhone().store.FailNext();
    ORV::purchase().RetryInit();
    game.Wait(1);
    EXPECT_TRUE(engine::Scenes::Find("Loader")) << "the store's sheet is still open";

    PLAY(game, "tap SheetConfirm\n see 52,345 Coins.\n tap CollectButton");
    EXPECT_TRUE(game.SettlesAt(52'345));
    EXPECT_FALSE(engine::Scenes::Find("Loader"));
}

TEST(GoldenBucket, TakesItsSettingsFromTheTitleDataUnlessTheyAreMalformed) {
    LobbyGame game;
    game.Line().Store().SetTitleData("Bucket_Settings", R"({"minValue":5000,"shopPosition":7})");
    PLAY(game, "tap SpinPokerButton\n see 5,000\n see FULL!");
    EXPECT_EQ(BucketHandler::ShopPosition(), 1);

    // Nested 100,000 deep, which would exhaust the stack of a parser that recurses without a
    // limit.
    const std::string deep = R"({"minValue":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> malformed = {"{",
                                                "[1]",
                                                "null",
                                                R"({"minValue":-5})",
                                                R"({"minValue":"9"})",
                                                R"({"fillRateMin":1e300})",
                                                R"({"shopPosition":1e99})",
                                                deep};
    // The bare brace has to be first: five later texts begin with it, and their log lines could be
    // counted as its own. After each text the 5,000 from the title data must still stand.
    for (const std::string& text : malformed) {
        BucketHandler::ApplySettings(text);
        EXPECT_EQ(game.Logged("is malformed, and is ignored: " + text.substr(0, 100)), 1) << text.substr(0, 100);
        EXPECT_EQ(BucketHandler::MinValue(), 5000) << text.substr(0, 100);
    }
}

}  // namespace
