/*
 * Feeds damaged input to the text readers, the local backend and the whole game, and checks that
 * no exception gets out and that play can go on. A Mutator makes the bad input from sound samples:
 * the constants here, the exchanges that a Wiretap records during a scripted session, or the files
 * of a played profile. Tests of the whole game mostly run through ForEachPhone, one game per seed,
 * and finish with ExpectPlayable. The test of damaged files instead copies one sound profile for
 * each seed and checks that a purchase still pays exactly.
 */
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include <fmt/core.h>

#include "engine/storage/Settings.h"
#include "lobby/bucket/BucketHandler.h"
#include "lobby/liveops/GrabPlayfabEvent.h"
#include "lobby/liveops/LiveOpsPackData.h"
#include "online/clock/ZDTime.h"
#include "online/location/GeolocationRecords.h"
#include "online/save/PlayfabDictionarySerializer.h"
#include "platform/Services.h"
#include "platform/backend/BackendAnswers.h"
#include "platform/backend/Wire.h"
#include "platform/local/backend/LocalBackend.h"
#include "robustness/Mutator.h"
#include "robustness/RoughGame.h"
#include "services/purchase/Products.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "state/SettingKeys.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"

namespace {

using engine::Settings;
using platform::HttpRequest;
using platform::HttpResponse;
using ZDPlayfab::PlayfabDictionarySerializer;
using Keys = SavedPrefKeys;

// Doubles as the sound text of any text key that kSoundTexts does not list, so a new key that
// holds something else needs an entry there.
constexpr const char* kDate = "01/01/2026 11:59:00";
constexpr const char* kOffer = "liveops_4_99;50;7";
constexpr const char* kBucketSettings =
    R"({"shopPosition":1,"smallBucketMaxValue":150000,"mediumBucketMaxValue":1000000,"bigBucketMaxValue":10000000,)"
    R"("minValue":1000,"fillRateMax":50,"fillRateMin":4})";
/// Through a login, a link, a cloud save and a resume, which makes most of the calls that there are.
constexpr const char* kBusyDay =
    "tap SpinPokerButton\n tap FacebookLoginButton\n tap SheetConfirm\n wait 5\n pause\n resume\n wait 1";

/// What the texts among the settings look like when all is well.
const std::map<std::string, std::string> kSoundTexts = {
    {Keys::LOCAL_PURCHASE_SEGMENT, "Whale"},
    {Keys::USER_COUNTRY, "DE"},
    {Keys::COINS, "250000"},
    {Keys::CREDIT_VALUE, "25"},
    {Keys::REGISTERED_NOTIFICATIONS, "1$01/01/2026 14:00:00;2$01/02/2026 12:00:00;"},
    {Keys::CURRENT_LIVE_OPS_PACK, kOffer},
    {Keys::GDPR, "ConsentGivenYes"},
    {Keys::GOLDEN_BUCKET_VALUE, "149999.5"},
    {SettingKeys::kUtcOffset, "-05:00:00"},
    {SettingKeys::kNextGiftAmountCoins, "2500"},
    {SettingKeys::kOwedPurchases, R"([{"transaction":"a1","product":"liveops_4_99","coins":187500},)"
                                  R"({"transaction":"b2","product":"bucket1","coins":1200}])"},
    {SettingKeys::kUnclaimedGift, "5000"},
    {SettingKeys::kUndeletedGift, "5000"},
};

/// Some keys are left sound, or the first bad one would hide all that depend on it.
std::string BadValueOf(const SavedPrefKey& key, Mutator& mutator) {
    // Each of these fits a 32-bit int, as one caller hands the text to std::stoi, which throws on
    // anything larger. The values at both ends of the range expose sums that overflow, and 1
    // stands twice to come up more often.
    if (key.Has(IntSavedPrefAttribute)) {
        return mutator.Pick({"0", "1", "1", "-1", "4", "57", "2147483647", "2147483646", "-2147483648"});
    }
    const auto known = kSoundTexts.find(key.name);
    const std::string sound = known == kSoundTexts.end() ? kDate : known->second;
    // Together the two draws split the text values into thirds: sound, hostile and mutated.
    if (mutator.OneIn(3)) return sound;
    return mutator.OneIn(2) ? mutator.Hostile() : mutator.Mutate(sound);
}

/// Runs `test` on a phone of its own for each seed, and stops at the first that fails.
void ForEachPhone(int inShortForm, int inARound, const std::function<void(RoughGame&, Mutator&)>& test) {
    for (const int seed : soak::Seeds(inShortForm, inARound)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Mutator mutator(seed);
        {
            // The block ends the game before the check for failures, so that trouble while it
            // shuts down is still counted against this seed.
            RoughGame game(RoughGame::PhoneFor(seed));
            test(game, mutator);
        }
        // An ASSERT inside `test` leaves only that function, so the loop has to ask for itself
        // whether to stop.
        if (testing::Test::HasFailure()) return;
    }
}

// The bar for having survived bad input: a full tour works, a pause during which the clock jumps
// and a stretch of random play both lead back to the lobby, and the coins have not gone negative.
void ExpectPlayable(RoughGame& game) {
    ASSERT_TRUE(game.Tour());
    PLAY(game, "pause\n clock 7300\n resume\n random 60");
    ASSERT_TRUE(game.ReturnToLobby());
    EXPECT_GE(GlobalsAccessor::Coins(), 0);
}

/// Sits on the phone's lines to the backend and to the web, and hands every exchange to `meddle`.
class Wiretap {
public:
    using Meddle = std::function<void(const HttpRequest&, HttpResponse&)>;

