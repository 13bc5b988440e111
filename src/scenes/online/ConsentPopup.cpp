/*
 * Builds the question about ad consent on a canvas of its own. The handler sits on that canvas and
 * the popup component on the frame inside it, so the popup can be hidden while the handler stays
 * active. The handler gets a pointer to the popup, and the buttons report to the popup alone.
 */
#include "scenes/online/ConsentPopup.h"

#include "online/consent/PrivacyHandler.h"
#include "online/consent/PrivacyPopup.h"
#include "scenes/kit/Kit.h"

using namespace engine;

namespace {

constexpr const char* kQuestion =
    "May we and our ad partners use your device's IDs and the way you play to show ads that suit you, and to make the "
    "game better?\n\nYou can change this in the options.";

}  // namespace

void AddConsentPopup(SceneObject& root) {
    SceneObject& canvas = Canvas::AddTo(root, "PrivacyHandler", kit::KeptPopupLayer);
    const auto frame = kit::Popup(canvas, "PrivacyPopup", "Your Privacy", {1640, 1080});
    auto& popup = frame.root.Add<PrivacyPopup>();
    canvas.Add<PrivacyHandler>().privacyPopup = &popup;
    frame.AddCloseButton({&popup, &PrivacyPopup::CloseButtonPressed});

    SceneObject& content = frame.content;
    kit::Picture(content, art::Shield(), Pinned(anchor::kTopLeft, {420, 420}, {20, -70}));
    kit::Label(content, kQuestion, kit::Body(52).Left(), Pinned(anchor::kTopRight, {1020, 400}, {-20, -40}));
    kit::Button(content, "PrivacyPolicyURLButton", Pinned(anchor::kTopLeft, {520, 100}, {488, -460}),
                {"PRIVACY POLICY", kit::Purple, art::Icon::Document},
                {&popup, &PrivacyPopup::PrivacyPolicyURLButtonPressed});

    constexpr Vec2 kAnswerSize{730, 160};
    // LATER and DON'T ALLOW share this place, so only one of them may be shown at a time. The
    // popup gets both objects to choose between them, while ALLOW needs no pointer.
    const RectTransform refusal = Pinned(anchor::kBottomLeft, kAnswerSize);
    // Has the same handler as the close button, so putting the question off and closing it are one
    // and the same.
    popup.laterButton =
        &kit::Button(content, "LaterButton", refusal, {"LATER"}, {&popup, &PrivacyPopup::CloseButtonPressed}).Object();
    popup.dontAllowButton = &kit::Button(content, "DontAllowButton", refusal, {"DON'T ALLOW"},
                                         {&popup, &PrivacyPopup::DontAllowButtonPressed})
                                 .Object();
    kit::Button(content, "AllowButton", Pinned(anchor::kBottomRight, kAnswerSize), {"ALLOW", kit::Green},
                {&popup, &PrivacyPopup::AllowButtonPressed});
}
