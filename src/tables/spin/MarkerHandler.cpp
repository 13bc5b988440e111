/*
 * Lights the lines being bet on, and after a draw runs the show of the winning ones. InitMarker
 * collects the wins, then ShowAllActiveMarkers starts a chain of timed routines in which one step
 * schedules the next. timer_ holds the pending step, so DisableMarker breaks the chain by stopping
 * it.
 */
#include "tables/spin/MarkerHandler.h"

#include "engine/core/Log.h"
#include "tables/spin/MessageHandler.h"

namespace {

constexpr float kAllLinesSeconds = 2.8f;
constexpr float kSingleLineSeconds = 2.4f;

}  // namespace

void MarkerHandler::UpdateLines(int lines) {
    engine::Log::Info("UpdateLines: {}", lines);
    DisableMarker();
    for (int i = 0; i < std::ssize(marker); ++i) {
        if (i < lines) {
            marker[i]->ShowSimpleVersion();
            markerPoints[i]->Activate();
        } else {
            markerPoints[i]->Deactivate();
        }
    }
}

void MarkerHandler::UpdateBetPerLine(int bet) {
    engine::Log::Info("UpdateBetPerLine: {}", bet);
    for (MarkerPoint* point : markerPoints) point->TextBet->text = std::to_string(bet);
}

void MarkerHandler::DisableMarker() {
    timer_.Stop();
    for (Marker* line : marker) line->Disable();
}

void MarkerHandler::ResetMarker() {
    DisableMarker();
    // The pending step is stopped before the list is cleared, because it would index activeMarker_
    // on waking.
    activeMarker_.clear();
}

void MarkerHandler::InitMarker(int index, const Hand& cardIDs, std::string handType, std::string handTypeUpperCase,
                               double handCredit, const WinningHandCards::Marks& winningCards) {
    Marker* line = marker.at(index);
    line->Init(cardIDs, std::move(handType), std::move(handTypeUpperCase), handCredit, winningCards);
    // Wins are later shown singly in the order they were added.
    activeMarker_.push_back(line);
}

void MarkerHandler::ShowAllActiveMarkers(float delay) {
    timer_.Stop();
    timer_ = StartRoutine(ShowAllMarkersWithDelay(delay));
}

engine::Routine MarkerHandler::ShowAllMarkersWithDelay(float delay) {
    co_await engine::Seconds(delay);
    for (Marker* line : activeMarker_) line->ShowSimpleVersion();
    // Without a win the chain ends here; the single-line step would find nothing at index 0.
    if (!activeMarker_.empty()) timer_ = StartRoutine(ShowSingleMarkerWithDelay(kAllLinesSeconds, 0));
}

engine::Routine MarkerHandler::ShowSingleMarkerWithDelay(float delay, std::size_t index) {
    co_await engine::Seconds(delay);
    DisableMarker();
    Marker& line = *activeMarker_.at(index);
    line.ShowDetailedVersion();
    messageHandler->ShowCombinationText(line.id, line.handTypeUpperCase, line.handCredit);
    // With three wins the index runs 0, 1, 2, 0; a lone win returns to itself, as (0 + 1) % 1 = 0.
    timer_ = StartRoutine(ShowSingleMarkerWithDelay(kSingleLineSeconds, (index + 1) % activeMarker_.size()));
}