    // Wraps the phone's own lines, then registers the wrapped ones in their place. The new client
    // takes over the settings of the phone's client, or it would start without them.
    Wiretap(Phone& phone, const Meddle& meddle)
        : backend_(phone.backend, meddle), web_(phone.internet, meddle), client_(backend_, phone.backend.Address()) {
        client_.settings = phone.backendClient.settings;
        platform::Provide<platform::PlayFabClientAPI>(client_);
        platform::Provide<platform::HttpClient>(web_);
    }

private:
    struct Line : platform::HttpClient, engine::Owner {
        HttpClient& far;
        Meddle meddle;

        Line(HttpClient& far, Meddle meddle) : far(far), meddle(std::move(meddle)) {}
        void Send(HttpRequest request, engine::Callback<const HttpResponse&> onDone) override {
            // The answer may come after Send has returned, so the lambda keeps copies of the
            // request, `meddle` and `onDone`. It takes the response by value because `meddle` may
            // rewrite it before it is passed on.
            far.Send(request, {this, [=, this](HttpResponse response) {
                                   meddle(request, response);
                                   onDone(response);
                               }});
        }
    };

    // Must stay above client_, which is built on it.
    Line backend_;
    Line web_;
    platform::PlayFabClientAPI client_;
};

/// A game whose real exchanges are the stock from which bad ones are made.
class Traffic : public testing::Test {
protected:
    void SetUp() override {
        tap.emplace(game.GetPhone(), [this](const HttpRequest& request, const HttpResponse& response) {
            exchanges.emplace_back(request, response);
        });
        game.Server().SetTitleData("Bucket_Settings", kBucketSettings);
        PLAY(game, kBusyDay);
        // Called by hand so that a friends list is in the stock as well; nobody but the tap needs
        // its answer.
        platform::Get<platform::PlayFabClientAPI>().GetFriendsList({}, {}, {});
        ASSERT_TRUE(game.ReturnToLobby());
    }

