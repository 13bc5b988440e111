/*
 * Makes text styles as plain values and puts texts into the scene with them. A preset such as
 * Title or Body starts from Plain or Shadowed, and the methods of Type each return a changed copy,
 * so they can be chained without touching the original. Label then turns a Type into a Text on a
 * new child.
 */
#include "scenes/kit/Labels.h"

#include <algorithm>

#include "scenes/art/Layers.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Pictures.h"
#include "scenes/kit/Effects.h"

using namespace engine;

namespace kit {
namespace {

/// The coin, with some air between it and its figure.
Sprite InlineCoin() {
    return Sprite::Compose({114, 100}, {art::Piece(art::Coin(), {2, 0}, 90)});
}

Type Plain(Font font, float size, Color color) {
    // Texts refer to these sprites by their position, so a new one belongs at the end.
    return {{.font = font, .size = size, .sprites = {InlineCoin(), Sprite::Load("separator")}}, color};
}

Type Shadowed(Font font, float size, Color color) {
    Type type = Plain(font, size, color);
    type.style.shadow = {palette::kNight.WithAlpha(0.55f), {0, -0.05f * size}};
    return type;
}

}  // namespace

Type Type::In(Color plain) const {
    Type type = *this;
    type.color = plain;
    // Without this, a Title would keep running into its second colour.
    type.style.gradientTo.reset();
    // A dark shadow would only smudge dark letters.
    if (std::max({plain.r, plain.g, plain.b}) < 0.5f) type.style.shadow = {};
    return type;
}

Type Type::Aligned(Vec2 alignment) const {
    Type type = *this;
    type.style.alignment = alignment;
    return type;
}

Type Type::Wrapped() const {
    Type type = *this;
    type.style.wrap = true;
    return type;
}

Type Type::Outlined() const {
    Type type = *this;
    type.style.outline = {palette::kNight, 0.06f * style.size};
    return type;
}

Type Type::On(Tone tone) const {
    // The brightest channel here is 0x3d, about 0.24, so In also drops the shadow.
    if (tone == Gold) return In(Color::Rgb(0x3d2404));
    Type type = In(palette::kIvory);
    type.style.outline = {palette::kNight.WithAlpha(0.42f), 0.045f * style.size};
    return type;
}

Type Title(float size) {
    Type type = Shadowed(Font::Title, size, Color::Rgb(0xfff5cc));
    type.style.gradientTo = palette::kGoldDark;
    return type;
}

Type Heading(float size) {
    Type type = Shadowed(Font::Button, size, palette::kIvory);
    type.style.lineSpacing = 1.08f;
    return type;
}

Type Figures(float size) {
    return Shadowed(Font::Figures, size, palette::kGold);
}

Type Caption(float size) {
    return Plain(Font::Figures, size, palette::kMist);
}

Type Body(float size) {
    Type type = Plain(Font::Body, size, palette::kIvory).Wrapped();
    type.style.lineSpacing = 1.28f;
    return type;
}

Text& Label(SceneObject& parent, std::string text, const Type& type, const RectTransform& rect) {
    return parent.AddChild("Label", rect).Add<Text>(std::move(text), type.style, type.color);
}

SceneObject& LineUnder(Text& title) {
    RectTransform& rect = title.Object().rect;
    // For a title stretched between equal side margins, sizeDelta.x is minus their sum: margins of
    // 300 give -600, and so 300 again. It must be read before the rectangle is replaced.
    const float margin = -rect.sizeDelta.x / 2;
    rect = Stretched({margin, 2, margin, 58});
    // This replaces the whole style, including any alignment set before, but leaves the colour as
    // it is.
    title.style = Title(88).style;
    return title.Object().Parent()->AddChild("Subtitle", Stretched({margin, 112, margin, 14}));
}

void StandInForTexts(SceneObject& ornament) {
    // The texts are gathered once, here, so the parent's texts must be made before this call and
    // must live as long as the ornament. With no texts at all the condition holds and the ornament
    // shows.
    ShowWhile(ornament, [texts = ornament.Parent()->GetAllInChildren<Text>()] {
        return std::ranges::none_of(texts, [](const Text* text) { return text->IsEnabled() && !text->text.empty(); });
    });
}

}  // namespace kit
