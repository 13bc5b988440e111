/*
 * Runs the lobby: the start picks between the mode chooser and the machines, each frame refreshes
 * the coins, the gift label and the Facebook buttons, and presses open popups or load a table. The
 * chosen machine reaches the table's scene through static fields of `GameCore` and, for multi-hand
 * tables, of `GameCoreMulti` too. Video ads report back through events, and the lobby pays for a
 * finished one only while the shop is not showing.
 */
#include "lobby/screen/ModuleSelection.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "lobby/GotCoinsPopup.h"
#include "lobby/ads/OfferwallHandler.h"
#include "lobby/ads/RewardedVideo.h"
#include "lobby/ads/UILimitedAdButton.h"
#include "lobby/gift/GiftStatus.h"
#include "lobby/options/OptionsPopup.h"
#include "lobby/screen/GameModeSelection.h"
#include "lobby/screen/ModuleButton.h"
#include "lobby/shop/ShopPopupNew.h"
#include "online/facebook/FacebookFriendInvite.h"
#include "online/facebook/PlayFabFacebook.h"
#include "services/HapticFeedbackController.h"
#include "services/ORV.h"
#include "services/ads/AdBreak.h"
#include "services/notifications/NotificationHandler.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/TableSettings.h"
#include "tables/credit/CreditButtonNew.h"
#include "tables/credit/SetBetOverlay.h"
#include "tables/multi/GameCoreMulti.h"
#include "tables/spin/GameCore.h"
#include "toolkit/CanvasLoader.h"
#include "toolkit/Format.h"
#include "toolkit/SceneNames.h"

using engine::Settings;

namespace {

constexpr int kFirstSessionWithoutToolTip = 5;
constexpr float kFirstOfferwallPoll = 1;
constexpr float kOfferwallPollInterval = 30;
constexpr Hand kRoyalFlushInSpades{8, 9, 10, 11, 12};

void AcknowledgePress() {
    PlayClick();
    HapticFeedbackController::Trigger(Haptic::SelectionChange);
}

void GoToTable(const ModuleButton& button, const char* scene) {
    AcknowledgePress();
    // Stored before the load, in static fields, because the lobby's own objects do not carry over
    // to the table's scene.
    GameCore::currPaytableType = button.paytable;
    GameCore::maxHands = button.hands;
    engine::Scenes::Load(scene);
}

}  // namespace

void ModuleSelection::OnEnable() {
    SetPaysForVideos(true);
    ListenWhileEnabled(ORV::ads().OnUnskippableVideoAdAbortedEvent, &ModuleSelection::OnUnskippableVideoAdAborted);
    ListenWhileEnabled(ORV::ads().OnUnskippableVideoAdOpenedEvent, &ModuleSelection::OnUnskippableVideoAdOpended);
    RewardedVideo::FollowAvailability(
        {WhileEnabled(), [this](bool available) { VideoAvailabilityChangedEvent(available); }});
}

void ModuleSelection::OnStart() {
    // Only the first lobby of the run opens with the chooser. It needs no `UpdateModuleHolder`
    // here, since the choice itself calls it.
    if (std::exchange(*firstVisit, false)) {
        gameModeSelection->Show();
    } else {
        gameModeSelection->Hide();
        UpdateModuleHolder();
    }
    shopPopup->Hide();
    optionsPopup->Hide();
    // The tip is for players who have not had the login reward, in their early sessions: a count
    // of 4 still shows it, 5 does not.
    facebookToolTip->SetActive(!GlobalsAccessor::FacebookLoginRewardClaimed() &&
                               Settings::GetInt(SavedPrefKeys::SESSION_COUNT) < kFirstSessionWithoutToolTip);
    engine::Audio::Play(AudioNames::SND_GAME_LOOP);
    UpdateCollectFreeCoinsButton();
    if (Settings::GetInt(SavedPrefKeys::OPTIONS_NOTIFICATIONS_ENABLED) == 1) {
        NotificationHandler::ScheduleNotifications();
    }
    fbFriendInvite_ = &Object().Require<FacebookFriendInvite>();
    // A first state from the saved flag. From then on `Update` sets the buttons by the actual
    // login.
    ShowFacebookButton(GlobalsAccessor::FacebookLogged());
    TableSettings::SetDebugCards(kRoyalFlushInSpades);
    checkOfferwallCreditsTimer_ = kFirstOfferwallPoll;
    // A new bet may change `IsHighRoller`, which decides between the two multi-hand holders.
    SetBetOverlay::OnSelectionClose->AddListener(this, &ModuleSelection::UpdateModuleHolder);
    CreditButtonNew::OnCreditSelected->AddListener(this, &ModuleSelection::UpdateModuleHolder);

    // The ads come last: they throw in a build that has no ids for them.
    ShowInterstitialIfDue();
    if (RewardedVideo::ReportsAvailability()) UpdateVideoButtons();
}

