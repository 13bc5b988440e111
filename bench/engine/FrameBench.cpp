/*
 * Times the bare update of a large scene, in which few objects have work to do, and holds it to a
 * limit.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/graphics/Image.h"
#include "engine/ui/Canvas.h"
#include "support/Limits.h"
#include "support/TestEngine.h"

namespace {

class Spinner : public engine::Component {
    void Update() override { Object().rect.rotation += engine::Time::DeltaTime(); }
};

/// A frame of 2,000 objects, 100 of which update, without drawing.
void FrameOfACrowdedScene(benchmark::State& state) {
    TestEngine run;
    engine::SceneObject& canvas = engine::Canvas::AddTo(engine::Scenes::Root(), "Canvas");
    for (int i = 0; i < 2000; ++i) {
        engine::SceneObject& object = canvas.AddChild("Object");
        object.Add<engine::Image>();
        if (i % 20 == 0) object.Add<Spinner>();
    }
    for (auto _ : state) run.Frames();
    // The limit is compared in the unit in which the benchmark reports, so 0.1 means milliseconds
    // only because of the registration below.
    bench::TakesAtMost(0.1);
}
BENCHMARK(FrameOfACrowdedScene)->Unit(benchmark::kMillisecond);

}  // namespace
