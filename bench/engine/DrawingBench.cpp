#include <unistd.h>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Polyline.h"
#include "engine/graphics/SpriteLayer.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/raster/RasterCache.h"
#include "engine/scene/Scenes.h"
#include "engine/sdl/Hosts.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr Color kGold = Color::Rgb(0xffe9a3);

Sprite Shaded(std::string_view gradient, std::string_view shape) {
    return Sprite::FromSvg(fmt::format(R"svg(<svg width="100" height="100"><defs><{0} id="g">
        <stop offset="0" stop-color="#2440a8"/><stop offset="1" stop-color="#080c30"/></{0}></defs>
        <{1} fill="url(#g)"/></svg>)svg",
                                       gradient, shape));
}

Sprite Frame() {
    return Shaded("linearGradient",
                  R"(rect x="2" y="2" width="96" height="96" rx="24" stroke="#d99a26" stroke-width="4")")
        .Sliced(Insets::All(30));
}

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

SceneObject& Framed(SceneObject& parent, const RectTransform& rect) {
    SceneObject& object = parent.AddChild("Frame", rect);
    object.Add<Image>(Frame());
    return object;
}

/// Busier than any table of the game: all that both kinds can show, at once.
void BuildTable(SceneObject& canvas) {
    const auto cell = [](int index, int columns) { return ToVec2(index % columns, index / columns); };
    canvas.Add<Image>(Shaded("radialGradient", R"(rect width="100" height="100")"), Color::Rgb(0xc0e0ff));
    Label(Framed(canvas, Across(anchor::kTop, 170)), "Double Double Bonus", Stretched(), Font::Title, 110);
    for (int i = 0; i < 70; ++i) {
        canvas.AddChild("Card", Centered({150, 211}, cell(i, 14) * Vec2{160, 215} - Vec2{1040, 400}))
            .Add<Image>(Card(i % 53));
    }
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

SceneObject& BuildPopup(SceneObject& canvas) {
    canvas.AddChild("Veil").Add<Image>(Sprite(), kBlack.WithAlpha(0.7f));
    SceneObject& panel = Framed(canvas, Centered({1980, 1400}));
    Label(panel, "Coin Shop", Across(anchor::kTop, 190), Font::Title, 110);
    for (int i = 0; i < 6; ++i) {
        SceneObject& tile = Framed(panel, Centered({600, 540}, ToVec2(i % 3 * 630 - 630, i / 3 * 570 - 370)));
        Label(tile, std::to_string(5000 << i), Stretched(), Font::Figures, 100);
    }
    return panel;
}

/// A headless run with a table on a screen of 1600 by 900.
class Stage {
public:
    Stage() {
        std::filesystem::create_directories(profile_);
        engine_.emplace(MakeHeadlessHost(ToVec2(picture_.Width(), picture_.Height())), Engine::Options{profile_});
        EnterTable();
    }
    ~Stage() {
        engine_.reset();
        std::filesystem::remove_all(profile_);
    }

    SceneObject& GetCanvas() const { return *canvas_; }

    void EnterTable() {
        if (canvas_) canvas_->Destroy();
        canvas_ = &Canvas::AddTo(Scenes::Root(), "Canvas");
        BuildTable(*canvas_);
    }

    void DrawFrame() {
        engine_->RunFrame();
        PaintQuads(RecordScreen(), picture_);
    }

private:
    std::filesystem::path profile_ = std::filesystem::temp_directory_path() / fmt::format("drawing-{}", getpid());
    Bitmap picture_{1600, 900};
    std::optional<Engine> engine_;
    SceneObject* canvas_ = nullptr;
};

void DrawBusyTable(benchmark::State& state) {
    Stage stage;
    stage.DrawFrame();
    for (auto _ : state) stage.DrawFrame();
    state.counters["cached MB"] =
        static_cast<double>(RasterCache::sprites->Bytes() + RasterCache::texts->Bytes()) / 1e6;
}
BENCHMARK(DrawBusyTable)->Unit(benchmark::kMillisecond);

/// With an argument of 1 the popup grows and shrinks; with 2 it turns.
void DrawBusyTableUnderPopup(benchmark::State& state) {
    Stage stage;
    RectTransform& popup = BuildPopup(stage.GetCanvas()).rect;
    stage.DrawFrame();
    float phase = 0;
    for (auto _ : state) {
        phase += 0.3f;
        if (state.range() == 1) popup.scale = Vec2{1, 1} * (0.95f + 0.1f * std::sin(phase));
        if (state.range() == 2) popup.rotation = phase;
        stage.DrawFrame();
    }
}
BENCHMARK(DrawBusyTableUnderPopup)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void FindThatNothingChanged(benchmark::State& state) {
    Stage stage;
    stage.DrawFrame();
    const std::vector<Quad> shown = RecordScreen();
    for (auto _ : state) benchmark::DoNotOptimize(RecordScreen() == shown);
}
BENCHMARK(FindThatNothingChanged)->Unit(benchmark::kMillisecond);

void StartAndDrawTable(benchmark::State& state) {
    for (auto _ : state) Stage().DrawFrame();
}
BENCHMARK(StartAndDrawTable)->Unit(benchmark::kMillisecond);

void EnterTableAgain(benchmark::State& state) {
    Stage stage;
    stage.DrawFrame();
    for (auto _ : state) {
        stage.EnterTable();
        stage.DrawFrame();
    }
}
BENCHMARK(EnterTableAgain)->Unit(benchmark::kMillisecond);

void MeasureDottedColumn(benchmark::State& state) {
    Stage stage;
    auto& column = stage.GetCanvas().AddChild("Column").Add<Text>();
    for (int row = 0; row < 15; ++row) column.text += "4 Aces w/ any 2,3,4" + std::string(40, '.') + "\n";
    for (auto _ : state) benchmark::DoNotOptimize(column.PreferredWidth());
}
BENCHMARK(MeasureDottedColumn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
