/*
 * Drives the lobby, its options, the consent question, the rating popup and account deletion
 * through the screen, as a player would. Scripts tap buttons by name, and the checks then read the
 * scene, the saved settings, the simulated phone or the backend's records. Faults and stored
 * values are put in place before the step that meets them. SettlesAt closes many of the tests,
 * since it also catches a spinner or muted music that was left behind.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "lobby/LobbyGame.h"
#include "lobby/options/DeleteAccountPopup.h"
#include "lobby/options/OptionsPopup.h"
#include "lobby/screen/ModuleButton.h"
#include "lobby/screen/ModuleSelection.h"
#include "online/tuning/PlayFabSegments.h"
#include "tables/TableUIHandler.h"

using engine::Application;
using engine::Audio;
using engine::Scenes;
using engine::Settings;
using testing::ElementsAre;
using testing::HasSubstr;
using Fault = LobbyGame::Fault;

namespace {

constexpr const char* kConsentQuestion = "Your Privacy";

// Builds the full set of variant and hand count pairs and compares it with the buttons found under
// each list. The order is free, but a missing, doubled or extra button fails.
TEST(Lobby, OffersEveryVariantThatCanWinOnEveryList) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    const auto& lobby = *Scenes::FindComponent<ModuleSelection>();
    for (engine::SceneObject* list : {lobby.moduleHolderSpin, lobby.moduleHolderMulti5c, lobby.moduleHolderMulti25c}) {
        const bool spin = list == lobby.moduleHolderSpin;
        const std::vector<int> sizes = spin ? std::vector{3} : std::vector{3, 5, 10};
        std::vector<std::pair<int, int>> expected;
        // The last enumerator named here is excluded, so a button for it on any list would fail
        // the comparison.
        for (int variant = 0; variant < static_cast<int>(Paytables::PaytableType::SuperAcesBonusPoker); ++variant) {
            for (const int hands : sizes) expected.emplace_back(variant, hands);
        }
        std::vector<std::pair<int, int>> offered;
        for (const ModuleButton* machine : list->GetAllInChildren<ModuleButton>()) {
            offered.emplace_back(static_cast<int>(machine->paytable), machine->hands);
            // Scripts tap machines by these names: the hand count is appended on the multi-hand
            // lists, as in WhiteHotAces10, and left out on the spin list.
            EXPECT_EQ(machine->Object().name, std::string(Paytables::ValueName(machine->paytable)) +
                                                  (spin ? "" : std::to_string(machine->hands)));
        }
        EXPECT_THAT(offered, testing::UnorderedElementsAreArray(expected));
    }
}

TEST(Lobby, LeadsToATableAndComesBackToTheSamePageWithoutTheChooser) {
    LobbyGame game;
    PLAY(game, "tap MultiHandsButton\n tap PageToggle2\n wait 1");
    EXPECT_TRUE(game.Sees("White Hot Aces"));
    EXPECT_FALSE(game.Sees("Jacks or Better"));

    // This back only closes the free bonus, which is why the table is still the active scene
    // below. The next one leaves for the lobby.
    PLAY(game, "tap WhiteHotAces10\n see Your free bonus\n back");
    EXPECT_EQ(Scenes::ActiveName(), "GameMulti");
    EXPECT_EQ(*TableChoice::variant, Paytables::PaytableType::WhiteHotAces);
    EXPECT_EQ(*TableChoice::hands, 10);

    // Seeing White Hot Aces without touching a page toggle shows that the second page was kept.
    // The balance is still the untouched 10,000 coins.
    PLAY(game,
         "back\n see $100.00\n see White Hot Aces\n tap SelectAGameButton\n tap SpinPokerButton\n tap DeucesWild");
    PLAY(game, "see Your free bonus");
    EXPECT_EQ(Scenes::ActiveName(), "Game");
    EXPECT_EQ(*TableChoice::hands, 3);
}

// Value 5 is the last that keeps the first list and value 6 the first that swaps it. The two lists
// must never be active together, so each check asks for one and rules out the other.
TEST(Lobby, ShowsTheRicherListFromTheFirstHighRollerValueOn) {
    LobbyGame game;
    PLAY(game, "tap MultiHandsButton\n tap MoreCreditsButton\n tap CreditValue5\n wait 1");
    EXPECT_TRUE(Scenes::Find("ModuleHolderMulti5c") && !Scenes::Find("ModuleHolderMulti25c"));
    PLAY(game, "tap MoreCreditsButton\n tap CreditValue6\n wait 1");
    EXPECT_TRUE(Scenes::Find("ModuleHolderMulti25c") && !Scenes::Find("ModuleHolderMulti5c"));
    PLAY(game, "tap CreditModule0");
    EXPECT_TRUE(Scenes::Find("ModuleHolderMulti5c"));
}

// The first case meets all the conditions: eight sessions, no purchase and a hand played. Each
// other case breaks just one of them, and that must be enough to keep the advertisement away.
TEST(Lobby, ShowsAnInterstitialOnTheWayBackToRegularsWhoNeverBought) {
    struct Case {
        int sessions;
        bool bought;
        bool dealt;
        bool shown;
    };
    for (const Case& c :
         {Case{8, false, true, true}, {7, false, true, false}, {8, true, true, false}, {8, false, false, false}}) {
        LobbyGame game;
        PLAY(game, std::string("tap SpinPokerButton\n") + LobbyGame::kToSpinTable);
        // Set once the game is running, so that the start of the game cannot change the numbers of
        // the case.
        Settings::SetInt(SavedPrefKeys::SESSION_COUNT, c.sessions);
        GlobalsAccessor::SetHasMadePurchase(c.bought);
        if (c.dealt) {
            PLAY(game, "tap DealButton\n tap DrawButton");
        }
        PLAY(game, "tap MoreGamesButton\n wait 1");
        EXPECT_EQ(game.Sees("Advertisement"), c.shown);
        EXPECT_EQ(Audio::CategoryVolume(Audio::kMusic), c.shown ? 0 : 1);
        PLAY(game, "back");
        // The gain is read before SettlesAt waits, so this asks that the balance stays as it is,
        // and that the music is back at full volume after the advertisement.
        EXPECT_TRUE(game.SettlesAt(game.Gained()));
    }
}

TEST(Lobby, RunsFasterOnlyWhileTheShopShows) {
    LobbyGame game;
    PLAY(game, "tap SpinPokerButton\n tap GetCoinsButton\n back");
    EXPECT_EQ(*engine::Time::targetFrameRate, 30);
    PLAY(game, "tap GetCoinsButton");
    EXPECT_EQ(*engine::Time::targetFrameRate, 60);
}

// The video watched from the lobby does not bring up the question; the one watched in the shop
// does, but only after its coins are collected. Once answered, it is not asked again by a further
// video.
TEST(Consent, IsAskedInTheEUOnceTheCoinsOfAShopVideoAreCollectedAndNothingIsRecordedWithoutIt) {
    for (const std::string answer : {"LaterButton", "AllowButton"}) {
        LobbyGame game({.country = "FR"});
        PLAY(game, "tap SpinPokerButton\n tap WatchVideoButton\n tap SheetConfirm\n tap CollectButton");
        PLAY(game, "tap GetCoinsButton\n tap WatchVideoButton\n tap SheetConfirm\n wait 1");
        EXPECT_FALSE(game.Sees(kConsentQuestion));
        PLAY(game, "tap CollectButton\n tap " + answer);
        // Empty even after AllowButton: what happened before the consent is not recorded
        // afterwards. Only the next video can produce events.
        EXPECT_THAT(game.GetPhone().analytics.Events(), testing::IsEmpty());

        PLAY(game, "tap WatchVideoButton\n tap SheetConfirm\n tap CollectButton\n wait 1");
        EXPECT_FALSE(game.Sees(kConsentQuestion));
        EXPECT_EQ(game.GetPhone().analytics.Events().empty(), answer == "LaterButton");
    }
}

TEST(Consent, IsAskedAfterTheVideoOfferInTheEUAlone) {
    for (const std::string country : {"DE", "US"}) {
        LobbyGame game({.country = country});
        PLAY(game, LobbyGame::kToLobby);
        GlobalsAccessor::SetAdOfferEndTimestamp(engine::Clock::LocalNow() + std::chrono::seconds(30));
        // The scene is loaded again after the offer's end has been set, so that it is built with
        // the offer running.
        Scenes::Load("GameModeSelection");
        PLAY(game, "tap LimitedAdButton\n tap WatchVideoButton\n tap SheetConfirm\n tap CollectButton\n wait 1");
        EXPECT_EQ(game.Sees(kConsentQuestion), country == "DE");
    }
}

TEST(Options, SwitchTheSoundTheMusicAndTheNotifications) {
    LobbyGame game;
    PLAY(game, "tap SpinPokerButton\n tap OptionsButton");
    // The first pass switches everything off and the second switches it on again, so each value is
    // both the expected setting and the expected volume.
    for (const float on : {0.0f, 1.0f}) {
        PLAY(game, "tap SoundToggle\n tap AmbientToggle\n tap NotificationsToggle\n back");
        // A cancelled video must give back the volumes the player chose. Without this detour,
        // music that comes back on although it is switched off would go unnoticed. The options are
        // then open for the next pass.
        PLAY(game, "tap WatchVideoButton\n tap SheetCancel\n tap OptionsButton");
        for (const char* key : {SavedPrefKeys::OPTIONS_SOUND_ENABLED, SavedPrefKeys::OPTIONS_AMBIENT_ENABLED,
                                SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED}) {
            EXPECT_EQ(Settings::GetInt(key), on) << key;
        }
        EXPECT_EQ(Audio::CategoryVolume(Audio::kSfx), on);
        EXPECT_EQ(Audio::CategoryVolume(Audio::kMusic), on);
        EXPECT_EQ(game.GetPhone().notifications.Plan().empty(), on == 0);
    }
}

TEST(Options, ChangeNothingByBeingOpenedAndHideTheirDebugControls) {
    LobbyGame game({.device = platform::local::DeviceType::IOS});
    PLAY(game, LobbyGame::kToLobby);
    // A segment other than the default, so that filling in the popup's selector might pass for a
    // choice made by the player. Opening the options must not raise the debug flag.
    PlayFabSegments::SetCurrentPurchaseSegment(PurchaseSegment::Whale);
    PLAY(game, "tap OptionsButton\n see " + game.Player());
    EXPECT_FALSE(*PlayFabSegments::SetPurchaseSegmentByDebug);
    // The key must be absent and not merely 0: only the tap on the toggle below may write it.
    EXPECT_FALSE(Settings::HasKey(SavedPrefKeys::HAPTIC_DEACTIVE));
    EXPECT_FALSE(game.CanTap("DebugToggle") || game.CanTap("DebugShowAdOffer") || game.CanTap("PurchaseSegment"));
    PLAY(game, "tap HapticsToggle\n expect HAPTIC_DEACTIVE 1");
}

// While logged in, a player in France gets the consent button and no shop button, and one in the
// US the reverse. Logging out brings the shop button back for both and leaves the consent button
// as it was.
TEST(Options, OfferTheConsentInTheEUInPlaceOfTheShopWhileLoggedInWithFacebook) {
    for (const std::string country : {"FR", "US"}) {
        SCOPED_TRACE(country);
        const bool inEU = country == "FR";
        LobbyGame game({.country = country});
        PLAY(game, "tap SpinPokerButton\n tap FacebookLoginButton\n tap SheetConfirm\n tap CollectButton");
        PLAY(game, "tap OptionsButton\n wait 0.5");
        EXPECT_EQ(game.CanTap("ConsentButton"), inEU);
        EXPECT_TRUE(game.CanTap("LogoutButton"));
        EXPECT_EQ(game.CanTap("GetMoreCoinsButton"), !inEU);

        PLAY(game, "tap LogoutButton\n wait 0.5");
        EXPECT_FALSE(game.CanTap("LogoutButton"));
        EXPECT_TRUE(game.CanTap("GetMoreCoinsButton"));
        EXPECT_EQ(game.CanTap("ConsentButton"), inEU);
    }
}

TEST(Options, HaveDebugControlsThatWorkOnceShownAndADebugDealThatLastsOneRun) {
    LobbyGame game;
    PLAY(game, "tap MultiHandsButton\n tap OptionsButton\n wait 1");
    // The debug controls are siblings of the segment selector and start hidden, so they are
    // switched on by hand before the script can tap them.
    for (const auto& control : Scenes::FindComponent<OptionsPopup>()->debugPurchaseSegment->Parent()->Children()) {
        control->SetActive(true);
    }
    PLAY(game, R"(see Hands Played: 0 Sessions: 1
                  tap PurchaseSegment
                  tap Whale
                  tap DebugToggle
                  tap DebugShowAdOffer
                  back
                  see VIDEO BONUS
                  tap GetCoinsButton)");
    // Asks the backend after Whale was chosen by hand. Its answer must not replace the choice, so
    // bucket2 stays on offer.
    PlayFabSegments::GetPurchaseSegment();
    game.Wait(1);
    EXPECT_TRUE(game.CanTap("bucket2")) << "the backend no longer decides the segment";

    PLAY(game, "back\n tap JacksOrBetter3\n see Your free bonus\n back\n tap DealButton\n tap DebugDealButton");
    PLAY(game, "tap Card0\n tap Card1\n tap Card2\n tap Card3\n tap Card4\n tap DrawButton");
    // Each of the three hands stakes 5 coins and wins 250 times that, so the gain is 3 * 5 * 249 =
    // 3,735.
    EXPECT_EQ(game.Gained(), 3 * 5 * (250 - 1)) << "three royal flushes at a bet of 1";

    game.Restart();
    PLAY(game, "tap SpinPokerButton\n expect OPTIONS_DEBUG_DEAL_ENABLED 0");
}

TEST(Options, RecolourTheTableAtOnce) {
    LobbyGame game;
    PLAY(game, std::string("tap SpinPokerButton\n") + LobbyGame::kToSpinTable);
    // Far outside the themes there are. The popup has to open with it and still let a theme be
    // chosen.
    Settings::SetInt(SavedPrefKeys::OPTIONS_COLOR_THEME, 99);
    PLAY(game, "tap OptionsButton\n tap ColorThemeButton");
    const auto& table = *Scenes::FindComponent<TableUIHandler>();
    // The 4 comes twice because a tap on the theme already selected must leave it selected.
    for (const int theme : {5, 4, 4, 3, 2, 1, 0}) {
        PLAY(game, fmt::format("tap ColorToggle{0}\n expect OPTIONS_COLOR_THEME {0}", theme));
        EXPECT_EQ(table.backgroundImage->color, table.backgroundColors.at(theme));
    }
    PLAY(game, "tap DoneButton\n tap GetMoreCoinsButton\n see Coin Shop");
}

TEST(Options, OpenTheLinksAndTheFeedbackMail) {
    LobbyGame game;
    // The space, the ampersand and the plus all have to be escaped: A&B 1+ becomes A%26B%201%2B. A
    // bare ampersand would end the mail's body there.
    game.GetPhone().device.model = "A&B 1+";
    game.GetPhone().device.operatingSystem = "OS";
    PLAY(game, R"(tap SpinPokerButton
                  tap OptionsButton
                  tap FacebookButton
                  tap TwitterButton
                  tap StellwickButton
                  tap SendFeedbackButton)");
    const std::string dashes(22, '-');
    EXPECT_THAT(
        Application::OpenedURLs(),
        ElementsAre(HasSubstr("facebook"), HasSubstr("twitter"), "https://example.com/",
                    "mailto:feedback@example.com?subject=Velmora%20Cardhall%20-%20Feedback&body=%0A%0A" + dashes +
                        "%0ADevice%20Info%3A%0AA%26B%201%2B%20%7C%20OS%20%7C%20" + game.Player() + "%0A" + dashes));
}

TEST(RateUs, OpensTheStoreOnlyAfterTwoYeses) {
    LobbyGame game;
    PLAY(game, std::string("tap SpinPokerButton\n") + LobbyGame::kToSpinTable);
    const auto& popup = Scenes::FindComponent<TableUIHandler>()->rateUsPopup;
    // Every round gives the first yes and then a different second answer. As the list of opened
    // addresses is checked at the start of each round, the refusal and the back key are both shown
    // to open nothing.
    for (const std::string answer : {"tap NoButton", "back", "tap Yes2Button"}) {
        EXPECT_TRUE(Application::OpenedURLs().empty());
        popup.Show();
        PLAY(game, "tap Yes1Button\n see rate the game\n" + answer);
        EXPECT_TRUE(game.CanTap("DealButton"));
    }
    EXPECT_THAT(Application::OpenedURLs(), ElementsAre(HasSubstr("google-play")));
}

// Starts on any screen with an options button. Deletion takes two confirmations, hence the second
// YesButton.
constexpr const char* kDeleteAccount =
    "tap OptionsButton\n tap DeleteAccountButton\n tap YesButton\n see Are you sure\n tap YesButton";

TEST(AccountDeletion, UnlinksEveryLoginAndLeavesTheGameOffline) {
    LobbyGame game;
    PLAY(game, "tap SpinPokerButton\n tap FacebookLoginButton\n tap SheetConfirm\n tap CollectButton");
    auto& backend = game.Line().Store();
    const std::string player = game.Player();
    // Adds a login of each further kind to those the player already has, so that the empty list
    // below proves that every kind is unlinked.
    for (const char* kind : {"android", "ios", "apple"}) backend.Link(player, {kind, "another"});

    PLAY(game, std::string(kDeleteAccount) + "\n see Account Deleted");
    EXPECT_FALSE(game.CanTap("DeleteAccountButton"));
    EXPECT_TRUE(backend.GetPlayer(player).flaggedForDeletion);
    EXPECT_TRUE(backend.IdentitiesOf(player).empty());

    // Taken once the deletion is complete: going back, pausing and resuming must not reach the
    // backend again. The coins collected after the login are kept.
    const auto requests = game.Line().Operations();
    PLAY(game, "back\n see You are offline\n pause\n resume");
    EXPECT_TRUE(game.SettlesAt(2500));
    EXPECT_EQ(game.Line().Operations(), requests);
}

TEST(AccountDeletion, GoesOnWithoutItsPopupAndBoundsItsUnlinks) {
    LobbyGame game;
    PLAY(game, LobbyGame::kToLobby);
    for (int i = 0; i < 50; ++i) game.Line().Store().Link(game.Player(), {"android", std::to_string(i)});
    // Holds the answer back while the script closes the popup and moves on to a table. The rest of
    // the deletion therefore has to run without the popup that began it.
    game.Line().SetFault(Fault::Hold, "SetDeleteAccountFlag");
    PLAY(game, std::string(kDeleteAccount) + "\n back\n back\n tap JacksOrBetter\n wait 1");
    game.Line().Release();
    EXPECT_TRUE(game.SettlesAt(0));
    EXPECT_TRUE(ZDPlayfab::PlayFabUserData::AccountDeleted());
    // With fifty links to work through, the count stops at the limit, so a long list cannot keep
    // the requests going without end.
    EXPECT_EQ(game.Line().RequestCount("UnlinkAndroidDeviceID"), DeleteAccountPopup::kMostUnlinksOfAKind);
}

TEST(AccountDeletion, ThatIsInterruptedOrRefusedDeletesNothingAndCanBeTriedAgain) {
    LobbyGame game;
    // Leaves after the first confirmation only, which must change nothing.
    PLAY(game, "tap SpinPokerButton\n tap OptionsButton\n tap DeleteAccountButton\n tap YesButton\n back\n back");
    game.Line().SetFault(Fault::Fail, "SetDeleteAccountFlag");
    PLAY(game, std::string(kDeleteAccount) + "\n tap CloseButton");
    EXPECT_TRUE(game.SettlesAt(0));
    // The login is still there because unlinking may begin only after the backend has accepted the
    // deletion flag. Otherwise a refusal would lock the player out of an account that still
    // exists.
    EXPECT_EQ(game.Line().Store().IdentitiesOf(game.Player()).size(), 1u);

    game.Line().SetFault(Fault::None);
    PLAY(game, std::string(kDeleteAccount) + "\n see Account Deleted");
}

}  // namespace
