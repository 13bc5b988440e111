#pragma once

#include <string>

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "scenes/kit/Tone.h"

/// What a screen is furnished with. Each function adds one child to `parent`; none of these takes presses.
namespace kit {

/// The sort orders of the game's canvases, from the back to the front.
enum Layer { ScreenLayer = 0, PopupLayer = 10, KeptPopupLayer = 20, ActivityLayer = 30, SheetLayer = 40 };

inline constexpr float kTopBarHeight = 170;
inline constexpr float kBottomBarHeight = 230;
inline constexpr float kBarButtonHeight = 170;

/// A sprite that keeps its shape inside `rect`.
engine::Image& Picture(engine::SceneObject& parent, engine::Sprite sprite,
                       const engine::RectTransform& rect = engine::Stretched(), engine::Color tint = engine::kWhite);
/// A sprite, or without one a plain colour, stretched over `rect`.
engine::Image& Fill(engine::SceneObject& parent, engine::Sprite sprite,
                    const engine::RectTransform& rect = engine::Stretched(), engine::Color tint = engine::kWhite);

/// The backdrop of a whole screen. Its `color` is a theme's `room`, at first the lobby's.
engine::Image& Room(engine::SceneObject& canvas);
engine::SceneObject& TopBar(engine::SceneObject& canvas);
/// Returns the row that its buttons fill: 2000 wide on the narrowest canvas, and most of what a wider one adds.
engine::SceneObject& BottomBar(engine::SceneObject& canvas);
/// Makes `object` keep its active children, which are `Centered` boxes, in a row that they fill from end to end.
engine::HorizontalLayoutGroup& FillWithRow(engine::SceneObject& object, float gap);

/// A dark board in a gold frame, whose rim is 12 wide.
engine::SceneObject& Panel(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect);
/// A lacquered slab on a panel or in the room, at least 64 by 64.
engine::SceneObject& Tile(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect,
                          Tone tone = Blue);
/// A dark recess, at least 48 by 48.
engine::SceneObject& Well(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect);
/// A softly shaded white slab with round corners, at least 40 by 40, that takes any colour as its tint.
engine::Sprite Slab();
/// A white disc with a rim, likewise.
engine::Sprite Disc();
/// A soft white light that stretches, to be tinted. It fades out over the outer `kGlowMargin` of its rectangle.
engine::Sprite Glow();
inline constexpr float kGlowMargin = 36;
/// A thin gold line, with an ornament in its middle. `rect` should be about 24 high.
engine::SceneObject& Divider(engine::SceneObject& parent, const engine::RectTransform& rect);

/// An object, and the text on it that matters.
struct Labelled {
    engine::SceneObject& object;
    engine::Text& text;
};

/// A recess, about 115 high, with a caption in its corner and a gold figure.
Labelled Meter(engine::SceneObject& parent, std::string name, std::string caption, const engine::RectTransform& rect);
/// A pill with a word or two on it: "HELD". `rect` has a fixed height.
Labelled Badge(engine::SceneObject& parent, std::string name, std::string text, const engine::RectTransform& rect,
               Tone tone = Gold);
/// A banner with forked ends: "+20% BONUS". `rect` has a fixed height.
Labelled Ribbon(engine::SceneObject& parent, std::string name, std::string text, const engine::RectTransform& rect,
                Tone tone = Red);
/// An ivory speech bubble. `tail` is the point of its edge, as an anchor, from which the tail sticks out by 30.
Labelled Bubble(engine::SceneObject& parent, std::string name, std::string text, const engine::RectTransform& rect,
                engine::Vec2 tail = engine::anchor::kBottom);

/// A track, of a fixed height, with a bar in it. Returns the bar, whose `fillAmount` is the progress.
engine::Image& ProgressBar(engine::SceneObject& parent, std::string name, const engine::RectTransform& rect,
                           Tone tone = Green);

}  // namespace kit
