/*
 * Puts the lobby together: the machine lists, a bar above and below them, the credit strip, the
 * offers and the popups. BuildLobbyScene creates the ModuleSelection first, and the helpers
 * register its methods as button handlers and store in it the objects that it has to reach later.
 * Objects are added from back to front, so the order of the calls also decides what covers what.
 * Where two parts need each other, both are built first and their pointers are filled in
 * afterwards, before the player can press anything.
 */
#include "scenes/lobby/LobbyScene.h"

#include "lobby/CoinText.h"
#include "lobby/ads/SpecialWatchAdPopup.h"
#include "lobby/ads/UILimitedAdButton.h"
#include "lobby/bucket/GoldenBucket.h"
#include "lobby/bucket/LobbyGoldenBucket.h"
#include "lobby/liveops/SpecialOfferButton.h"
#include "lobby/options/OptionsPopup.h"
#include "lobby/screen/ModuleSelection.h"
#include "online/apple/AppleLoginButton.h"
#include "online/facebook/FacebookFriendInvite.h"
#include "scenes/lobby/CreditStrip.h"
#include "scenes/lobby/MachineLists.h"
#include "scenes/lobby/ModeChooser.h"
#include "scenes/online/MergeDialog.h"
#include "scenes/popups/OfferPopups.h"
#include "scenes/popups/Prizes.h"
#include "scenes/popups/SharedPopups.h"
#include "scenes/tables/CreditPicker.h"

using namespace engine;
using art::Icon;

