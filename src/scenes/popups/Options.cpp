/*
 * Builds the options popup as two pages in one frame, a main page and a theme page, with a strip
 * of debug controls outside the panel. The controls report to OptionsPopup through member function
 * pointers, and the objects that it has to reach later are stored in its fields. The component and
 * its links are set up first, then the pages are filled.
 */
#include "scenes/popups/Options.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"
#include "lobby/options/OptionsPopup.h"
#include "online/tuning/PlayFabSegments.h"
#include "scenes/popups/Prizes.h"

using namespace engine;
using art::Icon;

namespace {

constexpr float kGap = 24;
constexpr float kRowHeight = 140;

// One row of the table below. The two member pointers say which field of the popup receives the
// toggle and which method hears its changes, so one loop can build all the tiles.
struct Switch {
    const char* name;
    const char* caption;
    Icon icon;
    Toggle* OptionsPopup::*field;
    void (OptionsPopup::*handler)(bool);
};

// The order here is the order of the tiles in the row. Four tiles of 394 and three gaps of 24 take
// 1648 of the panel's 1760, so a fifth would need narrower tiles.
constexpr Switch kSwitches[] = {
    {"SoundToggle", "SOUND", Icon::Sound, &OptionsPopup::soundToggle, &OptionsPopup::SoundTogglePressed},
    {"AmbientToggle", "MUSIC", Icon::Music, &OptionsPopup::ambientToggle, &OptionsPopup::AmbientTogglePressed},
    {"NotificationsToggle", "NOTIFICATIONS", Icon::Bell, &OptionsPopup::notificationToggle,
     &OptionsPopup::NotificationsTogglePressed},
    {"HapticsToggle", "VIBRATION", Icon::Vibration, &OptionsPopup::hapticsToggle, &OptionsPopup::HapticsToggleChanged},
};

// The layout group places whatever is added to the row, so callers give their children a size and
// leave the position to it.
SceneObject& AddRow(SceneObject& page, const RectTransform& rect) {
    SceneObject& row = page.AddChild("Row", rect);
    kit::FillWithRow(row, kGap);
    return row;
}

void AddSwitches(SceneObject& page, OptionsPopup& popup) {
    SceneObject& row = AddRow(page, Across(anchor::kTop, 340, -14));
    for (const Switch& entry : kSwitches) {
        // The whole tile is the toggle's object, so that hiding the toggle leaves nothing behind.
        SceneObject& tile = kit::Tile(row, entry.name, Centered({394, 340}));
        kit::Picture(tile, art::Glyph(entry.icon), Pinned(anchor::kTop, {100, 100}, {0, -32}), palette::kGold);
        kit::Label(tile, entry.caption, kit::Heading(42), Pinned(anchor::kTop, {360, 56}, {0, -144}));
        // The field is chosen by the table entry: this reads as popup.*(entry.field), so the first
        // pass fills soundToggle.
        popup.*entry.field = &kit::Switch(tile, {0, -92}, {&popup, entry.handler});
    }
}

// Fills the page from both ends: the switches and two rows of buttons hang from the top, the
// account row stands on the foot. From the top, the switches take 14 to 354, the next row 388 to
// 528 and the links 548 to 688.
void AddMainPage(SceneObject& page, OptionsPopup& popup) {
    // Returns the button's object, which is kept just for those buttons that the popup has a field
    // for.
    const auto button = [&](SceneObject& row, const char* name, float width, const kit::Face& face,
                            void (OptionsPopup::*handler)()) {
        // The face arrives as const, so a copy takes the text size that all the buttons of this
        // page share.
        kit::Face sized = face;
        sized.textSize = 44;
        return &kit::Button(row, name, Centered({width, kRowHeight}), sized, {&popup, handler}).Object();
    };
    AddSwitches(page, popup);

    // Three buttons of 533 and two gaps of 24 make 1647, almost the width of the switches above.
    SceneObject& game = AddRow(page, Across(anchor::kTop, kRowHeight, -388));
    button(game, "ColorThemeButton", 533, {"TABLE THEME", kit::Purple, Icon::Palette},
           &OptionsPopup::ColorThemeButtonPressed);
    popup.buttonGetMoreCoins = button(game, "GetMoreCoinsButton", 533,
                                      {.caption = "GET MORE COINS", .tone = kit::Green, .picture = art::Coin()},
                                      &OptionsPopup::GetMoreCoinsButtonPressed);
    button(game, "SendFeedbackButton", 533, {"SEND FEEDBACK", kit::Purple, Icon::Mail},
           &OptionsPopup::SendFeedbackButtonPressed);

    SceneObject& links = AddRow(page, Across(anchor::kTop, kRowHeight, -548));
    button(links, "FacebookButton", 533, {"FACEBOOK PAGE", kit::Blue, Icon::Friends},
           &OptionsPopup::FacebookButtonPressed);
    button(links, "TwitterButton", 533, {"TWITTER", kit::Blue, Icon::Star}, &OptionsPopup::TwitterButtonPressed);
    button(links, "StellwickButton", 533, {"OUR WEB SITE", kit::Blue, Icon::Document},
           &OptionsPopup::StellwickButtonPressed);

    // Stands 140 + 24 = 164 above the foot, which is one gap above the account row.
    kit::Divider(page, Across(anchor::kBottom, 24, kRowHeight + kGap));
    SceneObject& account = AddRow(page, Across(anchor::kBottom, kRowHeight));
    // The row holds 540 + 3 × 348 + 3 × 24 = 1656 when all its buttons show.
    popup.playfabIdText = &kit::Meter(account, "PlayerId", "PLAYER ID", Centered({540, 132}, {0, 4})).text;
    popup.playfabIdText->style.size = 52;
    popup.buttonConsent =
        button(account, "ConsentButton", 348, {"PRIVACY", kit::Blue, Icon::Lock}, &OptionsPopup::ConsentButtonPressed);
    popup.logoutButton = button(account, "LogoutButton", 348, {"FACEBOOK\nLOGOUT", kit::Blue, Icon::Person},
                                &OptionsPopup::LogoutButtonPressed);
    popup.buttonDeleteAccount = button(account, "DeleteAccountButton", 348, {"DELETE\nACCOUNT", kit::Red, Icon::Trash},
                                       &OptionsPopup::DeleteAccountButtonPressed);
}

// Makes one swatch for each theme, in the order of art::Themes(). A theme's index gives its cell,
// its toggle's name and its place in both buttonColors and colorToggles, so the two lists must
// grow together.
void AddThemePage(SceneObject& page, OptionsPopup& popup) {
    // Six cells. A seventh theme would fall outside the grid.
    constexpr kit::Grid kSwatches{3, 2, {56, 26}};
    SceneObject& grid = page.AddChild("Swatches", Pinned(anchor::kTop, {1552, 698}, {0, -14}));
    // Has to exist before the loop, in which each toggle joins it.
    popup.toggleGroup = &page.Add<ToggleGroup>();
    for (int index = 0; const art::Theme& theme : art::Themes()) {
        SceneObject& swatch = grid.AddChild("ColorToggle" + std::to_string(index), kSwatches.Cell(index));
        ++index;
        kit::Fill(swatch, theme.Swatch());
        kit::Badge(swatch, "Name", std::string(theme.name), Pinned(anchor::kBottom, {280, 64}, {0, 14}), kit::Blue);

        // The negative insets let the frame reach past the swatch on all sides. The seal and its
        // check mark are children of the frame, so switching this one object hides or shows the
        // whole mark.
        SceneObject& marker =
            kit::Fill(swatch, art::HoldFrame(), Stretched(Insets::All(-art::kCardFrameMargin))).Object();
        SceneObject& seal =
            kit::Picture(marker, kit::Disc(), Pinned(anchor::kTopRight, {88, 88}), palette::kGold).Object();
        kit::Picture(seal, art::Glyph(Icon::Check), Centered({54, 54}), palette::kInk);
        popup.buttonColors.push_back(&marker);

        auto& toggle = swatch.Add<Toggle>();
        toggle.onValueChanged.AddListener(&popup, &OptionsPopup::OnColorTogglePressed);
        popup.toggleGroup->Add(toggle);
        popup.colorToggles.push_back(&toggle);
    }
    kit::Button(page, "DoneButton", Pinned(anchor::kBottom, {533, kRowHeight}), {"DONE", kit::Green},
                {&popup, &OptionsPopup::DoneButtonPressed});
}

/// In a strip above the panel.
void AddDebugControls(SceneObject& root, OptionsPopup& popup) {
    SceneObject& strip = root.AddChild("DebugControls", Across(anchor::kTop, 180));
    strip.Add<HorizontalLayoutGroup>().spacing = kGap;
    popup.debugText = &kit::Label(strip, "", kit::Caption(), Centered({260, 180}));
    popup.debugToggle = &kit::Switch(strip.AddChild("DebugToggle", Centered(kit::kSwitchSize)), {},
                                     {&popup, &OptionsPopup::DebugTogglePressed});
    popup.debugShowAdOfferButton = &kit::Button(strip, "DebugShowAdOffer", Centered({420, 110}), {"VIDEO OFFER"},
                                                {&popup, &OptionsPopup::DebugShowAdOffer})
                                        .Object();
    // The dropdown is given the number of segments, so its choices follow the length of kNames.
    popup.debugPurchaseSegmentDropdown =
        &kit::Dropdown(strip, "PurchaseSegment", Centered({420, 96}), PlayFabSegments::kNames.size(),
                       {&popup, &OptionsPopup::PurchaseSegmentValueChanged});
    popup.debugPurchaseSegment = &popup.debugPurchaseSegmentDropdown->Object();
}

}  // namespace

// The delete-account popup must already exist, since its address is stored here.
OptionsPopup& BuildOptions(SceneObject& canvas, const PopupScreen& screen, DeleteAccountPopup& deleteAccount) {
    const auto frame = kit::Popup(canvas, "OptionsPopup", "Options", {1760, 1140});
    auto& popup = frame.root.Add<OptionsPopup>();
    popup.screen = screen;
    popup.deleteAccountPopup = &deleteAccount;
    // The values are matched by position, so their order must be that of the fields of
    // popup.links. A key missing from the file makes at() throw, and the popup is not built.
    const auto& links = Assets::Config("links");
    popup.links = {links.at("feedbackAddress"), links.at("facebookPage"), links.at("twitterProfile"),
                   links.at("webSite")};
    frame.AddCloseButton({&popup, &OptionsPopup::CloseButtonPressed});

    // Both pages lie in the same content area, so one has to be hidden while the other shows.
    // Nothing here hides either.
    popup.content1 = &frame.content.AddChild("MainPage");
    popup.content2 = &frame.content.AddChild("ThemePage");
    AddMainPage(*popup.content1, popup);
    AddThemePage(*popup.content2, popup);
    AddDebugControls(frame.root, popup);
    return popup;
}
