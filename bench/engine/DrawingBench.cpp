/*
 * Times the drawing of a deliberately crowded table, alone and under a popup, and checks that the
 * raster cache does its work within its budget. The helpers turn small SVG texts into sprites and
 * hang them on a tree of scene objects, which Stage builds on a canvas of its own engine. The
 * benchmarks that draw or record that table first draw one frame outside the timed loop, so that
 * the first rasterising is not measured. Times are left to the benchmark library, while counts and
 * sizes go to the limits in bench.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/graphics/Drawing.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Polyline.h"
#include "engine/graphics/SpriteLayer.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/raster/RasterCache.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "support/Limits.h"
#include "support/TestEngine.h"

namespace engine {
namespace {

constexpr Color kGold = Color::Rgb(0xffe9a3);

// The gradient is an element name, since it fills both the opening and the closing tag. The shape
// is an element with its attributes but without a fill, which is appended here.
Sprite Shaded(std::string_view gradient, std::string_view shape) {
    return Sprite::FromSvg(fmt::format(R"svg(<svg width="100" height="100"><defs><{0} id="g">
        <stop offset="0" stop-color="#2440a8"/><stop offset="1" stop-color="#080c30"/></{0}></defs>
        <{1} fill="url(#g)"/></svg>)svg",
                                       gradient, shape));
}

// The corners end 2 + 24 = 26 units from the edge, so the insets of 30 hold them whole, and only
// straight border lies between the insets.
Sprite Frame() {
    return Shaded("linearGradient",
                  R"(rect x="2" y="2" width="96" height="96" rx="24" stroke="#d99a26" stroke-width="4")")
        .Sliced(Insets::All(30));
}

// The number is part of the picture, so different numbers make different sprites. Caches relies on
// this to fill the cache.
Sprite Card(int number) {
    const Sprite pip = Shaded("radialGradient", R"(circle cx="50" cy="50" r="48")");
    return Sprite::Compose({270, 380},
                           {{.sprite = Frame(), .size = {270, 380}},
                            {.sprite = pip, .position = {30, -70}, .size = {170, 170}},
                            {.text = std::to_string(number), .style = {.size = 130}, .position = {-50, 110}}});
}

void Label(SceneObject& parent, std::string text, const RectTransform& rect, Font font, float size) {
    const TextStyle style{.font = font, .size = size, .shadow = {kBlack, {0, -4}}, .outline = {kBlack, 3}};
    parent.AddChild("Label", rect).Add<Text>(std::move(text), style, kGold);
}

// Returns the framed object rather than its image, so that callers can hang labels and further
// frames inside it.
SceneObject& Framed(SceneObject& parent, const RectTransform& rect) {
    SceneObject& object = parent.AddChild("Frame", rect);
    object.Add<Image>(Frame());
    return object;
}

/// Busier than any table of the game: all that both kinds can show, at once.
void BuildTable(SceneObject& canvas) {
    // Column and row of an index, counted from 0: index 17 in 14 columns gives (3, 1).
    const auto cell = [](int index, int columns) { return ToVec2(index % columns, index / columns); };
    canvas.Add<Image>(Shaded("radialGradient", R"(rect width="100" height="100")"), Color::Rgb(0xc0e0ff));
    Label(Framed(canvas, Across(anchor::kTop, 170)), "Double Double Bonus", Stretched(), Font::Title, 110);
    // Five rows of 14, with x running from -1040 to 1040. Numbers restart after 52, so the last 17
    // cards repeat sprites that are already on the table.
    for (int i = 0; i < 70; ++i) {
        canvas.AddChild("Card", Centered({150, 211}, cell(i, 14) * Vec2{160, 215} - Vec2{1040, 400}))
            .Add<Image>(Card(i % 53));
    }
    // Two columns at x = -1100 and 1100, on either side of the cards. The fifteenth badge stands
    // alone in the eighth row.
    for (int i = 0; i < 15; ++i) {
        SceneObject& badge = Framed(canvas, Centered({400, 125}, cell(i, 2) * Vec2{2200, 135} - Vec2{1100, 450}));
        Label(badge, fmt::format("{} of a Kind", i), Across(anchor::kTop, 60), Font::Figures, 40);
        Label(badge, std::to_string(i * 250), Across(anchor::kBottom, 60), Font::Figures, 46);
    }
    SceneObject& bar = Framed(canvas, Across(anchor::kBottom, 230));
    for (int i = 0; i < 10; ++i) {
        SceneObject& button = Framed(bar, Centered({250, 165}, cell(i, 10) * 265 - Vec2{1190, 0}));
        Label(button, fmt::format("BET\n{}", i), Stretched(), Font::Button, 52);
    }
    for (int i = 0; i < 20; ++i) {
        std::vector<Vec2> points;
        for (int reel = 0; reel < 5; ++reel)
            points.push_back(ToVec2(reel * 356 - 712, (i + reel * (i / 3)) % 3 * 300 - 360 + i * 6));
        canvas.AddChild("Payline").Add<Polyline>(points, 12.0f, kGold).outline = {kBlack, 3};
    }
}

// The veil is a sibling of the panel, not its parent, so a caller that scales or turns the
// returned panel leaves the veil as it is.
SceneObject& BuildPopup(SceneObject& canvas) {
    canvas.AddChild("Veil").Add<Image>(Sprite(), kBlack.WithAlpha(0.7f));
    SceneObject& panel = Framed(canvas, Centered({1980, 1400}));
    Label(panel, "Coin Shop", Across(anchor::kTop, 190), Font::Title, 110);
    for (int i = 0; i < 6; ++i) {
        // Three columns at x = -630, 0 and 630, in two rows at y = -370 and 200.
        SceneObject& tile = Framed(panel, Centered({600, 540}, ToVec2(i % 3 * 630 - 630, i / 3 * 570 - 370)));
        Label(tile, std::to_string(5000 << i), Stretched(), Font::Figures, 100);
    }
    return panel;
}

/// A headless run with a table on a screen of 1600 by 900.
class Stage {
public:
    Stage() { BuildTable(canvas_); }

    SceneObject& GetCanvas() const { return canvas_; }

    void DrawFrame() {
        run_.Frames();
        CaptureScreen();
    }

private:
    // Must stay above the canvas: members are initialised in this order, and the canvas is added
    // to the scene of the engine that this starts.
    TestEngine run_;
    SceneObject& canvas_ = Canvas::AddTo(Scenes::Root(), "Canvas");
};

void DrawBusyTable(benchmark::State& state) {
    Stage stage;
    stage.DrawFrame();
    for (auto _ : state) stage.DrawFrame();
}
BENCHMARK(DrawBusyTable)->Unit(benchmark::kMillisecond);

/// What is unchanged is never rasterised again, and what is kept for that is bounded.
void Caches(benchmark::State& state) {
    Stage stage;
    stage.DrawFrame();
    for (auto _ : state) {
        // Read after the first frame, so what that one had to make is not counted. With a limit of
        // 0, a single raster made in the 60 frames is a miss.
        const std::uint64_t made = Raster::MadeCount();
        for (int frame = 0; frame < 60; ++frame) stage.DrawFrame();
        bench::FigureAtMost("Rasters made by 60 unchanged frames", static_cast<double>(Raster::MadeCount() - made), 0,
                            "");

        // The sprites are temporaries, so what remains of them afterwards is what the cache keeps.
        for (int number = 0; number < 500; ++number) Card(number).Rasterize({270, 380}, {1, 1})->Pixels();
        const auto megabytes = [](std::size_t bytes) { return static_cast<double>(bytes) / 1e6; };
        bench::FigureAtMost("Cached after 500 different sprites", megabytes(RasterCache::sprites->Bytes()),
                            megabytes(RasterCache::sprites->Budget()), "MB");
    }
}
// One pass is enough, as this reports figures and not a time; more passes would repeat the rows.
BENCHMARK(Caches)->Iterations(1);

enum class Motion { Still, Growing, Turning };

void DrawBusyTableUnderPopup(benchmark::State& state, Motion motion) {
    Stage stage;
    RectTransform& popup = BuildPopup(stage.GetCanvas()).rect;
    stage.DrawFrame();
    float phase = 0;
    for (auto _ : state) {
        phase += 0.3f;
        // Swings between 0.85 and 1.05 of full size; the first timed frame has 0.95 + 0.1 *
        // sin(0.3), about 0.98. A still popup matches neither test and keeps its rect.
        if (motion == Motion::Growing) popup.scale = Vec2{1, 1} * (0.95f + 0.1f * std::sin(phase));
        if (motion == Motion::Turning) popup.rotation = phase;
        stage.DrawFrame();
    }
}
BENCHMARK_CAPTURE(DrawBusyTableUnderPopup, still, Motion::Still)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBusyTableUnderPopup, growing, Motion::Growing)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DrawBusyTableUnderPopup, turning, Motion::Turning)->Unit(benchmark::kMillisecond);

void FindThatNothingChanged(benchmark::State& state) {
    Stage stage;
    stage.DrawFrame();
    const std::vector<Quad> shown = RecordScreen();
    // Records the quads afresh and compares them with the first list, without painting. No engine
    // frame runs in between, so the comparison has to go through to the end.
    for (auto _ : state) benchmark::DoNotOptimize(RecordScreen() == shown);
}
BENCHMARK(FindThatNothingChanged)->Unit(benchmark::kMillisecond);

void MeasureDottedColumn(benchmark::State& state) {
    Stage stage;
    auto& column = stage.GetCanvas().AddChild("Column").Add<Text>();
    // Each row has 19 characters, 40 dots and a line break, so 900 characters are measured in all.
    for (int row = 0; row < 15; ++row) column.text += "4 Aces w/ any 2,3,4" + std::string(40, '.') + "\n";
    for (auto _ : state) benchmark::DoNotOptimize(column.PreferredWidth());
}
BENCHMARK(MeasureDottedColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