namespace {

constexpr float kMargin = 40;
/// Between the machines and the bottom bar: the credit strip, with the offers beside it.
constexpr float kStripY = kit::kBottomBarHeight + 22;
// The machine lists end here, so a taller strip or bottom bar takes its height from them.
constexpr float kStripTop = kStripY + kCreditStripSize.y;

constexpr RectTransform BarButton(float width) {
    return Centered({width, kit::kBarButtonHeight});
}

constexpr Vec2 kOfferSize{410, kCreditStripSize.y};
// Both are pinned by their middles, so the offset is half of each width plus a gap: (1130 + 410) /
// 2 + 16 = 786. The offer then starts at 581, 16 past the strip's right end at 565.
constexpr RectTransform kOffer =
    Pinned(anchor::kBottom, kOfferSize, {(kCreditStripSize.x + kOfferSize.x) / 2 + 16, kStripY});

void AddTopBar(SceneObject& canvas, ModuleSelection& lobby) {
    constexpr Vec2 kSquare{124, 130};
    SceneObject& bar = kit::TopBar(canvas);
    kit::Button(bar, "OptionsButton", Pinned(anchor::kLeft, kSquare, {kMargin, 0}), {.icon = Icon::Gear},
                {&lobby, &ModuleSelection::OptionsButtonPressed});
    kit::Button(bar, "SelectAGameButton", Pinned(anchor::kLeft, {420, kSquare.y}, {kMargin + kSquare.x + 20, 0}),
                {.caption = "SELECT A GAME", .textSize = 42}, {&lobby, &ModuleSelection::SelectAGameButtonPressed});

    SceneObject& line = kit::LineUnder(kit::Label(bar, "Velmora Cardhall", kit::Title(), Stretched({640, 0, 640, 0})));
    const kit::Type mode = kit::Caption(38).In(palette::kIvory);
    // Both mode names are put on the same line under the title. The lobby gets the objects and not
    // the texts, as it needs to switch them and never to rewrite them.
    lobby.logoSpin = &kit::Label(line, std::string(kSpinModeName) + "<sprite=1>Spin Poker", mode).Object();
    lobby.logoMulti = &kit::Label(line, std::string(kMultiHandModeName) + "<sprite=1>Video Poker", mode).Object();

    // Mirrors the left side: 40 + 124 + 20 = 184 from the edge leaves room for the square button
    // and a gap.
    const RectTransform meter = Pinned(anchor::kRight, {420, 122}, {-kMargin - kSquare.x - 20, 3});
    lobby.coinsText = &kit::Meter(bar, "Balance", "BALANCE", meter).text;
    kit::Button(bar, "GetCoinsButton", Pinned(anchor::kRight, kSquare, {-kMargin, 0}),
                {.tone = kit::Green, .icon = Icon::Plus}, {&lobby, &ModuleSelection::GetCoinsButtonPressed});
}

void AddLogins(SceneObject& row, ModuleSelection& lobby) {
    lobby.facebookLoginButton =
        &kit::Button(row, "FacebookLoginButton", BarButton(400), {"FACEBOOK\nLOGIN", kit::Blue, Icon::Person},
                     {&lobby, &ModuleSelection::FacebookLoginButtonPressed})
             .Object();
    // A child of the login button, so it stays above the button wherever the row puts it.
    lobby.facebookToolTip = &kit::Bubble(*lobby.facebookLoginButton, "FacebookToolTip",
                                         "Log in and get\n" + CoinText(ModuleSelection::kFacebookLoginReward),
                                         Pinned(anchor::kTop, {300, 130}, {0, 176}))
                                 .object;
    kit::Bob(*lobby.facebookToolTip);
    lobby.inviteButton =
        &kit::Button(row, "InviteFriendsButton", BarButton(400), {"INVITE\nFRIENDS", kit::Blue, Icon::Friends},
                     {&lobby, &ModuleSelection::InviteFriendsButtonPressed})
             .Object();

    // Not in the row, which would keep a place for it on the phones that never show its face.
    auto& apple = row.Parent()->AddChild("AppleLogin").Add<AppleLoginButton>();
    // The component sits on an object of its own that stays active, while the face in the row
    // starts hidden. Were the component on the face, hiding the face would switch it off too.
    apple.buttonFace =
        &kit::Button(row, "AppleLoginButton", BarButton(420), {"SIGN IN\nWITH APPLE", kit::Blue, Icon::Lock},
                     {&apple, &AppleLoginButton::ButtonPressed})
             .Object();
    apple.buttonFace->SetActive(false);
}

void AddFreeCoins(SceneObject& row, ModuleSelection& lobby) {
    Text& label = *kit::Button(row, "FreeCoinsButton", BarButton(560),
                               {.caption = "FREE\nCOINS", .tone = kit::Green, .picture = art::GiftBox()},
                               {&lobby, &ModuleSelection::FreeCoinsButtonPressed})
                       .caption;
    // However wide the button grows, the label breaks after the amount.
    label.Object().rect = Centered({410, 140}, label.Object().rect.anchoredPosition);
    // Wrapping works together with the fixed width of 410 set above: without it the text would not
    // break at that width.
    label.style.wrap = true;
    lobby.freeCoinsButtonText = &label;
}

void AddBucket(SceneObject& row) {
    // The button is made without a handler, because the handler belongs to a component that is
    // added to the button's own object. The listener follows once that component exists.
    auto& button = kit::Button(row, "Bucket", BarButton(420), {.tone = kit::Purple});
    auto& widget = button.Object().Add<LobbyGoldenBucket>();
    button.onClick.AddListener(&widget, &LobbyGoldenBucket::OnBucketPressed);

    SceneObject& body = *button.body;
    widget.bucket = &BucketPicture(body, Pinned(anchor::kBottomLeft, {132, 145}, {26, 18}));
    kit::Label(body, "GOLDEN BUCKET", kit::Caption(32).In(palette::kIvory), Stretched({166, 22, 22, 104}));
    // Starts empty, as the amount is only known to the widget at run time.
    widget.goldenBucketValueText = &kit::Label(body, "", kit::Figures(62), Stretched({166, 60, 22, 26}));
    widget.goldenBucketButtonText =
        &kit::Badge(body, "Full", "FULL!", Pinned(anchor::kTopRight, {150, 52}, {-14, 34}), kit::Red).object;
    kit::Bob(*widget.goldenBucketButtonText);
}

void AddBottomBar(SceneObject& canvas, ModuleSelection& lobby) {
    SceneObject& row = kit::BottomBar(canvas);
    kit::FillWithRow(row, 18);

    // The row places its buttons in the order in which they are added, so moving one of these
    // calls moves its buttons on the screen. The logins come first and the bucket last.
    AddLogins(row, lobby);
    kit::Button(row, "MoreGamesButton", BarButton(340), {"MORE\nGAMES", kit::Blue, Icon::Tasks},
                {&lobby, &ModuleSelection::MoreGamesButtonPressed});
    AddFreeCoins(row, lobby);
    lobby.watchAdModules = {&kit::Button(row, "WatchVideoButton", BarButton(340),
                                         {"WATCH\nVIDEO", kit::Blue, Icon::Video},
                                         {&lobby, &ModuleSelection::WatchVideoButtonPressed})};
    AddBucket(row);
}

/// A hidden button beside the credit strip, with a picture and a heading. Returns the free space under the heading.
SceneObject& AddOfferButton(SceneObject& holder, SceneObject*& content, std::string name, std::string heading,
                            const Sprite& picture, Callback<> onClick) {
    auto& button =
        kit::Button(holder, std::move(name), Stretched({.bottom = -6}), {.tone = kit::Red}, std::move(onClick));
    // `content` is a reference to the offer component's own pointer, so this assignment is what
    // tells the component which object to show and hide. The component itself is on the holder,
    // which stays active while the button is hidden.
    content = &button.Object();
    content->SetActive(false);
    kit::Bob(kit::Picture(*button.body, picture, Pinned(anchor::kLeft, {130, 130}, {16, 4})).Object());
    kit::Label(*button.body, std::move(heading), kit::Heading(34), Stretched({152, 24, 22, 104}));
    return button.body->AddChild("Time", Stretched({152, 76, 24, 32}));
}

/// The two share a place: the special offer's button gives way to the video's.
void AddOffers(SceneObject& holder, SceneObject& canvas, const SharedPopups& popups, ModuleSelection& lobby) {
    constexpr int kStacksOfCoins = 2;

    // Built on the canvas and not in the holder, so that it opens over the whole lobby and not
    // just in the offer's place.
    auto& videoPopup = BuildVideoOfferPopup(canvas, popups.gotCoins);
    auto& video = holder.Add<UILimitedAdButton>();
    SceneObject& videoTime = AddOfferButton(holder, video.content, "LimitedAdButton", "VIDEO BONUS", art::VideoOffer(),
                                            {&videoPopup, &SpecialWatchAdPopup::Show});
    video.bar = &kit::ProgressBar(videoTime, "TimeLeft", Across(anchor::kCenter, 46), kit::Gold);
    // The popup, the button and the options popup refer to one another, so these pointers can be
    // set only once all of them exist. `popups` is const, but it holds references, and the popups
    // behind them can still be changed.
    videoPopup.msInstance = &lobby;
    videoPopup.adButton = &video;
    popups.options.UILimitedAdButton = &video;

    auto& offer = holder.Add<SpecialOfferButton>();
    SceneObject& offerTime =
        AddOfferButton(holder, offer.content, "SpecialOfferButton", "SPECIAL OFFER", art::CoinPile(kStacksOfCoins),
                       {&offer, &SpecialOfferButton::ButtonPressed});
    offer.timer = &kit::Label(offerTime, "", kit::Figures(60));
    offer.offerPopup = &popups.offer;
    // Lets the special offer see the video's button, which it has to give way to in the place they
    // share. This is why the video's button is built first.
    offer.limitedAdButton = &video;
}

}  // namespace

