/*
 * Draws the title artwork on one canvas and the activity indicator on another with a layer of its
 * own, so neither depends on the other's order.
 */
#include "scenes/start/StartScreen.h"

#include "scenes/kit/Kit.h"
#include "toolkit/CanvasLoader.h"

using namespace engine;

void AddStartScreen(SceneObject& root) {
    SceneObject& canvas = Canvas::AddTo(root, "StartScreen", kit::ScreenLayer);
    kit::Room(canvas);
    // Later pictures lie over earlier ones, so the rays stay behind the fan and the logo.
    kit::Picture(canvas, art::Sunburst(), Centered({2000, 2000}, {0, 100}), kWhite.WithAlpha(0.6f));
    kit::Picture(canvas, art::RoyalFan(), Centered({1440, 624}, {0, 290}));
    kit::Logo(canvas, {0, -130}, 1.1f);
    kit::Spinner(canvas, Pinned(anchor::kBottom, {120, 120}, {0, 110}));
}

void AddActivityIndicator(SceneObject& root) {
    SceneObject& canvas = Canvas::AddTo(root, "CanvasLoader", kit::ActivityLayer);
    canvas.Add<CanvasLoader>().activityIndicator = &kit::ActivityOverlay(canvas, "ActivityIndicator");
}
