/*
 * Builds the layers that composed art is stacked from: sprites, lettering and fans of cards.
 * `GoldLettering` is `Lettering` with a gradient, outline and shadow, and the fan of codes turns
 * them into faces for the fan of sprites. The suit signs go through `Lacquered`, which recolours
 * shared art.
 */
#include "scenes/art/Layers.h"

#include <cmath>
#include <numbers>

#include "rules/Cards.h"
#include "scenes/art/Cards.h"
#include "scenes/art/Palette.h"

using namespace engine;

namespace art {

// Sets the height from the sprite's proportions: a 200 by 100 sprite at width 50 becomes 50 by 25.
SpriteLayer Piece(const Sprite& sprite, Vec2 position, float width, float rotation) {
    return {.sprite = sprite,
            .position = position,
            .size = sprite.Size() * (width / sprite.Size().x),
            .rotation = rotation};
}

SpriteLayer Spread(const Sprite& sprite, Vec2 size, Vec2 position) {
    return {.sprite = sprite, .position = position, .size = size};
}

SpriteLayer Lettering(std::string text, Font font, float size, Color color, Vec2 position, float width) {
    return {.text = std::move(text),
            .style = {.font = font, .size = size},
            .position = position,
            .size = {width, 1.5f * size},
            .color = color};
}

SpriteLayer GoldLettering(std::string text, Font font, float size, Vec2 position, float width) {
    SpriteLayer layer = Lettering(std::move(text), font, size, Color::Rgb(0xfffbe0), position, width);
    layer.style.gradientTo = Color::Rgb(0xe09a1c);
    layer.style.outline = {Color::Rgb(0x2c1604), 0.028f * size};
    layer.style.shadow = {palette::kNight.WithAlpha(0.6f), {0, -0.04f * size}};
    return layer;
}

void AddFan(Layers& layers, const std::vector<Sprite>& cards, const Fan& fan) {
    constexpr float kRadian = std::numbers::pi_v<float> / 180;
    // The shadow's art is a portrait card with this much more around it.
    constexpr float kShadowScale = 310.0f / 270;
    const Sprite shadow = Sprite::Load("card-shadow");
    // `pitch` is the arc length between neighbours, so a pitch of 100 at 6 degrees gives a radius
    // of about 955. The step must not be 0.
    const float radius = fan.pitch / (fan.step * kRadian);
    // Centres the fan: five cards 6 degrees apart turn by -12, -6, 0, 6 and 12. With no cards the
    // loop never runs.
    float turn = -fan.step * static_cast<float>(cards.size() - 1) / 2;
    for (const Sprite& card : cards) {
        const Vec2 place = fan.middle + Vec2{std::sin(turn * kRadian), std::cos(turn * kRadian) - 1} * radius;
        // Each shadow goes in just before its card, so that it also falls on the card before.
        layers.push_back(Piece(shadow, place, fan.cardWidth * kShadowScale, -turn));
        layers.push_back(Piece(card, place, fan.cardWidth, -turn));
        turn += fan.step;
    }
}

void AddFan(Layers& layers, const std::vector<int>& codes, const Fan& fan) {
    std::vector<Sprite> faces;
    for (int code : codes) faces.push_back(CardFace(code, CardShape::Portrait));
    AddFan(layers, faces, fan);
}

Sprite SuitSign(int suit, Color light, Color dark) {
    constexpr std::string_view kSigns[] = {"suit-spade", "suit-heart", "suit-diamond", "suit-club"};
    return Lacquered(kSigns[suit], light, dark);
}

Sprite SuitSign(int suit) {
    const bool red = suit == cards::Hearts || suit == cards::Diamonds;
    return red ? SuitSign(suit, Color::Rgb(0xee3a44), Color::Rgb(0xb01224))
               : SuitSign(suit, Color::Rgb(0x383d60), Color::Rgb(0x0d0f1f));
}

Sprite Lacquered(std::string_view name, Color light, Color dark) {
    // The art must be drawn in exactly these two blues, since they are the keys that get replaced.
    return Sprite::Load(name, {{Color::Rgb(0x2f55d4), light}, {Color::Rgb(0x14226e), dark}});
}

}  // namespace art
