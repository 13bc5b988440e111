/*
 * Recolours through HSB by replacing one channel and converting back; alpha goes straight to the
 * engine.
 */
#include "toolkit/ColorTool.h"

#include "engine/graphics/Text.h"
#include "engine/tween/Fade.h"

using engine::HsbColor;

namespace {

// The channel is set, not scaled: with 0.5, graphics of brightness 0.2 and 0.9 both end at 0.5.
void SetChannel(engine::SceneObject& target, float HsbColor::*channel, float value) {
    const auto recolor = [=](engine::Color& color) {
        HsbColor hsb = HsbColor::From(color);
        hsb.*channel = value;
        color = hsb.ToColor();
    };
    for (engine::Graphic* graphic : target.GetAllInChildren<engine::Graphic>()) {
        // A text has two colours to change; its outline's is left alone while the width is 0.
        if (auto* text = dynamic_cast<engine::Text*>(graphic); text && text->style.outline.width > 0) {
            recolor(text->style.outline.color);
        }
        recolor(graphic->color);
    }
}

}  // namespace

void ColorTool::SetAlpha(engine::SceneObject& target, float alpha) {
    engine::SetGraphicsAlpha(target, alpha);
}

void ColorTool::SetBrightness(engine::SceneObject& target, float brightness) {
    SetChannel(target, &HsbColor::b, brightness);
}

void ColorTool::SetSaturation(engine::SceneObject& target, float saturation) {
    SetChannel(target, &HsbColor::s, saturation);
}
