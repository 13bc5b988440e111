/*
 * Builds the lobby's row of credit chips and ties it to the overlay that its MORE button opens.
 * BuildCreditStrip lays the parts out and leaves pointers to them in the button component. Connect
 * comes after it, because it copies the tooltip pointer, and before the first press of MORE, which
 * follows the overlay pointer.
 */
#include "scenes/lobby/CreditStrip.h"

#include "scenes/kit/Kit.h"
#include "scenes/tables/CreditPicker.h"

using namespace engine;

CreditButtonNew& BuildCreditStrip(SceneObject& parent, const RectTransform& rect) {
    constexpr float kCaptionWidth = 150;
    constexpr float kPitch = 152;
    constexpr float kChipsEnd = kCaptionWidth + CreditButtonNew::kModuleCount * kPitch;
    constexpr float kMargin = 18;
    // What the caption, the chips and two margins leave over: five chips end at 150 + 5 * 152 =
    // 910, so 1130 - 910 - 36 = 184.
    constexpr float kMoreWidth = kCreditStripSize.x - kChipsEnd - 2 * kMargin;

    SceneObject& object = kit::Well(parent, "CreditStrip", rect);
    auto& strip = object.Add<CreditButtonNew>();
    strip.betObjectsContainer = &CreditValues();
    kit::Label(object, "CREDIT\nVALUE", kit::Caption(36), Pinned(anchor::kLeft, {kCaptionWidth, 100}));

    for (int k = 0; k < CreditButtonNew::kModuleCount; ++k) {
        const float width = kPitch * static_cast<float>(k + 1);
        // Border k encloses the last k + 1 chips: of five, border 0 starts at 758 and border 4 at
        // 150.
        const float left = kChipsEnd - width;
        strip.highrollerBorders[k] =
            &kit::Fill(object, art::HoldFrame(),
                       Pinned(anchor::kLeft, {width + 2 * art::kCardFrameMargin, kCreditStripSize.y + 16},
                              {left - art::kCardFrameMargin, 0}))
                 .Object();
    }
    for (int k = 0; k < CreditButtonNew::kModuleCount; ++k) {
        // Measured from the strip's centre: chip 0 sits at 150 + 76 - 565 = -339.
        const Vec2 position{kCaptionWidth + kPitch * (static_cast<float>(k) + 0.5f) - kCreditStripSize.x / 2, 0};
        SceneObject& chip = object.AddChild("CreditModule" + std::to_string(k), Centered({136, 136}, position));
        auto& module = chip.Add<BetAmountModule>();
        module.image = &chip.Add<Image>();
        kit::Pressable(chip, {&module, [&module] { module.ChooseBet(false); }});
        strip.betAmountModules[k] = &module;
    }

    SceneObject& more =
        kit::Button(object, "MoreCreditsButton", Pinned(anchor::kRight, {kMoreWidth, 130}, {-kMargin, -3}),
                    {.caption = "MORE", .tone = kit::Purple, .textSize = 44},
                    {&strip, [&strip] { strip.setBetOverlay->Show(); }})
            .Object();
    // The bubble ends where the strip ends, clear of the offer button beside it, and points at the button.
    constexpr Vec2 kBubbleSize{400, 74};
    // 200 - 92 - 18 = 90 to the left, and the bubble's tip goes as far right of its middle, to
    // 0.725 of its width.
    constexpr float kShift = kBubbleSize.x / 2 - kMoreWidth / 2 - kMargin;
    strip.highrollerTooltip =
        &kit::Bubble(more, "HighRollerTooltip", "High-roller stakes!", Pinned(anchor::kTop, kBubbleSize, {-kShift, 96}),
                     {0.5f + kShift / kBubbleSize.x, 0})
             .object;
    kit::Bob(*strip.highrollerTooltip);
    return strip;
}

void Connect(CreditButtonNew& strip, SetBetOverlay& picker) {
    strip.setBetOverlay = &picker;
    picker.creditButtonNew = &strip;
    picker.highrollerTooltip = strip.highrollerTooltip;
}