void ModuleSelection::Update() {
    UpdateCollectFreeCoinsButton();
    coinsText->text = Format::Dollars(GlobalsAccessor::Coins());
    checkOfferwallCreditsTimer_ -= engine::Time::DeltaTime();
    if (checkOfferwallCreditsTimer_ <= 0) {
        // The first check comes about a second after the start, later ones about 30 seconds apart.
        // The timer restarts at the full interval, so even a very long frame causes one check and
        // not several.
        checkOfferwallCreditsTimer_ = kOfferwallPollInterval;
        offerwallHander->CheckForCredits();
    }
    ShowFacebookButton(PlayFabFacebook::IsLoggedIn());
}

void ModuleSelection::UpdateCollectFreeCoinsButton() {
    // The usual label appears only when `Obstacle` returns nothing.
    freeCoinsButtonText->text = GiftStatus::Obstacle().value_or(GiftStatus::Label());
}

void ModuleSelection::UpdateModuleHolder() {
    const bool multiHand = *currGameMode == GameMode::MultiHand;
    logoSpin->SetActive(!multiHand);
    logoMulti->SetActive(multiHand);
    // Exactly one of the three holders is active. A high roller in multi-hand mode sees only the
    // 25c one, and in spin mode being a high roller makes no difference.
    moduleHolderSpin->SetActive(!multiHand);
    moduleHolderMulti5c->SetActive(multiHand && !TableSettings::IsHighRoller());
    moduleHolderMulti25c->SetActive(multiHand && TableSettings::IsHighRoller());
}

void ModuleSelection::ModuleButtonPressed(const ModuleButton& button) {
    GoToTable(button, SceneNames::kSpinTable);
}

void ModuleSelection::ModuleButtonPressedMultiHands(const ModuleButton& button) {
    // `GoToTable` fills in `GameCore` as well, so a multi-hand table finds the same choice in both
    // classes. These two must be set before it loads the scene.
    GameCoreMulti::currPaytableType = button.paytable;
    GameCoreMulti::maxHands = button.hands;
    GoToTable(button, SceneNames::kMultiTable);
}

void ModuleSelection::ShowShop() {
    shopPopup->Show({this, &ModuleSelection::CoinsPurchased});
}

void ModuleSelection::GetCoinsButtonPressed() {
    AcknowledgePress();
    ShowShop();
}

void ModuleSelection::OptionsButtonPressed() {
    AcknowledgePress();
    optionsPopup->Show();
}

void ModuleSelection::MoreGamesButtonPressed() {
    AcknowledgePress();
    offerwallHander->ShowOfferwall();
}

void ModuleSelection::SelectAGameButtonPressed() {
    AcknowledgePress();
    gameModeSelection->Show();
}

void ModuleSelection::ShowInterstitialIfDue() {
    ORV::ads().CheckIfInterstitialNeedsReload();
    // `ShowInterstitial` is reached only if all three hold, so a lobby not entered from a table
    // shows no interstitial.
    if (AdBreak::IsInterstitialDue() && GlobalsAccessor::InterstitialsEnabled() && GlobalsAccessor::FromGameScreen()) {
        AdBreak::ShowInterstitial(&ModuleSelection::OnInterstitialAdClosed);
        interstitialRunning = true;
    }
}

