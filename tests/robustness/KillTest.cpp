/*
 * Plays the real program as a child process, kills it at random moments and checks that the
 * profile stays whole and that coins match payments. A Player keeps one profile through many
 * kills: it walks to the button of a random Deed, notes the coins and transactions, sends the rest
 * of the script, kills the game partway, starts it again and compares. Scripts go in through
 * standard input and the printed lines tell what the game holds, while transactions are counted in
 * copies of its databases. How long an undisturbed deed takes sets the range of delays for later
 * kills.
 */
#include <chrono>
#include <cmath>
#include <csignal>
#include <iostream>
#include <map>
#include <optional>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "lobby/liveops/GrabPlayfabEvent.h"
#include "platform/local/backend/BackendStore.h"
#include "robustness/Soak.h"
#include "robustness/WayOut.h"
#include "support/ChildProcess.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using Duration = std::chrono::duration<double>;

constexpr int kKillsOfAPlayer = 10;
constexpr double kFirstRunCoins = 10'000;
/// A new player's bet is one credit of 5 coins, on one line or on up to three hands, and no hand pays 1000 credits.
constexpr double kCoinsPerCredit = 5;
constexpr double kDearestHand = 3 * kCoinsPerCredit;
constexpr double kLargestWin = 1000 * kDearestHand;

/// Something that moves coins, and that the kill interrupts.
struct Deed {
    // Also the key under which the duration is kept, and Do compares it with "offer" to know when
    // an offer must be sent first.
    const char* name;
    /// From the lobby to the button that does it.
    std::vector<const char*> approach;
    /// It ends once the cloud has the result.
    const char* script;
    /// Of a purchase; that of the bucket is stored.
    std::optional<double> worth;
};

