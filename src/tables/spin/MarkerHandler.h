#pragma once

#include <array>
#include <string>
#include <vector>

#include "tables/TableSettings.h"
#include "tables/spin/Marker.h"

class MessageHandler;

/// Shows which paylines are played, and after a draw the winning ones: first all together, then one at a time, round
/// and round until the markers are hidden.
class MarkerHandler : public engine::Component {
public:
    /// Both in the order of the paylines.
    std::array<Marker*, TableSettings::kMaxLines> marker{};
    std::array<MarkerPoint*, TableSettings::kMaxLines> markerPoints{};
    MessageHandler* messageHandler = nullptr;

    void UpdateLines(int lines);
    void UpdateBetPerLine(int bet);

    /// Hides every line and ends the presentation.
    void DisableMarker();
    /// The same, and forgets the wins.
    void ResetMarker();
    /// Adds a line to the wins.
    void InitMarker(int index, const Hand& cardIDs, std::string handType, std::string handTypeUpperCase,
                    double handCredit, const WinningHandCards::Marks& winningCards);

    void ShowAllActiveMarkers(float delay);
    engine::Routine ShowAllMarkersWithDelay(float delay);
    engine::Routine ShowSingleMarkerWithDelay(float delay, std::size_t index);

private:
    std::vector<Marker*> activeMarker_;
    engine::RoutineHandle timer_;
};
