#pragma once

#include <array>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "tables/spin/Paylines.h"

class GameCore;
class UICard;

/// The five reels. Each is a strip of cards that scrolls down over its column while the real cards are hidden; it
/// never decides a card. Columns count from 1.
class SpinCardHandler : public engine::Component {
public:
    using Columns = std::array<bool, grid::kColumns>;
    /// What the strips show at rest: their lowest cells from left to right, then the middle ones, then the top ones.
    using StartCells = std::array<int, grid::kRows * grid::kColumns>;

    engine::SceneObject* spinCards1 = nullptr;
    engine::SceneObject* spinCards2 = nullptr;
    engine::SceneObject* spinCards3 = nullptr;
    engine::SceneObject* spinCards4 = nullptr;
    engine::SceneObject* spinCards5 = nullptr;
    /// Each strip's cards from the bottom up, starting with the three that lie over the grid at rest.
    std::vector<UICard*> cards1, cards2, cards3, cards4, cards5;
    GameCore* gameCore = nullptr;
    /// Each column's end of its spin, while it is pending.
    engine::RoutineHandle spin1Delay, spin2Delay, spin3Delay, spin4Delay, spin5Delay;

    /// The same, column by column.
    struct Reel {
        engine::SceneObject*& spinCards;
        std::vector<UICard*>& cards;
        engine::RoutineHandle& spinDelay;
    };
    std::array<Reel, grid::kColumns> reels{{{spinCards1, cards1, spin1Delay},
                                            {spinCards2, cards2, spin2Delay},
                                            {spinCards3, cards3, spin3Delay},
                                            {spinCards4, cards4, spin4Delay},
                                            {spinCards5, cards5, spin5Delay}}};

    /// How many rows a column's strip travels.
    static constexpr int RowsTravelled(int id) { return 7 + id; }

    void Spin(const Columns& spins, const StartCells& cardIds, float delay, bool isDeal, bool betMax);
    /// Ends every reel at once, in silence.
    void StopSpin();
    /// Puts every strip back at rest and shows the real cards.
    void Reset();
    /// Gives every cell of every strip some card of `deck`.
    void FillCardsWithRandomValues(const Deck& deck);

    void ShowCardSpin(float targetY, float time, engine::SceneObject& spinCards, int id, bool stopSoundLoop);
    engine::Routine HideCardSpinWithDelay(float delay, engine::SceneObject* spinCards, int id, bool stopSoundLoop);
    void HideCardSpin(engine::SceneObject& spinCards, int id, bool stopSoundLoop);

private:
    void OnStart() override;
    void OnDisable() override;

    bool spinStopped_ = false;
};
