#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "scenes/art/Cards.h"

namespace art {

/// One of the colour schemes that a player can choose for the tables.
struct Theme {
    std::string_view name;
    /// The colour of the room's image.
    engine::Color room;
    /// The light and the dark end of the lacquer on its card backs and plates.
    engine::Color light;
    engine::Color dark;

    engine::Sprite CardBack(CardShape shape) const;
    /// The shutters over the reels' upper and lower rows, as large as a square card.
    engine::Sprite TopPlate() const;
    engine::Sprite BottomPlate() const;
    /// Small fans of cards, 190 by 130, that lean away from either side of a title.
    engine::Sprite LogoCardsLeft() const;
    engine::Sprite LogoCardsRight() const;
    /// A plaque behind a line of text, at least 56 high. It stretches.
    engine::Sprite TextHolder() const;
    /// A veil over a hand that is not in play. It stretches.
    engine::Sprite Cover() const;
    /// A sample of the room with its cards, 400 by 280.
    engine::Sprite Swatch() const;
};

/// The six themes, in the order of the stored setting. The first is the lobby's too.
const std::vector<Theme>& Themes();

/// One entry a theme: `art::PerTheme(&art::Theme::TopPlate)`, `art::PerTheme(&art::Theme::room)`.
template <class Pick>
auto PerTheme(Pick pick) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Pick, const Theme&>>> picked;
    for (const Theme& theme : Themes()) picked.push_back(std::invoke(pick, theme));
    return picked;
}

}  // namespace art
