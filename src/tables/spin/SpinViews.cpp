/*
 * Slides the plates next to a dealt card and times the badge of the dealt hand. An open plate
 * rests 550 units from the centre and a closed one 253, one row away, with the bottom plate
 * mirroring the top.
 */
#include "tables/spin/SpinViews.h"

#include "tables/spin/Paylines.h"
#include "toolkit/ZDTween.h"

namespace {

constexpr float kOpenPlateY = 550;
constexpr float kPlateSeconds = 0.15f;

/// The badge waits for the last reel.
constexpr std::array<float, TableSettings::kMaxSpeed> kBadgeDelays{6 * 0.34f, 6 * 0.226f, 6 * 0.1f};
constexpr float kBadgeDelayAfterStop = 0.1f;

void SlidePlate(engine::SceneObject& plate, float y) {
    // Stopping the earlier tween keeps a quick second toggle from leaving two tweens on one plate.
    ZDTween::Stop(plate);
    ZDTween::MoveTo(plate, {ZDTween::kNull, y, 0, kPlateSeconds, 0, ZDTween::EaseType_linear});
}

}  // namespace

void UIMainCard::TogglePlate(bool open) {
    const float y = open ? kOpenPlateY : grid::kRowPitch;
    SlidePlate(*plateTop, y);
    SlidePlate(*plateBottom, -y);
}

void UIMainHand::ShowDeal(const Hand& cardIds, float speed, bool /*turbo*/, bool stopPressed) {
    TurnDealtCards(cardIds, speed);
    // A hand without a combination gets no badge.
    if (!hasCombination) return;
    ShowPaytableModule(stopPressed ? kBadgeDelayAfterStop
                                   : kBadgeDelays[TableSettings::Speed(GameMode::SpinPoker) - 1]);
}