void BuildLobbyScene(SceneObject& root) {
    SceneObject& controller = root.AddChild("ModuleSelection");
    // Comes before everything else, since the handlers below are bound to this very object.
    auto& lobby = controller.Add<ModuleSelection>();
    controller.Add<FacebookFriendInvite>();

    SceneObject& canvas = Canvas::AddTo(root, "Lobby", kit::ScreenLayer);
    kit::Room(canvas);
    AddMachineLists(canvas, Stretched({.top = kit::kTopBarHeight + 20, .bottom = kStripTop}), lobby);
    AddTopBar(canvas, lobby);
    auto& strip = BuildCreditStrip(canvas, Pinned(anchor::kBottom, kCreditStripSize, {0, kStripY}));
    // Only the empty holder is added here, to keep its place behind the mode chooser and the
    // popups. Its buttons need those popups and are added by AddOffers further down.
    SceneObject& offers = canvas.AddChild("Offers", kOffer);
    AddBottomBar(canvas, lobby);
    // Follows the bars, the lists and the strip because it has to cover them. The credit picker
    // and the shared popups come after it, and so can open over it.
    lobby.gameModeSelection = &BuildModeChooser(canvas, lobby);

    // The strip's MORE button has no overlay to show until this call.
    Connect(strip, BuildCreditPicker(canvas, SetBetOverlay::GameType::None));
    const SharedPopups popups = PlaceSharedPopups(canvas, {.moduleSelection = &lobby});
    // `popups` is a local, but its members refer to popups that the canvas owns, so these
    // addresses outlive this function.
    lobby.shopPopup = &popups.shop;
    lobby.optionsPopup = &popups.options;
    lobby.gotCoinsPopup = &popups.gotCoins;
    lobby.offerwallHander = &popups.offerwall;
    AddOffers(offers, canvas, popups, lobby);
    // Goes under the root and not on the lobby's canvas, as it brings a canvas of its own.
    AddMergeDialog(root, MergeDialogPlace::Menu);
}
