/*
 * Shows one winning payline, either as its bare line or in detail with winning cards, frames and a
 * badge. `Init` supplies the content that the detailed version needs. That version blinks through
 * `FadeIn` and `FadeOut`, each of which starts the other and stores it in `timer_`, so `Disable`
 * can break the loop at any point.
 */
#include "tables/spin/Marker.h"

#include "tables/paytable/UIPaytableModule.h"
#include "tables/spin/SpinViews.h"
#include "toolkit/ColorTool.h"

namespace {

constexpr float kBlinkSeconds = 0.4f;
constexpr float kUnplayedAlpha = 0.3f;

}  // namespace

void Marker::Init(const Hand& cardIDs, std::string name, std::string upperCaseName, double credits,
                  const WinningHandCards::Marks& winningCards) {
    winningCards_ = winningCards;
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->FlipInstant(cardIDs[i]);
    handType = std::move(name);
    handTypeUpperCase = std::move(upperCaseName);
    handCredit = credits;
}

void Marker::Disable() {
    timer_.Stop();
    Object().SetActive(false);
}

void Marker::ShowSimpleVersion() {
    Object().SetActive(true);
    // Hides the details and the badge. The line is left out here and switched on separately.
    ToggleElements(false, true, false);
    line->SetActive(true);
}

void Marker::ShowDetailedVersion() {
    Object().SetActive(true);
    ToggleElements(true, true, true);
    paytableModule->Show(handType, handCredit, 0);
    timer_ = StartRoutine(FadeIn(0));
}

// The two flags choose whether the badge and the line follow `show` or stay as they are. Cards and
// frames appear only at winning positions.
void Marker::ToggleElements(bool show, bool togglePaytableModule, bool toggleBaseLine) {
    if (togglePaytableModule) paytableModule->Object().SetActive(show);
    if (toggleBaseLine) line->SetActive(show);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->Object().SetActive(show && winningCards_[i]);
        markers[i]->SetActive(show && winningCards_[i]);
    }
    for (engine::SceneObject* text : texts) text->SetActive(show);
}

engine::Routine Marker::FadeIn(float delay) {
    co_await engine::Seconds(delay);
    // The badge is left out of the blinking, so it stays readable while the rest goes on and off
    // every 0.4 seconds.
    ToggleElements(true, false, true);
    timer_ = StartRoutine(FadeOut(kBlinkSeconds));
}

engine::Routine Marker::FadeOut(float delay) {
    co_await engine::Seconds(delay);
    ToggleElements(false, false, true);
    timer_ = StartRoutine(FadeIn(kBlinkSeconds));
}

void MarkerPoint::Activate() {
    ColorTool::SetAlpha(Object(), 1);
}

void MarkerPoint::Deactivate() {
    ColorTool::SetAlpha(Object(), kUnplayedAlpha);
}

void WinMarker::SetMarkerImage(int id) {
    Object().Require<engine::Image>().sprite = images.at(id);
}
