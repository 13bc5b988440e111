#pragma once

#include <vector>

#include "engine/graphics/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "tables/TableChoice.h"

class FacebookFriendInvite;
class GameModeSelection;
class GotCoinsPopup;
class ModuleButton;
class OfferwallHandler;
class OptionsPopup;
class ShopPopupNew;

/// The lobby's controller: the way to the tables, the balance, and the buttons that lead to coins.
/// It sits beside a `FacebookFriendInvite` on the object "ModuleSelection".
class ModuleSelection : public engine::Component {
public:
    using GameMode = ::GameMode;

    /// Whose machines are shown.
    static inline engine::Static<GameMode>& currGameMode = TableChoice::gameMode;
    static inline engine::Static<bool> firstVisit{true};
    static inline engine::Static<bool> interstitialRunning;

    engine::Text* coinsText = nullptr;
    ShopPopupNew* shopPopup = nullptr;
    OptionsPopup* optionsPopup = nullptr;
    GotCoinsPopup* gotCoinsPopup = nullptr;
    /// For a scene that explains the invitations beside their button; the lobby leaves it as the scene has it.
    engine::SceneObject* friendInviteInfoBubble = nullptr;
    engine::Text* freeCoinsButtonText = nullptr;
    OfferwallHandler* offerwallHander = nullptr;
    /// The machine lists: spin poker, and multi-hand for small and for large credit values.
    engine::SceneObject* moduleHolderSpin = nullptr;
    engine::SceneObject* moduleHolderMulti5c = nullptr;
    engine::SceneObject* moduleHolderMulti25c = nullptr;
    GameModeSelection* gameModeSelection = nullptr;
    engine::SceneObject* logoSpin = nullptr;
    engine::SceneObject* logoMulti = nullptr;
    engine::SceneObject* facebookLoginButton = nullptr;
    engine::SceneObject* facebookToolTip = nullptr;
    engine::SceneObject* inviteButton = nullptr;
    std::vector<engine::Button*> watchAdModules;

    static constexpr double kFacebookLoginReward = 2500;

    /// Shows the logo and the machine list that suit the mode and the credit value.
    void UpdateModuleHolder();
    void ShowShop();
    /// The balance is redrawn every frame anyway.
    void CoinsPurchased() {}
    /// Switched off by a popup that pays for its own video.
    void SetPaysForVideos(bool pays);

    void ModuleButtonPressed(const ModuleButton& button);
    void ModuleButtonPressedMultiHands(const ModuleButton& button);
    void FreeCoinsButtonPressed() { GetCoinsButtonPressed(); }
    void VideoButtonPressed() { GetCoinsButtonPressed(); }
    void GetCoinsButtonPressed();
    void WatchVideoButtonPressed();
    void FacebookLoginButtonPressed();
    void InviteFriendsButtonPressed();
    void OptionsButtonPressed();
    void MoreGamesButtonPressed();
    void SelectAGameButtonPressed();

private:
    void OnEnable() override;
    void OnStart() override;
    void Update() override;

    void UpdateCollectFreeCoinsButton();
    void UpdateVideoButtons();
    void ShowFacebookButton(bool loggedIn);
    void ShowInterstitialIfDue();

    static void OnInterstitialAdClosed();
    void OnUnskippableVideoAdFinished();
    void OnUnskippableVideoAdAborted();
    void OnUnskippableVideoAdOpended() {}
    void VideoAvailabilityChangedEvent(bool /*available*/) { UpdateVideoButtons(); }
    void OnFacebookLogin(bool success);
    void OnFirendsInvited(bool inviteSent, int invites);

    FacebookFriendInvite* fbFriendInvite_ = nullptr;
    bool friendInviteRunning_ = false;
    /// No coins are paid for invitations, so an invitation only ever clears it.
    bool userWillGetInviteCoins_ = false;
    float checkOfferwallCreditsTimer_ = 0;
    bool adRunning_ = false;
};
