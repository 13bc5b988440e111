/*
 * Makes the boards, bars, pictures and labelled widgets that screens are put together from. Most
 * go through Surface, which adds a named child with an Image, and then place pictures or labels on
 * it. Art that must stretch is sliced, so that its corners or ends keep their shape. Badge, Ribbon
 * and ProgressBar work out their proportions from rect.sizeDelta.y, which is the real height only
 * if the rectangle is not stretched vertically.
 */
#include "scenes/kit/Surfaces.h"

#include "scenes/art/Layers.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Theme.h"
#include "scenes/kit/Labels.h"

using namespace engine;

namespace kit {
namespace {

SceneObject& Surface(SceneObject& parent, std::string name, const RectTransform& rect, Sprite sprite) {
    SceneObject& object = parent.AddChild(std::move(name), rect);
    object.Add<Image>(std::move(sprite));
    return object;
}

/// A strip whose two ends keep their shape at any height: only its middle is stretched.
Sprite Strip(const Sprite& sprite, float height, float endWidth) {
    // `endWidth` is measured in the art's own units and scaled with it. Art 100 high that is shown
    // 50 high has scale 0.5, so an end of 72 becomes 36. The art is composed at its final height,
    // so it needs no slices above or below.
    const float scale = height / sprite.Size().y;
    const Vec2 size = sprite.Size() * scale;
    return Sprite::Compose(size, {art::Spread(sprite, size)}).Sliced({endWidth * scale, 0, endWidth * scale, 0});
}

Sprite Pill(std::string_view art, Tone tone, float height) {
    const Sprite sprite = InTone(art, tone);
    // Half the height is the radius of a round end, so the stretched middle begins just where the
    // curve stops.
    return Strip(sprite, height, sprite.Size().y / 2);
}

}  // namespace

Image& Picture(SceneObject& parent, Sprite sprite, const RectTransform& rect, Color tint) {
    Image& image = parent.AddChild("Picture", rect).Add<Image>(std::move(sprite), tint);
    image.preserveAspect = true;
    return image;
}

Image& Fill(SceneObject& parent, Sprite sprite, const RectTransform& rect, Color tint) {
    return parent.AddChild("Fill", rect).Add<Image>(std::move(sprite), tint);
}

Image& Room(SceneObject& canvas) {
    return canvas.AddChild("Room").Add<Image>(Sprite::Load("room"), art::Themes().front().room);
}

SceneObject& TopBar(SceneObject& canvas) {
    SceneObject& bar = Surface(canvas, "TopBar", Across(anchor::kTop, kTopBarHeight), Sprite::Load("bar-top"));
    // The shadow is moved down by its own height, so it hangs below the bar.
    Fill(bar, Sprite::Load("bar-shadow"), Across(anchor::kBottom, 20, -20));
    return bar;
}

SceneObject& BottomBar(SceneObject& canvas) {
    SceneObject& bar =
        Surface(canvas, "BottomBar", Across(anchor::kBottom, kBottomBarHeight), Sprite::Load("bar-bottom"));
    // The row is 0.7 of the bar's width plus 548, so a canvas that is 100 wider gives the buttons
    // 70 more.
    return bar.AddChild("Buttons", {{0.15f, 0.5f}, {0.85f, 0.5f}, anchor::kCenter, {0, -6}, {548, kBarButtonHeight}});
}

HorizontalLayoutGroup& FillWithRow(SceneObject& object, float gap) {
    auto& row = object.Add<HorizontalLayoutGroup>();
    row.spacing = gap;
    row.widensChildren = true;
    return row;
}

SceneObject& Panel(SceneObject& parent, std::string name, const RectTransform& rect) {
    return Surface(parent, std::move(name), rect, Sprite::Load("panel").Sliced(Insets::All(64)));
}

SceneObject& Tile(SceneObject& parent, std::string name, const RectTransform& rect, Tone tone) {
    // The least size of a tile is twice this inset, 64, since its corners are not stretched. The
    // same goes for Well and Slab, with 48 and 40.
    return Surface(parent, std::move(name), rect, InTone("tile", tone).Sliced(Insets::All(32)));
}

SceneObject& Well(SceneObject& parent, std::string name, const RectTransform& rect) {
    return Surface(parent, std::move(name), rect, Sprite::Load("well").Sliced(Insets::All(24)));
}

Sprite Slab() {
    return Sprite::Load("slab").Sliced(Insets::All(20));
}

Sprite Disc() {
    return Sprite::Load("disc");
}

Sprite Glow() {
    // A border of twice the margin, 72, holds the whole fade and some of the full light, so
    // stretching leaves the fade as it is.
    return Sprite::Load("glow").Sliced(Insets::All(2 * kGlowMargin));
}

SceneObject& Divider(SceneObject& parent, const RectTransform& rect) {
    SceneObject& divider = Surface(parent, "Divider", rect, Sprite::Load("divider"));
    // The ornament's box is the whole line, but as a Picture it keeps its proportions.
    Picture(divider, Sprite::Load("divider-ornament"));
    return divider;
}

Labelled Meter(SceneObject& parent, std::string name, std::string caption, const RectTransform& rect) {
    SceneObject& well = Well(parent, std::move(name), rect);
    Label(well, std::move(caption), Caption(28).Left(), Between({0, 0.61f}, anchor::kTopRight, {22, 8, 22, 0}));
    // The two boxes overlap between 0.61 and 0.7 of the height, which leaves the figure more room.
    // It starts empty, for the caller to fill.
    return {well, Label(well, "", Figures(68).Right(), Between(anchor::kBottomLeft, {1, 0.7f}, {22, 0, 24, 0}))};
}

Labelled Badge(SceneObject& parent, std::string name, std::string text, const RectTransform& rect, Tone tone) {
    const float height = rect.sizeDelta.y;
    SceneObject& pill = Surface(parent, std::move(name), rect, Pill("pill", tone, height));
    // A badge 100 high gets letters of size 62 and keeps 25 free at either end.
    const float end = 0.25f * height;
    return {pill, Label(pill, std::move(text), Heading(0.62f * height).On(tone), Stretched({end, 0, end, 0}))};
}

Labelled Ribbon(SceneObject& parent, std::string name, std::string text, const RectTransform& rect, Tone tone) {
    const float height = rect.sizeDelta.y;
    SceneObject& banner = Surface(parent, std::move(name), rect, Strip(InTone("ribbon", tone), height, 72));
    const float end = 0.55f * height;
    // The band stops short of the foot by 18% of the height, so the text sits above the middle: on
    // a ribbon 100 high, by 9.
    const RectTransform band = Stretched({end, 0, end, 0.18f * height});
    return {banner, Label(banner, std::move(text), Heading(0.5f * height).On(tone), band)};
}

Labelled Bubble(SceneObject& parent, std::string name, std::string text, const RectTransform& rect, Vec2 tail) {
    SceneObject& bubble = Surface(parent, std::move(name), rect, Sprite::Load("bubble").Sliced(Insets::All(32)));
    // The tail is drawn pointing down from the middle of its square.
    const float turn = tail.y == 0 ? 0 : tail.y == 1 ? 180 : tail.x == 0 ? -90 : 90;
    Picture(bubble, Sprite::Load("bubble-tail"),
            {.anchorMin = tail, .anchorMax = tail, .sizeDelta = {64, 64}, .rotation = turn});
    const Type type = Caption(42).In(palette::kInk).Wrapped();
    return {bubble, Label(bubble, std::move(text), type, Stretched({26, 14, 26, 14}))};
}

Image& ProgressBar(SceneObject& parent, std::string name, const RectTransform& rect, Tone tone) {
    const float height = rect.sizeDelta.y;
    const float gap = 0.13f * height;
    SceneObject& track = Surface(parent, std::move(name), rect, Pill("track", tone, height));
    // The bar's art is made for the height that is left inside the gaps, so its ends stay round. A
    // track 100 high has gaps of 13 and a bar 74 high.
    return Fill(track, Pill("track-bar", tone, height - 2 * gap), Stretched(Insets::All(gap)));
}

}  // namespace kit