// Do compares a deed's script with this pointer, not with its text, so a purchase must use this
// very constant to be checked as one.
constexpr const char* kPay = "tap SheetConfirm\n wait 1.5";
constexpr const char* kPlayHand = "tap DealButton\n tap DrawButton\n wait 1.5";
const Deed kDeeds[] = {
    {"pack", {"GetCoinsButton", "pack2", "SheetConfirm"}, kPay, 250'000},
    {"offer", {"SpecialOfferButton", "BuyButton", "SheetConfirm"}, kPay, 75'000},
    {"bucket in the lobby", {"Bucket", "BuyButton", "SheetConfirm"}, kPay},
    {"bucket in the shop", {"GetCoinsButton", "bucket1", "SheetConfirm"}, kPay},
    {"pack at a table", {"JacksOrBetter", "AddCoinsButton", "pack1", "SheetConfirm"}, kPay, 62'500},
    {"spin hand", {"JacksOrBetter", "DealButton"}, kPlayHand},
    {"multi hand", {"SelectAGameButton", "MultiHandsButton", "JacksOrBetter3", "DealButton"}, kPlayHand},
};
/// Two dollars' worth of coins, and half as much again.
constexpr const char* kOffer = "liveops_1_99;50;1";

/// One profile, played through the real program's standard input.
class Player {
public:
    /// How the kills have fallen.
    using Tally = std::map<std::string, int>;

    Player(int seed, Tally& tally) : seed_(seed), dice_(seed), tally_(tally) {}

    void Run() {
        // The very first start writes the most.
        if (seed_ % 2 == 1) KillDuringStart();
        Start();
        // Holds after a kill in the very first start too: the opening coins must be neither lost
        // nor granted twice.
        ASSERT_EQ(Stored("COINS"), kFirstRunCoins);
        for (int kill = 0; kill < kKillsOfAPlayer && !testing::Test::HasFailure(); ++kill) {
            const Deed& deed = dice_.Pick(kDeeds);
            SCOPED_TRACE(fmt::format("kill {}: {}", kill, deed.name));
            // Undisturbed, which tells how long it takes on this machine.
            if (!durations_.contains(deed.name)) Do(deed, false);
            Do(deed, true);
        }
        game_->Write("wait 1\n");
        const ChildProcess::Outcome outcome = game_->Finish();
        EXPECT_EQ(outcome.status, 0) << outcome.output;
    }

private:
    void Do(const Deed& deed, bool killed) {
        if (deed.name == std::string("offer")) SendOffer();
        if (dice_.OneIn(2)) Play("clock 60");
        // The last button is reached but not tapped, as the script does that. The figures below
        // are therefore taken before anything is paid or staked.
        for (const char* button : deed.approach) {
            Reach(button);
            if (button != deed.approach.back()) Play(fmt::format("tap {}\n wait 0.2", button));
        }
        const double before = Stored("COINS");
        // Without a fixed worth the bucket's present value counts, rounded down: 149999.5 pays
        // 149999.
        const double worth = deed.worth.value_or(std::floor(Stored("GOLDEN_BUCKET_VALUE")));
        const int paidBefore = Count("device.db", "store_transactions");

        if (killed) {
            // Written without waiting for the end, as Play would do. The square below favours
            // early kills: a draw of 0.5 waits a quarter of the measured time.
            game_->Write(fmt::format("{}\n", deed.script));
            // Most of the writing is done in the first frames.
            KillAfter(durations_[deed.name] * std::pow(dice_.Value(), 2));
            // The stage has to be read before the next start, which may complete the purchase.
            ++tally_[deed.script == kPay ? "in a purchase, " + StageOfPurchase(paidBefore) : "in a hand"];
            // Recovery may be interrupted as well, and must then succeed at the following start.
            if (dice_.OneIn(3)) KillDuringStart();
            Start();
        } else {
            durations_[deed.name] = Timed([&] { Play(deed.script); });
            Reach(kLobbyButton);
        }

        const double gained = Stored("COINS") - before;
        const int paid = Count("device.db", "store_transactions") - paidBefore;
        EXPECT_EQ(Count("device.db", "store_transactions WHERE NOT finished"), 0);
        if (deed.script == kPay) {
            // An undisturbed purchase is paid exactly once; a killed one may also not have been
            // paid at all.
            EXPECT_TRUE(paid == 1 || (killed && paid == 0)) << paid;
            // Ties coins to payment in both directions: with no transaction nothing may be gained,
            // and with one for a pack of 250,000 exactly that much.
            EXPECT_EQ(gained, paid * worth);
        } else {
            // The range runs from losing the largest stake, 15 coins, to the largest win, 15,000.
            // A gain of -15, 0 or 10 passes, while 12 is no whole number of credits.
            EXPECT_TRUE(gained >= -kDearestHand && gained <= kLargestWin && std::fmod(gained, kCoinsPerCredit) == 0)
                << gained;
        }
    }

    void Launch() {
        constexpr const char* kDevices[] = {"android", "ios", "fireos"};
        game_.emplace("cardhall", std::vector<std::string>{"--headless", "--profile", profile_.Path(), "--device",
                                                           kDevices[seed_ % 3], "--seed",
                                                           std::to_string(dice_.Range(0, 1'000'000)), "--script", "-"});
    }

    void Start() {
        startDuration_ = Timed([&] {
            Launch();
            Play("wait 4");
        });
        // After the lobby is reached, no file may have been set aside as damaged: a kill must not
        // leave one that the game cannot read.
        Reach(kLobbyButton);
        for (const auto& file : fs::directory_iterator(profile_.Path())) {
            const std::string name = file.path().filename();
            EXPECT_TRUE(name.find(".damaged") == name.npos && name.find(".corrupt") == name.npos) << name;
        }
    }

    void KillDuringStart() {
        Launch();
        game_->Write("wait 4\n");
        KillAfter(startDuration_ * dice_.Value());
        ++tally_["in a start"];
    }

    void KillAfter(Duration delay) {
        std::this_thread::sleep_for(delay);
        game_->Signal(SIGKILL);
        const ChildProcess::Outcome outcome = game_->Finish();
        // Any other status would mean that the game ended by itself before the signal came.
        EXPECT_EQ(outcome.status, -1) << outcome.output;
    }

    // Asks in the order in which a purchase advances and names the first step still open. A
    // finished transaction with an entry left in owedPurchases gives "with the coins owed".
    std::string StageOfPurchase(int paidBefore) const {
        if (Count("device.db", "store_transactions") == paidBefore) return "before the payment";
        if (Count("device.db", "store_transactions WHERE NOT finished") > 0) return "before the store was told";
        const bool owed = Count("settings.db", "settings WHERE key = 'owedPurchases' AND value != '[]'") > 0;
        return owed ? "with the coins owed" : "after the coins";
    }

    // Writes to the backend's file while the game is running; the pause and resume then make the
    // game fetch the offer.
    void SendOffer() {
        platform::local::BackendStore server(profile_ / "backend.db", std::chrono::seconds(5));
        for (const auto& player : server.Players()) {
            server.SetPlayerData(player.id, {{GrabPlayfabEvent::kSpecialOffer, kOffer}});
        }
        Play("pause\n resume\n see Special Offer");
    }

    /// Dismisses whatever is in the way.
    void Reach(const char* button) {
        for (int step = 0; step < kMostStepsToLobby; ++step) {
            const std::string screen = Play("list");
            // Matches up to the line break, so that "pack1" is not found in a longer name that
            // begins the same.
            const auto canTap = [&](const char* name) {
                return screen.find(fmt::format("button: {}\n", name)) != screen.npos;
            };
            if (canTap(button)) return;
            if (canTap("UseCloudButton")) ++tally_["followed by the merge dialog"];
            Play(canTap(kLobbyButton) ? "wait 1" : StepToLobby(canTap));
        }
        throw std::runtime_error(fmt::format("{} is out of reach:\n{}", button, Play("list")));
    }

    /// Returns what the game has printed by the end of the script.
    std::string Play(const std::string& script) {
        // The extra print marks the end of the script's output, so a script must not print
        // BET_INDEX itself.
        game_->Write(script + "\nprint BET_INDEX\n");
        std::string output;
        for (std::string line; !(line = game_->ReadLine()).starts_with("BET_INDEX="); output += line) {
            // Lines keep their line break, so an empty one means that the output has ended.
            if (line.empty()) throw std::runtime_error("The game has ended:\n" + output);
        }
        return output;
    }

    double Stored(const std::string& key) {
        const std::string output = Play("print " + key);
        // Reads from the last equals sign, so "COINS=10000" gives 10000 whatever was printed
        // before it.
        return std::strtod(output.c_str() + output.rfind('=') + 1, nullptr);
    }

    /// Asks a copy, for opening the files themselves would tidy up after the kill before the game has to.
    int Count(const std::string& file, const std::string& rows) const {
        const TempFolder copy;
        // The -wal file holds commits that have not yet been moved into the database; without it
        // the newest rows would be missing from the count.
        for (const std::string& part : {file, file + "-wal"}) {
            if (fs::exists(profile_ / part)) fs::copy(profile_ / part, copy / part);
        }
        return SQLite::Database(copy / file, SQLite::OPEN_READWRITE)
            .execAndGet("SELECT count(*) FROM " + rows)
            .getInt();
    }

    static Duration Timed(const std::function<void()>& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::steady_clock::now() - start;
    }

    int seed_;
    Dice dice_;
    Tally& tally_;
    // Declared before the game, so that the process object is gone before its folder is.
    TempFolder profile_;
    std::optional<ChildProcess> game_;
    std::map<std::string, Duration> durations_;
    // A first guess for a kill that comes before any start has been timed.
    Duration startDuration_ = std::chrono::milliseconds(150);
};

TEST(Kill, LeavesTheProfileWholeAndEveryPurchasePaidOnce) {
    Player::Tally tally;
    for (const int seed : soak::Seeds(2, 3)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Player(seed, tally).Run();
    }
    // The counts are printed for information, to show which moments the random kills have hit;
    // nothing is checked against them.
    for (const auto& [moment, count] : tally) std::cout << "Kills " << moment << ": " << count << '\n';
}

}  // namespace