// Handed over without a lobby, so the ad can report its end even if this one has gone.
void ModuleSelection::OnInterstitialAdClosed() {
    interstitialRunning = false;
    UILimitedAdButton::OnInterstitialFinished->Raise();
}

void ModuleSelection::SetPaysForVideos(bool pays) {
    auto& finished = ORV::ads().OnUnskippableVideoAdFinishedEvent;
    // Removed in either case, so that passing true twice, as when the lobby is enabled again,
    // leaves one listener and a video is not paid for twice.
    finished.RemoveListener(this, &ModuleSelection::OnUnskippableVideoAdFinished);
    if (pays) ListenWhileEnabled(finished, &ModuleSelection::OnUnskippableVideoAdFinished);
}

void ModuleSelection::WatchVideoButtonPressed() {
    AcknowledgePress();
    RewardedVideo::Play(GlobalsAccessor::AdReward);
    // Keeps the video buttons disabled until the finished or the aborted event clears it.
    adRunning_ = true;
    UpdateVideoButtons();
}

void ModuleSelection::OnUnskippableVideoAdFinished() {
    if (!shopPopup->IsShowing()) RewardedVideo::Pay(GlobalsAccessor::AdReward, *gotCoinsPopup);
    // Cleared even when the shop is showing and nothing is paid here, or the lobby's video buttons
    // would stay disabled.
    adRunning_ = false;
    UpdateVideoButtons();
}

void ModuleSelection::OnUnskippableVideoAdAborted() {
    if (!shopPopup->IsShowing()) RewardedVideo::ReportAborted();
    adRunning_ = false;
    UpdateVideoButtons();
}

void ModuleSelection::UpdateVideoButtons() {
    for (engine::Button* button : watchAdModules) button->SetInteractable(RewardedVideo::IsReady() && !adRunning_);
}

void ModuleSelection::ShowFacebookButton(bool loggedIn) {
    facebookLoginButton->SetActive(!loggedIn);
    inviteButton->SetActive(loggedIn);
}

void ModuleSelection::FacebookLoginButtonPressed() {
    AcknowledgePress();
    CanvasLoader::Show();
    // The indicator outlives the lobby, so hiding it must not depend on the lobby.
    EngineEventExtension::AddSingleCallListener(FacebookFriendInvite::OnLoginCallbackEvent, &CanvasLoader::Hide);
    EngineEventExtension::AddSingleCallListener(FacebookFriendInvite::OnLoginCallbackEvent,
                                                {this, &ModuleSelection::OnFacebookLogin});
    // Started last, so that even an answer that comes at once finds both listeners in place.
    fbFriendInvite_->Login();
}

void ModuleSelection::OnFacebookLogin(bool success) {
    // A failed login changes nothing here. The indicator is hidden by its own listener.
    if (!success) return;
    GlobalsAccessor::SetFacebookLogged(true);
    Settings::SetInt(SavedPrefKeys::HIDE_FI_INFO_BUBBLE, 1);
    facebookToolTip->SetActive(false);
    if (GlobalsAccessor::FacebookLoginRewardClaimed()) return;
    // The claim is recorded before the coins are granted, so a later login returns above and the
    // reward is given once.
    GlobalsAccessor::SetFacebookLoginRewardClaimed(true);
    gotCoinsPopup->Grant(kFacebookLoginReward, ChipsEarnedType::FacebookLogin);
}

void ModuleSelection::InviteFriendsButtonPressed() {
    // Without a login the press becomes a login, and the player must press again to invite. This
    // returns before `AcknowledgePress`, because the login handler makes the click itself.
    if (!PlayFabFacebook::IsLoggedIn()) return FacebookLoginButtonPressed();
    AcknowledgePress();
    // A press during a running invitation still clicks but starts no second one.
    if (std::exchange(friendInviteRunning_, true)) return;
    userWillGetInviteCoins_ = false;
    fbFriendInvite_->InviteFriends({this, &ModuleSelection::OnFirendsInvited});
}

void ModuleSelection::OnFirendsInvited(bool /*inviteSent*/, int /*invites*/) {
    ShowFacebookButton(true);
    // Cleared whether or not an invitation was sent, or the button would start nothing from then
    // on.
    friendInviteRunning_ = false;
}
