/*
 * Follows a purchase from the store to the balance and checks that it is paid once, whatever
 * screens are open and whenever the game stops. A delivered purchase is first saved in the
 * settings as an owed note, and then the store is told that it arrived. A Shop that hears of it
 * redeems the note for coins; if none does, the game pays by itself and announces the amount.
 * Notes from before this run wait for StartupSettled, and HoldPayments delays payment while the
 * balance may be replaced. Tests compare the coins with the store's count of unfinished purchases.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/storage/Settings.h"
#include "services/ORV.h"
#include "services/ServiceHooks.h"
#include "services/ServicesRig.h"
#include "services/purchase/OwedPurchases.h"
#include "services/purchase/Products.h"
#include "state/GlobalsAccessor.h"
#include "state/SettingKeys.h"

namespace {

using namespace Orvalis::Purchase;
using platform::ProductType;
using platform::Sheet;
using platform::local::DeviceType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr double kPack1 = 62'500;
constexpr double kPack3 = 625'000;

/// Pays three frames after it hears of a purchase, as the shops do.
class Shop : public engine::Component {
public:
    std::vector<std::string> heard;
    std::vector<std::string> failures;
    // Counts what this screen paid by itself, which the shared balance cannot tell when several
    // screens are open.
    double paid = 0;

private:
    void OnEnable() override {
        // Listening ends when the component is disabled, so a closed screen does not hear of later
        // purchases.
        ListenWhileEnabled(ORV::purchase().OnProductPurchasedEvent, &Shop::OnPurchased);
        ListenWhileEnabled(ORV::purchase().OnProductPurchasedFailedEvent, &Shop::OnFailed);
        ListenWhileEnabled(ORV::purchase().OnInitialisedFailedEvent, &Shop::OnFailed);
        ListenWhileEnabled(ORV::purchase().OnPurchaseRestoredFailedEvent, &Shop::OnFailed);
    }
    // Failures of buying, initialising and restoring share one list, so a test can check their
    // order too.
    void OnFailed(const PurchaseFailedEvent& failure) { failures.push_back(failure.error); }
    void OnPurchased(const PurchaseEvent& purchase) {
        heard.push_back(purchase.product.id);
        StartRoutine(Grant(purchase));
    }
    // Takes the purchase by value: the routine goes on after the event has returned, when a
    // reference to its argument could no longer be used.
    engine::Routine Grant(PurchaseEvent purchase) {
        // The delay leaves a gap between hearing and paying, in which the tests interrupt.
        co_await engine::Frames(3);
        // Redeeming uses up the note. With several shops open, the first gets the coins and the
        // others get nothing and stop.
        const auto coins = OwedPurchases::Redeem(purchase);
        if (!coins) co_return;
        paid += *coins;
        GlobalsAccessor::AddCoinsWithEvent(*coins, ChipsEarnedType::Purchase);
    }
};

struct Store : ServicesRig {
    using ServicesRig::ServicesRig;

    // Boot alone leaves purchases from before this run unpaid; they are paid once start-up has
    // settled and a frame has passed.
    void Open(const engine::Builder& edit = {}) {
        Boot(edit);
        OwedPurchases::StartupSettled();
        Frames();
    }
    void Reopen() {
        Relaunch();
        Open();
    }
    // Adds no waiting of its own after the press, so that a test can choose how many frames pass
    // before it interrupts.
    void Buy(const std::string& productID) {
        ORV::purchase().BuyProduct(productID);
        Press(Sheet::kConfirm);
    }
};

// Relies on pack1 being the first configured product. The edit applies to the scene's object, so
// it has to be passed again after a relaunch.
void MakePack1NonConsumable(engine::SceneObject& bootstrap) {
    bootstrap.Require<PurchaseConfiguration>().productConfigurations[0].productType = ProductType::NonConsumable;
}

TEST(Purchase, IsPaidOnceHoweverManyScreensAreOpen) {
    for (const int screens : {0, 1, 3}) {
        SCOPED_TRACE(screens);
        Store store;
        store.Open();
        std::vector<Shop*> shops;
        for (int i = 0; i < screens; ++i) shops.push_back(&store.Spawn<Shop>());
        store.Buy("pack3");
        store.Wait(1);

        EXPECT_EQ(GlobalsAccessor::Coins(), kPack3);
        EXPECT_TRUE(GlobalsAccessor::HasMadePurchase());
        // With no screen open the rig hears the announcement of 625'000. Otherwise the first shop
        // pays and nothing is announced, since its screen shows the purchase.
        EXPECT_EQ(store.announced, screens == 0 ? std::vector{kPack3} : std::vector<double>());
        for (const Shop* shop : shops) EXPECT_EQ(shop->paid, shop == shops.front() ? kPack3 : 0);
        EXPECT_THAT(store.Reported("purchase"), ElementsAre(R"({"id":"625000 Coin Pack","revenue":9.99})"));
        EXPECT_EQ(store.phone->store.UnfinishedCount(), 0);
    }
}

TEST(Purchase, IsPaidOnceWhenInterruptedAtAnyFrame) {
    // Each entry cuts the purchase off in its own way: the shop's routine stops, the game
    // restarts, or the game restarts and the store delivers the same purchase again.
    const std::pair<const char*, std::function<void(Store&, Shop&)>> interruptions[] = {
        {"the screen closes", [](Store&, Shop& shop) { shop.Object().SetActive(false); }},
        {"the game ends", [](Store& store, Shop&) { store.Reopen(); }},
        {"the game ends before the store has heard from it",
         [](Store& store, Shop&) {
             // Sets the store's transactions back to unfinished, as if it had never been told. It
             // will deliver them again, and the game must recognise that they are paid.
             store.phone->database.Sql().exec("UPDATE store_transactions SET finished = 0");
             store.Reopen();
         }},
    };
    for (const auto& [what, interrupt] : interruptions) {
        Store store;
        store.Open();
        // Zero to seven frames cover the time before, during and after the three frames for which
        // a Shop waits.
        for (int frames = 0; frames < 8; ++frames) {
            SCOPED_TRACE(fmt::format("{} after {} frames", what, frames));
            auto& shop = store.Spawn<Shop>();
            store.Buy("pack1");
            store.Frames(frames);
            interrupt(store, shop);
            store.Wait(0.5f);
            // The rounds share one balance: 62'500 after the first, 125'000 after the second. A
            // lost payment and a double one therefore both show in the round where they happen.
            ASSERT_EQ(GlobalsAccessor::Coins(), kPack1 * (frames + 1));
            ASSERT_EQ(store.phone->store.UnfinishedCount(), 0);
        }
    }
}

TEST(Purchase, IsOnTheDiskBeforeTheStoreIsToldThatItArrived) {
    Store store;
    store.Open();
    TempFolder snapshot;
    // What a kill in the middle of the frame would leave behind.
    ORV::purchase().OnProductPurchasedEvent.AddListener(engine::wholeRun, [&] {
        // A separate connection sees just what has been committed to the file, which is what a
        // killed game would leave.
        SQLite::Database settings(store.Profile() / "settings.db");
        settings.backup((snapshot / "settings.db").c_str(), SQLite::Database::Save);
    });
    store.Buy("pack3");
    store.Wait(1);
    // The store must consider the purchase finished here. It will not deliver it again, so the
    // note in the snapshot is all that can still pay it.
    ASSERT_EQ(store.phone->store.UnfinishedCount(), 0);

    store.Relaunch([&] {
        SQLite::Database settings(store.Profile() / "settings.db", SQLite::OPEN_READWRITE);
        settings.backup((snapshot / "settings.db").c_str(), SQLite::Database::Load);
    });
    // The snapshot was taken before the payment, so the restored balance is still 0.
    ASSERT_EQ(GlobalsAccessor::Coins(), 0);
    // Offline, the store cannot help, and the coins have to come from the saved note.
    store.phone->device.online = false;
    store.Open();
    EXPECT_EQ(GlobalsAccessor::Coins(), kPack3);
}

TEST(Purchase, StaysWithTheStoreWhileItsNoteCannotBeSaved) {
    Store store;
    store.Open();
    SQLite::Database settings(store.Profile() / "settings.db", SQLite::OPEN_READWRITE);
    // The trigger is part of the database file, so it also makes inserts fail that the game does
    // through its own connection.
    settings.exec("CREATE TRIGGER full BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    store.Buy("pack3");
    store.Frames(2);
    // Without a saved note the store must not be told that the purchase arrived, or a restart
    // would lose it.
    EXPECT_EQ(store.phone->store.UnfinishedCount(), 1);

    settings.exec("DROP TRIGGER full");
    store.Wait(1);
    store.Reopen();
    EXPECT_EQ(GlobalsAccessor::Coins(), kPack3);
    EXPECT_EQ(store.phone->store.UnfinishedCount(), 0);
}

TEST(Purchase, DeliveredDuringAnotherIsNotTakenForIt) {
    Store store;
    store.Open();
    auto& shop = store.Spawn<Shop>();
    // The sheet for pack3 stays open while pack1 is delivered from elsewhere. The shop must not
    // take pack1 for the answer to its own purchase, so pack1 is paid and announced separately.
    ORV::purchase().BuyProduct("pack3");
    store.phone->store.Pay("pack1");
    store.Wait(1);
    EXPECT_THAT(shop.heard, IsEmpty());
    EXPECT_THAT(store.announced, ElementsAre(kPack1));

    store.Press(Sheet::kConfirm);
    store.Wait(1);
    EXPECT_THAT(shop.heard, ElementsAre("pack3"));
    EXPECT_EQ(GlobalsAccessor::Coins(), kPack1 + kPack3);
}

TEST(Purchase, WaitsWhileTheBalanceMayBeOverwritten) {
    Store store;
    // Paid before Boot, so this purchase belongs to the time before the run and has to wait.
    store.phone->store.Pay("pack1");
    store.Boot();
    store.Wait(1);
    store.Buy("pack3");
    store.Wait(1);
    EXPECT_EQ(GlobalsAccessor::Coins(), kPack3) << "Only the purchase from before this run waits for start-up";
    OwedPurchases::StartupSettled();
    store.Frames();
    EXPECT_EQ(GlobalsAccessor::Coins(), kPack3 + kPack1);

    store.Spawn<Shop>();
    // Payments wait for as long as this object lives; the reset below lets them go on.
    auto download = OwedPurchases::HoldPayments();
    store.Buy("pack3");
    store.Wait(1);
    // Plays the part of a download that replaces the balance and the purchase flag. Coins paid
    // before it would be lost, whereas paying after it gives 7 + 625'000 and sets the flag again.
    GlobalsAccessor::SetCoins(7);
    GlobalsAccessor::SetHasMadePurchase(false);
    download.reset();
    store.Frames();
    EXPECT_EQ(GlobalsAccessor::Coins(), 7 + kPack3);
    EXPECT_TRUE(GlobalsAccessor::HasMadePurchase());
}

TEST(Purchase, OfAnOfferOrABucketPaysItsWorthAndUsesItUp) {
    struct Case {
        const char* product;
        /// The product of the stored offer and the bucket's value: when the store reports, and when the game pays.
        std::pair<std::string, double> atReport, atPayment;
        double coins;
        const char* usedUp;
        const char* report;
    };
    const char* const offerReport = R"({"id":"liveops_4_99","revenue":4.99})";
    const char* const bucketReport = R"({"id":"","revenue":0.0})";
    // An offer known at either moment pays 150'000; without a matching one the price's base of
    // 125'000 applies. It is used up only if it is still the stored one at payment: in the fourth
    // row another has taken its place and must not be ended. A bucket pays the larger of its two
    // values, so 1'000 and 90'000 give 90'000 in either order.
    const Case cases[] = {
        {"liveops_4_99", {"liveops_4_99", 0}, {"liveops_4_99", 0}, 150'000, "offer", offerReport},
        {"liveops_4_99", {"", 0}, {"", 0}, 125'000, "", offerReport},
        {"liveops_4_99", {"liveops_9_99", 0}, {"liveops_9_99", 0}, 125'000, "", offerReport},
        {"liveops_4_99", {"liveops_4_99", 0}, {"liveops_9_99", 0}, 150'000, "", offerReport},
        {"liveops_4_99", {"", 0}, {"liveops_4_99", 0}, 150'000, "offer", offerReport},
        {"bucket1", {"", 1'000}, {"", 90'000}, 90'000, "bucket", bucketReport},
        {"bucket2", {"", 90'000}, {"", 1'000}, 90'000, "bucket", bucketReport},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Store store;
        // The hooks read this variable by reference, so changing it later changes what the game
        // sees at payment.
        auto state = test.atReport;
        std::string usedUp;
        ServiceHooks& hooks = ServiceHooks::instance;
        hooks.offerRewardCoins = [&](const auto& id) {
            // The fraction has to be dropped, not rounded: 150'000.6 pays 150'000.
            return id == state.first ? 150'000.6 : std::optional<double>();
        };
        hooks.endOffer = [&] { usedUp += "offer"; };
        // An emptied bucket is worth 0, so its value has to be read before it is marked as
        // purchased.
        hooks.bucketCoinValue = [&] { return usedUp.empty() ? state.second : 0; };
        hooks.bucketPurchased = [&] { usedUp += "bucket"; };

        store.phone->store.Pay(test.product);
        store.Boot();
        // The purchase has been reported but still waits for start-up to settle, which is the gap
        // in which an offer or bucket can change.
        state = test.atPayment;
        OwedPurchases::StartupSettled();
        store.Frames();

        EXPECT_EQ(GlobalsAccessor::Coins(), test.coins);
        EXPECT_THAT(store.announced, ElementsAre(test.coins));
        EXPECT_EQ(usedUp, test.usedUp);
        EXPECT_THAT(store.Reported("purchase"), ElementsAre(test.report));
    }
}

TEST(Purchase, ThatIsCancelledOrFailsPaysNothingAndFreesTheStore) {
    Store store;
    store.Open();
    auto& shop = store.Spawn<Shop>();
    ORV::purchase().BuyProduct("pack1");
    ORV::purchase().BuyProduct("pack2");
    // The second purchase is refused while the first one's sheet is open, and does not count as a
    // failure in the shop's list.
    EXPECT_EQ(store.Logged("PurchaseManager is busy!"), 1);
    store.Press(Sheet::kCancel);
    store.Frames();

    ORV::purchase().BuyProduct("pack1");
    // The connection is lost while the sheet is open, so confirming is declined. The next attempt
    // starts offline and fails as unavailable.
    store.phone->device.online = false;
    store.Press(Sheet::kConfirm);
    store.Frames();
    ORV::purchase().BuyProduct("pack1");
    store.Frames();
    EXPECT_THAT(shop.failures, ElementsAre("UserCancelled", "PaymentDeclined", "PurchasingUnavailable"));

    // A restart would pay any note that was left behind by mistake.
    store.Reopen();
    EXPECT_EQ(GlobalsAccessor::Coins(), 0);
    EXPECT_FALSE(GlobalsAccessor::HasMadePurchase());
}

TEST(Purchase, ADamagedNoteCostsNoOtherOne) {
    // The first two texts are no list at all and pay nothing. In the third, the entry with a
    // numeric product is skipped and the other one is still paid: its stored 0 coins give way to
    // the pack's 62'500.
    const std::pair<const char*, double> cases[] = {
        {"[{", 0},
        {"7", 0},
        {R"([{"product":3},{"transaction":"a","product":"pack1","coins":0}])", kPack1},
    };
    for (const auto& [stored, coins] : cases) {
        SCOPED_TRACE(stored);
        Store store;
        engine::Settings::SetString(SettingKeys::kOwedPurchases, stored);
        store.Open();
        EXPECT_EQ(GlobalsAccessor::Coins(), coins);
        EXPECT_EQ(store.Logged("owed purchase"), 1);
    }
}

TEST(Catalogue, LoadsOnARetryAndLacksWhatTheStoreDoesNotSell) {
    Store store;
    // Spawned before Open so that it is already listening when the catalogue fails to load.
    auto& shop = store.Spawn<Shop>();
    store.phone->store.FailNext();
    store.Open();
    PurchaseManager& manager = ORV::purchase();
    EXPECT_TRUE(manager.isFailed && !manager.isReady);
    EXPECT_THAT(shop.failures, ElementsAre("Purchasing Unavailable"));

    // The manager must be able to try again without the object that configured it.
    engine::Scenes::Find("ORVConfiguration")->Destroy();
    store.Frames();
    // Removed before the retry, so the catalogue that loads lacks pack2 and buying it throws.
    store.phone->store.listings.erase("pack2");
    manager.RetryInit();
    store.Frames();
    EXPECT_TRUE(manager.isReady && !manager.isFailed);
    EXPECT_THAT([&] { manager.BuyProduct("pack2"); },
                testing::ThrowsMessage<std::invalid_argument>("productID pack2 not found"));

    store.Buy("pack3");
    store.Wait(1);
    EXPECT_EQ(shop.paid, kPack3);
}

TEST(Catalogue, ChargesThePricesThatAreReported) {
    Store store;
    store.Open();
    for (const auto& [id, listing] : store.phone->store.listings) {
        // Buckets are left out because they are reported with a revenue of 0, not with their
        // price.
        if (Products::IsBucket(id)) continue;
        const double price =
            Products::IsOffer(id) ? Products::OfferPrice(id).value() : Products::FindCoinPack(id)->revenue;
        EXPECT_EQ(ORV::purchase().GetPurchaseProduct(id).priceWithCurrency, fmt::format("${:.2f}", price));
    }
}

TEST(Catalogue, AnOffersIdGivesItsPriceAndBaseCoins) {
    // As these cases show, the two numbers are read together as cents: 4 and 99 make 499, hence
    // 4.99, while 4 and 9 make 49, hence 0.49. A missing, negative or non-numeric part gives no
    // price, and then the base is 0 coins.
    const std::tuple<const char*, std::optional<double>, double> cases[] = {
        {"liveops_4_99", 4.99, 125'000},
        {"liveops_2_50", 2.5, 50'000},
        {"liveops_3_50", 3.5, 100'000},
        {"liveops_4_9", 0.49, 0},
        {"liveops_4", {}, 0},
        {"liveops_-4_99", {}, 0},
        {"liveops_a_b", {}, 0},
        {"", {}, 0},
    };
    for (const auto& [id, price, coins] : cases) {
        EXPECT_EQ(Products::OfferPrice(id), price) << id;
        EXPECT_EQ(Products::OfferBaseCoins(price.value_or(0)), coins) << id;
    }
}

TEST(Catalogue, AnOwnedProductIsReportedWithoutTheStoreAndNotPaidAgain) {
    Store store;
    store.Open(MakePack1NonConsumable);
    store.Buy("pack1");
    store.Wait(1);
    EXPECT_TRUE(ORV::purchase().GetPurchaseProduct("pack1").isPurchased);

    store.Relaunch();
    store.Open(MakePack1NonConsumable);
    auto& shop = store.Spawn<Shop>();
    ORV::purchase().BuyProduct("pack1");
    // No frame has passed since BuyProduct, so the event is raised within the call itself.
    EXPECT_THAT(shop.heard, ElementsAre("pack1"));
    EXPECT_FALSE(store.HasSheet());
    store.Wait(1);
    // The shop hears of the product and tries to redeem it, but no note is owed, so the balance
    // stays at one pack.
    EXPECT_EQ(GlobalsAccessor::Coins(), kPack1);
}

TEST(Restore, AsksOnlyApplesStore) {
    for (const DeviceType device : {DeviceType::IOS, DeviceType::Android}) {
        const bool apple = device == DeviceType::IOS;
        Store store(device);
        store.Open();
        auto& shop = store.Spawn<Shop>();
        int restored = 0;
        ORV::purchase().OnPurchaseRestoredEvent.AddListener(&shop, [&] { ++restored; });

        ORV::purchase().RestorePurchases();
        // Apple's store has to be asked, which takes time. Elsewhere there is nothing to wait for,
        // yet the restored event must still come, so that a caller is not left waiting.
        EXPECT_EQ(ORV::purchase().isRestoring, apple);
        store.Frames();
        EXPECT_EQ(restored, 1);

        store.phone->store.FailNext();
        ORV::purchase().RestorePurchases();
        store.Frames();
        EXPECT_FALSE(ORV::purchase().isRestoring);
        // The vector holds one text on Apple's device and is empty on the other, where the failure
        // arranged above is not met because the store is not asked.
        EXPECT_EQ(shop.failures, std::vector<std::string>(apple, "Restore Failed"));
    }
}

}  // namespace
