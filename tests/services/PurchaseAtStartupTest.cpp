#include <filesystem>

#include "app/Phone.h"
#include "services/ORV.h"
#include "state/GlobalsAccessor.h"
#include "support/TestGame.h"

namespace {

constexpr double kFirstRunCoins = 10'000;
constexpr double kPack1 = 62'500;
/// Long enough to reach the lobby, and for an upload to finish.
constexpr float kStartupSeconds = 8;

TEST(PurchaseInTheGame, PendingAtTheFirstStartComesOnTopOfTheFirstRunGrant) {
    TestGame game;
    game.GetPhone().store.Pay("pack1");
    game.Wait(kStartupSeconds);
    EXPECT_EQ(GlobalsAccessor::Coins(), kFirstRunCoins + kPack1);
}

TEST(PurchaseInTheGame, PendingAfterAReinstallComesOnTopOfTheCloudSave) {
    TestGame game;
    game.Wait(kStartupSeconds);
    GlobalsAccessor::AddCoinsWithEvent(777, ChipsEarnedType::None);
    game.Wait(kStartupSeconds);

    game.Restart([&] { std::filesystem::remove(game.Profile() / "settings.db"); });
    game.GetPhone().store.Pay("pack1");
    ASSERT_TRUE(game.RunUntil([] { return GlobalsAccessor::Coins() > kPack1; }));
    EXPECT_EQ(GlobalsAccessor::Coins(), kFirstRunCoins + 777 + kPack1);

    // The game ends before this installation has ever uploaded, so the cloud still has the balance without the pack.
    game.Restart();
    game.Wait(kStartupSeconds);
    EXPECT_EQ(GlobalsAccessor::Coins(), kFirstRunCoins + 777 + kPack1);
    EXPECT_EQ(game.Logged("Conflict found"), 0);
}

TEST(PurchaseInTheGame, IsPaidOnceWhenTheGameEndsAtAnyFrameAfterItsConfirmation) {
    TestGame game;
    game.Wait(kStartupSeconds);
    double expected = kFirstRunCoins;
    // The later ones fall around the upload of the new balance.
    for (const int frames : {0, 1, 2, 3, 4, 5, 6, 7, 30, 68, 70, 72, 74, 76}) {
        ORV::purchase().BuyProduct("pack1");
        ASSERT_TRUE(game.Play("tap SheetConfirm"));
        game.Frames(frames);
        game.Restart();
        game.Wait(kStartupSeconds);
        expected += kPack1;
        ASSERT_EQ(GlobalsAccessor::Coins(), expected) << "after " << frames << " frames";
    }
}

}  // namespace
