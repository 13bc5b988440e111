/*
 * Builds two popups that ask a yes-or-no question, in panels of one size with the picture, the
 * question and the answers in the same places. Each function adds the popup component to the
 * frame's root, binds the buttons to it and stores in it the parts that it changes later. The
 * texts and steps are switched by those components, not here.
 */
#include "scenes/popups/AccountPopups.h"

#include "lobby/options/DeleteAccountPopup.h"
#include "lobby/options/RateUsPopup.h"
#include "scenes/kit/Kit.h"

using namespace engine;

namespace {

constexpr Vec2 kPanelSize{1440, 900};
constexpr RectTransform kPicture = Across(anchor::kTop, 230, -36);
// Starts 180 above the bottom, which clears the answers, 160 high, by 20.
constexpr RectTransform kQuestion = Across(anchor::kBottom, 190, 180);
constexpr RectTransform kNo = Pinned(anchor::kBottomLeft, {640, 160});
constexpr RectTransform kYes = Pinned(anchor::kBottomRight, {640, 160});

}  // namespace

DeleteAccountPopup& BuildDeleteAccountPopup(SceneObject& canvas) {
    const auto frame = kit::Popup(canvas, "DeleteAccountPopup", "Delete Account", kPanelSize);
    auto& popup = frame.root.Add<DeleteAccountPopup>();

    SceneObject& content = frame.content;
    SceneObject& disc = kit::Picture(content, kit::Disc(), kPicture, palette::kRed).Object();
    kit::Picture(disc, art::Glyph(art::Icon::Trash), Centered({140, 140}), palette::kIvory);
    // Left empty for the popup to fill, unlike the fixed questions of the rating popup.
    popup.text = &kit::Label(content, "", kit::Body(62), kQuestion);
    popup.buttonNo =
        &kit::Button(content, "NoButton", kNo, {"NO"}, {&popup, &DeleteAccountPopup::OnNoButtonPressed}).Object();
    popup.buttonYes =
        &kit::Button(content, "YesButton", kYes, {"YES", kit::Red}, {&popup, &DeleteAccountPopup::OnYesButtonPressed})
             .Object();
    // Added to the root after the content, so it lies over the answers while the popup is busy.
    popup.loader = &kit::ActivityOverlay(frame.root, "Loader");
    return popup;
}

RateUsPopup& BuildRateUsPopup(SceneObject& canvas) {
    const auto frame = kit::Popup(canvas, "RateUsPopup", "Having Fun?", kPanelSize);
    auto& popup = frame.root.Add<RateUsPopup>();
    frame.AddCloseButton({&popup, &RateUsPopup::CloseButtonPressed});

    SceneObject& stars = frame.content.AddChild("Stars", kPicture);
    stars.Add<HorizontalLayoutGroup>().spacing = 16;
    // The tallest star, 220, still fits the 230 of kPicture. With four gaps of 16 the row is 920 +
    // 64 = 984 wide.
    for (const float side : {160.0f, 190.0f, 220.0f, 190.0f, 160.0f}) {
        kit::Picture(stars, art::Star(), Centered({side, side}));
    }

    // Makes what the two steps share, down to the handler of NO, which ends the popup's questions
    // at either step. YES is added by the caller, since it leads somewhere else each time.
    const auto addStep = [&](const char* question, const char* no) -> SceneObject& {
        SceneObject& step = frame.content.AddChild("Step");
        kit::Label(step, question, kit::Body(62), kQuestion);
        kit::Button(step, "NoButton", kNo, {no}, {&popup, &RateUsPopup::NoButtonPressed});
        return step;
    };
    // Both steps fill the same space, so the popup needs the two pointers to show one at a time.
    popup.step1 = &addStep("Are you enjoying Velmora Cardhall?", "NOT REALLY");
    kit::Button(*popup.step1, "Yes1Button", kYes, {"YES!", kit::Green}, {&popup, &RateUsPopup::Yes1ButtonPressed});
    popup.step2 = &addStep("We are glad to hear it!\nWould you take a moment to rate the game?", "NO, THANKS");
    kit::Button(*popup.step2, "Yes2Button", kYes, {"RATE IT", kit::Green}, {&popup, &RateUsPopup::Yes2ButtonPressed});
    return popup;
}