    // Members are destroyed from the last to the first, so the game goes before the tap that
    // carries its calls, and the tap before the list it writes to.
    std::vector<std::pair<HttpRequest, HttpResponse>> exchanges;
    std::optional<Wiretap> tap;
    RoughGame game;
    Mutator mutator{soak::Round()};
};

// Expands to one call per type, so an answer is also given to the readers it was not meant for.
template <class... Results>
void ReadAsEach(const HttpResponse& response) {
    (platform::ReadAnswer<Results>(response, {"secret", ""}), ...);
}

TEST_F(Traffic, NoAnswerTripsItsReader) {
    using namespace platform;
    for (int i = 0; i < soak::Count(2000, 5000); ++i) {
        HttpResponse answer = mutator.Pick(exchanges).second;
        // Mixes in an error envelope, so that the reading of errors meets damage too and not just
        // the answers of a session that went well.
        if (mutator.OneIn(8))
            answer = local::LocalBackend::ErrorEnvelope(kHttpBadRequest, {BackendErrorCode::InvalidParams, "a@b.c 12"});
        answer.body = mutator.Mutate(answer.body);
        // A reader is free to refuse the answer; what fails the test is an exception.
        ASSERT_NO_THROW({
            (ReadAsEach<EmptyAnswer, LoginAnswer, AccountInfoResult, UserDataResult, UpdateUserDataResult,
                        TitleDataResult, TimeResult, FriendsResult, DisplayNameResult, ExecuteFunctionResult>(answer));
            IpStack::IpStackResponse::FromJson(answer.body);
        }) << answer.body.substr(0, 2000);
    }
}

TEST_F(Traffic, TheLocalBackendRefusesABadRequestWithoutBreakingDown) {
    // Built on the server of the game that made the requests, so that they meet the data they were
    // recorded against.
    platform::local::LocalBackend backend(game.Server());
    for (int i = 0; i < soak::Count(3000, 10'000); ++i) {
        HttpRequest request = mutator.Pick(exchanges).first;
        // Sends a sound body and headers to an operation that they were not made for.
        if (mutator.OneIn(4)) request.url = mutator.Pick(exchanges).first.url;
        std::string& header = request.headers.empty() ? request.url : request.headers.back().second;
        // `part` refers into the request, so mutating it changes what is sent. The body is listed
        // three times out of five, as it holds the most to get wrong, and without headers the URL
        // takes their place.
        std::string& part = *mutator.Pick({&request.url, &header, &request.body, &request.body, &request.body});
        part = mutator.Mutate(part);

        const HttpResponse response = backend.Handle(request);
        // That is how it answers when an exception has escaped an operation.
        ASSERT_NE(response.status, platform::kHttpServiceUnavailable) << response.body << part.substr(0, 2000);
        // The envelope has to repeat the HTTP status, so a 401 must carry "code":401 in its body.
        ASSERT_NE(response.body.find(fmt::format("\"code\":{}", response.status)), std::string::npos);
    }
}

TEST(BadInput, NoTextTripsItsReader) {
    // Pairs a sound sample with the function that reads it. Some entries also use the result, by
    // formatting it or reckoning with it, because a text may parse into a value so extreme that
    // only the next step trips over it.
    const struct {
        const char* sound;
        void (*read)(const std::string&);
    } readers[] = {
        {kDate, [](auto& text) { Format::Date(DateParser::Parse(text)); }},
        {"2026-01-01T11:59:00.1234567+05:30",
         [](auto& text) { ZDTime::GetRemainingSeconds(ZDTime::Now(), ZDTime::Parse(text), 7200); }},
        {"1/2/2026 1:59:00 PM", [](auto& text) { DateParser::TryParseExact(text); }},
        {"01/01/2026 11:59:00,,01/02/2026 00:00:00", [](auto& text) { ZDTime::StringToDateTimeList(text); }},
        {"2026-01-01T11:59:00.123Z", [](auto& text) { platform::wire::ParseTime(text); }},
        {"-1.05:30:00.5",
         [](auto& text) { Format::Span(DateParser::TryParseSpan(text).value_or(engine::TimeSpan{})); }},
        {kOffer, [](auto& text) { LiveOpsPackData::Parse(text); }},
        {kBucketSettings, [](auto& text) { GoldenBucketSettings::FromJson(text); }},
        {R"({"COINS":"10000","GDPR":"NotNeeded"})",
         [](auto& text) { PlayfabDictionarySerializer::DeserializeJson(text); }},
    };
    const TestEngine engine;
    Mutator mutator(soak::Round());
    for (const auto& [sound, read] : readers) {
        for (int i = 0; i < soak::Count(1000, 3000); ++i) {
            const std::string text = mutator.Mutate(sound);
            ASSERT_NO_THROW(read(text)) << text.substr(0, 2000);
        }
    }
}

TEST(BadInput, TheGamePlaysOnAHostileCloudSave) {
    ForEachPhone(6, 15, [](RoughGame& game, Mutator& mutator) {
        ASSERT_TRUE(game.ReturnToLobby());
        ZDPlayfab::SaveDictionary save;
        for (const SavedPrefKey& key : Keys::kKeys) save.Add(key.name, BadValueOf(key, mutator));
        game.SendToPlayers("SaveData", PlayfabDictionarySerializer::SerializeJson(save));
        // An older save brings the merge dialog, which shows what it holds.
        game.SendToPlayers("LastSaved",
                           mutator.Pick({"12/31/9999 23:59:59", "01/02/2026 12:00:00", "01/01/0001 00:00:00"}));
        game.Restart();
        game.Wait(1);
        // The dialog depends on the date drawn for the save. It is drawn before the tap because it
        // shows values from the hostile save, and the cloud must win for these to be loaded.
        if (game.CanTap("UseCloudButton")) {
            ASSERT_TRUE(game.Draw());
            PLAY(game, "tap UseCloudButton");
        }
        // Without this check the test would pass for the wrong reason if the save were turned down
        // whole and the game played on with its own values.
        ASSERT_TRUE(Settings::HasKey(Keys::HAS_SEEN_STARTER_DEAL)) << "The save was not loaded";
        ExpectPlayable(game);
    });
}

TEST(BadInput, TheGamePlaysOnHostileSettingsOfItsOwn) {
    ForEachPhone(6, 15, [](RoughGame& game, Mutator& mutator) {
        ASSERT_TRUE(game.ReturnToLobby());
        game.Restart();
        for (const SavedPrefTable& table : SavedPrefTables()) {
            for (const SavedPrefKey& key : table.keys) {
                // Leaves some keys as the game had them, so that bad values also meet sound
                // neighbours.
                if (mutator.OneIn(3)) continue;
                const std::string value = BadValueOf(key, mutator);
                // Stores the value in the type that the key declares, so it is the content that is
                // wrong and not the type.
                key.Has(IntSavedPrefAttribute) ? Settings::SetInt(key.name, std::stoi(value))
                                               : Settings::SetString(key.name, value);
            }
        }
        ExpectPlayable(game);
    });
}

TEST(BadInput, TheGamePlaysOnHostileGiftsOffersAndTuning) {
    ForEachPhone(3, 10, [](RoughGame& game, Mutator& mutator) {
        game.Server().SetTitleData("Bucket_Settings", mutator.Mutate(kBucketSettings));
        for (int i = 0; i < 8; ++i) {
            ASSERT_TRUE(game.ReturnToLobby());
            game.SendToPlayers(GrabPlayfabEvent::kFreeCoins, mutator.Mutate("5000"));
            game.SendToPlayers(GrabPlayfabEvent::kSpecialOffer, mutator.Mutate(kOffer));
            // The server's title data is damaged once per phone; handing settings over directly
            // gives the handler fresh damage in each round.
            BucketHandler::ApplySettings(mutator.Mutate(kBucketSettings));
            PLAY(game, "pause\n resume\n wait 0.5");
        }
        ExpectPlayable(game);
    });
}

TEST(BadInput, TheGamePlaysOnMutatedAnswers) {
    // Lives outside the phones so that it is still there while a game shuts down. Each run taps
    // the phone's own lines anew, so mutations do not pile up from one tap to the next.
    std::optional<Wiretap> tap;
    ForEachPhone(3, 10, [&tap](RoughGame& game, Mutator& mutator) {
        for (int run = 0; run < 3; ++run) {
            tap.emplace(game.GetPhone(), [&mutator](const HttpRequest&, HttpResponse& response) {
                if (mutator.OneIn(2)) response.body = mutator.Mutate(response.body);
            });
            ASSERT_TRUE(game.ReturnToLobby());
            // A mutated answer may have taken the game another way, so the buttons are tapped only
            // if they are there.
            if (game.CanTap("FacebookLoginButton")) {
                PLAY(game, "tap FacebookLoginButton\n wait 0.5");
            }
            if (game.CanTap("SheetConfirm")) {
                PLAY(game, "tap SheetConfirm\n wait 2");
            }
            PLAY(game, "random 60");
            ASSERT_TRUE(game.ReturnToLobby());
            game.Restart();
        }
        ExpectPlayable(game);
    });
}

/// Most of a database's bytes are padding, so the damage is aimed at those that are not.
void Damage(const std::filesystem::path& file, Mutator& mutator) {
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(stream), {});
    ASSERT_FALSE(bytes.empty()) << file;
    // One time in four the general mutation is used, which is not limited to the bytes in use.
    if (mutator.OneIn(4)) {
        bytes = mutator.Mutate(bytes);
    } else {
        std::vector<std::size_t> used;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] != 0) used.push_back(i);
        }
        // Flips single bits, for instance 0x41 to 0x49 with a shift of 3. At least one flip is
        // made, and a one in three chance of stopping after each makes three on average.
        do bytes[mutator.Pick(used)] ^= static_cast<char>(1 << mutator.Range(0, 8));
        while (!mutator.OneIn(3));
    }
    // A higher number here is how a later SQLite says "read only", and the game rightly stops with a clear error.
    constexpr std::size_t kWriteVersion = 18;
    // Only a file that still begins like a database is put right, which leaves the keystore alone.
    // The length is checked first because a mutation may have cut the file short.
    if (bytes.starts_with("SQLite") && bytes.size() > kWriteVersion) bytes[kWriteVersion] = 2;
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST(BadInput, TheGamePlaysOnDamagedFiles) {
    constexpr const char* kBuyAPack = "tap GetCoinsButton\n tap pack1\n tap SheetConfirm\n wait 1";
    const TempFolder sound;
    double coins = 0;
    {
        // The block closes this game before its profile is copied, so that the copies are made
        // from files no longer in use.
        RoughGame game({.profile = sound.Path()});
        PLAY(game, kBusyDay);
        ASSERT_TRUE(game.ReturnToLobby());
        PLAY(game, kBuyAPack);
        coins = GlobalsAccessor::Coins();
    }

    for (const int seed : soak::Seeds(40, 100)) {
        Mutator mutator(seed);
        const std::string file =
            mutator.Pick({"device.db", "device.db", "backend.db", "backend.db", "settings.db", "keystore"});
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, file));
        const TempFolder profile;
        std::filesystem::copy(sound.Path(), profile.Path());
        Damage(profile / file, mutator);

        std::optional<RoughGame> game;
        ASSERT_NO_THROW(game.emplace(LaunchOptions{.profile = profile.Path()}));
        ASSERT_TRUE(game->ReturnToLobby());
        // Damage to settings.db may cost coins, but damage to one of the other files must leave
        // the sum exactly as it was.
        if (file != "settings.db") {
            EXPECT_EQ(GlobalsAccessor::Coins(), coins);
        }
        // Read after any loss, so the purchase must add exactly the pack's coins whatever the
        // damage has done.
        const double before = GlobalsAccessor::Coins();
        PLAY(*game, kBuyAPack);
        EXPECT_EQ(GlobalsAccessor::Coins(), before + Products::FindCoinPack("pack1")->coins);
    }
}

}  // namespace
