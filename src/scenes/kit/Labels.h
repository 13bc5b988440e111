#pragma once

#include <string>

#include "engine/graphics/Text.h"
#include "scenes/kit/Tone.h"

namespace kit {

/// A text style with its colour. Every one centres its text, shrinks it to fit its box, and knows two inline sprites:
/// 0 is the coin and 1 a separator.
///
///     kit::Label(panel, "Any Purchase Removes Ads", kit::Caption(40).Left(), Across(anchor::kBottom, 60));
struct Type {
    engine::TextStyle style;
    engine::Color color;

    /// In one plain colour.
    Type In(engine::Color plain) const;
    /// See `engine::anchor`.
    Type Aligned(engine::Vec2 alignment) const;
    Type Left() const { return Aligned(engine::anchor::kLeft); }
    Type Right() const { return Aligned(engine::anchor::kRight); }
    Type Wrapped() const;
    /// With a dark edge, for a text that lies over a picture.
    Type Outlined() const;
    /// In the colour that reads best on that lacquer.
    Type On(Tone tone) const;
};

/// Gold script.
Type Title(float size = 96);
/// Ivory capitals, as on a button.
Type Heading(float size = 48);
/// Gold figures.
Type Figures(float size = 72);
/// Small and quiet.
Type Caption(float size = 34);
/// Running text, wrapped.
Type Body(float size = 50);

engine::Text& Label(engine::SceneObject& parent, std::string text, const Type& type,
                    const engine::RectTransform& rect = engine::Stretched());
/// Makes the title of a top bar smaller and moves it up. Returns the line that this frees under it.
engine::SceneObject& LineUnder(engine::Text& title);
/// Shows `ornament` for as long as none of the texts that its parent holds so far has anything to say.
void StandInForTexts(engine::SceneObject& ornament);

}  // namespace kit
