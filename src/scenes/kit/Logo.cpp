/*
 * Builds the logo in the plaque's own units and scales only the root, so lettering, subtitle and
 * glints shrink or grow together.
 */
#include "scenes/kit/Logo.h"

#include "scenes/art/Layers.h"
#include "scenes/kit/Effects.h"
#include "scenes/kit/Labels.h"
#include "scenes/kit/Surfaces.h"

using namespace engine;

namespace kit {

SceneObject& Logo(SceneObject& parent, Vec2 position, float scale) {
    const Sprite plaque = Sprite::Load("logo-plaque");
    SceneObject& logo = Picture(parent, plaque, Centered(plaque.Size(), position)).Object();
    logo.rect.scale = {scale, scale};

    // The layer is not drawn as a picture: its text, style, colour and box set up a live Label.
    const SpriteLayer name = art::GoldLettering("Velmora", Font::Title, 290, {0, 28}, 1100);
    Label(logo, name.text, {name.style, name.color}, Centered(name.size, name.position));
    Label(logo, "C A R D H A L L", Heading(88), Centered({760, 132}, {0, -186}));
    Sparkles(logo);
    return logo;
}

}  // namespace kit
