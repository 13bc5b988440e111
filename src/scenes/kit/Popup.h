#pragma once

#include <string>

#include "scenes/kit/Buttons.h"

namespace kit {

/// The largest panel that fits the narrowest screen.
inline constexpr engine::Vec2 kLargestPopup{1980, 1440};
/// How much of a panel is not its content: the title above, and a margin on the other sides.
inline constexpr engine::Insets kPopupMargins{56, 190, 56, 56};

/// The parts of a popup.
struct PopupFrame {
    /// Covers the screen, dims it and takes all presses. Activating it shows the popup, over all others of its canvas.
    engine::SceneObject& root;
    engine::SceneObject& panel;
    /// The panel less `kPopupMargins`.
    engine::SceneObject& content;
    engine::Text& title;

    /// Puts a red cross in the panel's corner.
    PushButton& AddCloseButton(engine::Callback<> onClick, std::string name = "CloseButton") const;
};

/// An inactive popup whose panel measures `size`. `parent` must cover its canvas.
///
///     auto popup = kit::Popup(canvas, "ShopPopup", "Coin Shop", {1900, 1320});
///     auto& shop = popup.root.Add<ShopPopupNew>();
///     popup.AddCloseButton({&shop, &ShopPopupNew::CloseButtonPressed});
PopupFrame Popup(engine::SceneObject& parent, std::string name, std::string title, engine::Vec2 size);

/// The root of a popup without its panel, inactive, for an overlay that furnishes the whole screen itself.
engine::SceneObject& Veil(engine::SceneObject& parent, std::string name);

}  // namespace kit
