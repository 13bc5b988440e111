/*
 * Draws small scenes in software and compares the resulting pixels, raster counts and byte counts.
 * A test puts components on the canvas with Show, then reads the screen back through At and Ink in
 * pixels from the middle, with y pointing up. Boxes are given to Show in canvas units, two to a
 * pixel, so expected numbers are half of those in the layout. What a test shows stays on the
 * canvas until it is hidden, so cases that share a canvas switch their object off. RastersOfFrame
 * serves the caching tests by counting what a frame made anew.
 */
#include <cmath>
#include <span>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Damage.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Polyline.h"
#include "engine/graphics/RawImage.h"
#include "engine/graphics/Screenshot.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/graphics/SpriteLayer.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/raster/RasterCache.h"
#include "engine/graphics/raster/Svg.h"
#include "engine/sdl/Sdl.h"
#include "engine/ui/Canvas.h"
#include "support/TestEngine.h"

namespace engine {

// Lets a failed comparison print a readable box. It stands outside the unnamed namespace because
// GoogleTest finds it through the namespace of PixelBox.
void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << box.left << ',' << box.bottom << " to " << box.right << ',' << box.top;
}

namespace {

constexpr Pixel kRed = 0xffff0000;
constexpr Pixel kGreen = 0xff00ff00;
constexpr Pixel kBlue = 0xff0000ff;
constexpr Font kFonts[] = {Font::Title, Font::Button, Font::Figures, Font::Body};

Color ColorOf(Pixel pixel) {
    return Color::Rgb(pixel);
}

/// Red at the upper left, green at the upper right and blue below.
Sprite Flag() {
    return Sprite::FromSvg(R"(<svg viewBox="0 0 40 40"><rect width="20" height="20" fill="#ff0000"/>
        <rect x="20" width="20" height="20" fill="#00ff00"/><rect y="20" width="40" height="20" fill="#0000ff"/></svg>)");
}

Sprite WhiteDisc() {
    return Sprite::FromSvg(R"(<svg width="40" height="40"><circle cx="20" cy="20" r="18" fill="#fff"/></svg>)");
}

/// A canvas on a screen that shows two units in each pixel.
class GraphicsTest : public testing::Test {
protected:
    static constexpr int kMiddleX = 512;
    static constexpr int kMiddleY = 384;

    template <class T, class... Args>
    T& Show(const RectTransform& rect, Args&&... args) {
        return canvas.AddChild("Shown", rect).Add<T>(std::forward<Args>(args)...);
    }

    /// The pixel that far from the middle of the screen.
    static Pixel At(int x, int y) { return CaptureScreen().At(kMiddleX + x, kMiddleY + y); }

    /// What holds all pixels of that colour, or else all that are not black, from the middle of the screen.
    static PixelBox Ink(std::optional<Pixel> color = {}) {
        const Bitmap screen = CaptureScreen();
        // Starts empty and grows by one pixel at a time. The right and top edges are exclusive, so
        // a lone pixel at the middle gives 0,0 to 1,1, and no match leaves the box empty.
        PixelBox ink;
        for (int y = -kMiddleY; y < screen.Height() - kMiddleY; ++y) {
            for (int x = -kMiddleX; x < screen.Width() - kMiddleX; ++x) {
                const Pixel pixel = screen.At(kMiddleX + x, kMiddleY + y);
                if (color ? pixel == *color : pixel != kOpaqueBlack) ink = ink.JoinedWith({x, y, x + 1, y + 1});
            }
        }
        return ink;
    }

    /// Runs and draws a frame, and says how many rasters that took.
    std::uint64_t RastersOfFrame() {
        const std::uint64_t before = Raster::MadeCount();
        game.Frames();
        RecordScreen();
        return Raster::MadeCount() - before;
    }

    // Has to precede canvas, whose initialiser builds in this game.
    TestEngine game{{2 * kMiddleX, 2 * kMiddleY}};
    SceneObject& canvas = *game.Build([](SceneObject& root) { Canvas::AddTo(root, "Canvas"); }).FindChild("Canvas");
};

TEST_F(GraphicsTest, PlacesASpriteSharplyHoweverItIsStretchedMirroredOrTurned) {
    // The flag's red quarter is the measure. In the wide case 200 by 80 units are 100 by 40
    // pixels, so red spans -50,0 to 0,20. The offset 0.7,1.2 is 0.35,0.6 pixels and snaps to 0,1.
    // A turn of 90 degrees is anticlockwise and brings red to the lower left. A fill of 0.3 keeps
    // 30 of the 100 columns, up to -20.
    const struct {
        const char* name;
        Vec2 size{200, 80};
        Vec2 offset;
        Vec2 scale{1, 1};
        float rotation = 0;
        bool preserveAspect = false;
        float fillAmount = 1;
        // Left empty where no red may appear, as for a width of 0.
        PixelBox red;
    } cases[] = {
        {.name = "wide", .red = {-50, 0, 0, 20}},
        {.name = "tall", .size = {80, 400}, .red = {-20, 0, 0, 100}},
        {.name = "between pixels", .offset = {0.7f, 1.2f}, .red = {-50, 1, 0, 21}},
        {.name = "scaled", .scale = {2, 0.5f}, .red = {-100, 0, 0, 10}},
        {.name = "mirrored", .scale = {-1, 1}, .red = {0, 0, 50, 20}},
        {.name = "quarter turn", .rotation = 90, .red = {-20, -50, 0, 0}},
        {.name = "half turn", .rotation = 180, .red = {0, -20, 50, 0}},
        {.name = "in proportion", .preserveAspect = true, .red = {-20, 0, 0, 20}},
        {.name = "partly filled", .fillAmount = 0.3f, .red = {-50, 0, -20, 20}},
        {.name = "edge on", .scale = {0, 1}},
    };
    for (const auto& each : cases) {
        auto& image = Show<Image>(Centered(each.size, each.offset), Flag());
        image.Object().rect.scale = each.scale;
        image.Object().rect.rotation = each.rotation;
        image.preserveAspect = each.preserveAspect;
        image.fillAmount = each.fillAmount;
        EXPECT_EQ(Ink(kRed), each.red) << each.name;
        image.Object().SetActive(false);
    }
}

TEST_F(GraphicsTest, KeepsTheBorderOfASlicedSprite) {
    const Sprite frame = Sprite::FromSvg(R"(<svg width="60" height="60"><rect width="60" height="60" fill="#f00"/>
        <rect x="8" y="4" width="40" height="40" fill="#00f"/></svg>)");
    // The insets run left, top, right, bottom. They keep their size while the middle stretches: 8,
    // 4, 12 and 16 units are 4, 2, 6 and 8 pixels, which puts blue at -196,-42 to 194,48.
    auto& image = Show<Image>(Centered({800, 200}), frame.Sliced({8, 4, 12, 16}));
    EXPECT_EQ(Ink(kRed), (PixelBox{-200, -50, 200, 50}));
    EXPECT_EQ(Ink(kBlue), (PixelBox{-196, -42, 194, 48}));

    image.Object().rect.sizeDelta = {8, 8};
    EXPECT_EQ(Ink(), (PixelBox{-2, -2, 2, 2})) << "a box smaller than the border";
}

TEST_F(GraphicsTest, SwapsAllColoursAtOnceAndKnowsSpritesByTheirMaking) {
    const Svg svg(R"(<svg width="2" height="1"><path d="M0 0h1v1H0z" fill="#FF0000"/>
        <path d="M1 0h1v1H1z" fill="#00ff00"/></svg>)");
    // Swapped one after the other, the left pixel would go from red to green and on to blue.
    const Bitmap swapped = svg.Rasterize(2, 1, {{ColorOf(kRed), ColorOf(kGreen)}, {ColorOf(kGreen), ColorOf(kBlue)}});
    EXPECT_EQ(swapped.At(0, 0), kGreen);
    EXPECT_EQ(swapped.At(1, 0), kBlue);

    // Equality rests on how a sprite was made, so two built apart from the same parts are equal,
    // and another text or inset makes them differ.
    const auto card = [](std::string rank) { return Sprite::Compose({40, 40}, {{.sprite = Flag()}, {.text = rank}}); };
    EXPECT_EQ(card("A"), card("A"));
    EXPECT_NE(card("A"), card("K"));
    EXPECT_NE(Flag().Sliced(Insets::All(4)), Flag().Sliced(Insets::All(5)));
    EXPECT_THROW(Sprite::FromSvg("<html>"), std::runtime_error);
    EXPECT_THROW(Sprite::FromSvg("<svg/>"), std::runtime_error);
    EXPECT_THROW(Sprite::Load("no-such-art"), std::runtime_error);
}

TEST_F(GraphicsTest, RasterisesALargeDrawingWithoutSeams) {
    const Svg ramp(R"svg(<svg viewBox="10 -30 90 70"><linearGradient id="g" y1="100%" x2="0%">
        <stop offset="0" stop-color="#000000"/><stop offset="1" stop-color="#0000ff"/></linearGradient>
        <rect x="10" y="-30" width="90" height="70" fill="url(#g)"/></svg>)svg");
    const Bitmap picture = ramp.Rasterize(1301, 1021, {});
    // The gradient runs from black at the bottom to blue at the top. Blue is the lowest byte, so
    // over 1021 rows the expected pixel is black plus y / 4: 100 in row 400 and 255 in row 1020.
    for (int y = 0; y < picture.Height(); ++y) ASSERT_NEAR(picture.At(650, y), kOpaqueBlack + y / 4, 2) << y;
}

TEST_F(GraphicsTest, TurnsPiecesWithSoftEdgesAndNoDarkFringe) {
    auto& ground = Show<Image>(Stretched(), Sprite(), kWhite);
    Show<Image>(Centered({200, 200}),
                Sprite::Compose({100, 100}, {{.sprite = WhiteDisc(), .size = {90, 40}, .rotation = 20}}));
    Show<Image>(Centered({100, 100}, {400, 0}), Sprite(), kWhite).Object().rect.rotation = 30;
    // White pieces on white must vanish, so a dark fringe shows up as a pixel that is not white.
    const Bitmap onWhite = CaptureScreen();
    ground.Object().SetActive(false);
    const Bitmap onBlack = CaptureScreen();

    int softRows = 0;
    for (int y = kMiddleY - 60; y < kMiddleY + 60; ++y) {
        const std::span row(onWhite.Row(y), onWhite.Width());
        ASSERT_EQ(std::ranges::count(row, kOpaqueWhite), onWhite.Width());
        // Looks from 100 pixels right of the middle, past the composed sprite, at the square
        // alone. Its side of 50 pixels turned by 30 degrees is about 68 rows high, and more than
        // 60 must have a grey edge.
        softRows += std::any_of(onBlack.Row(y) + kMiddleX + 100, onBlack.Row(y + 1),
                                [](Pixel pixel) { return pixel != kOpaqueBlack && pixel != kOpaqueWhite; });
    }
    EXPECT_GT(softRows, 60);
    EXPECT_EQ(At(36, 13), kOpaqueWhite) << "anticlockwise";
    EXPECT_EQ(At(36, -13), kOpaqueBlack);
}

TEST_F(GraphicsTest, TintsFadesClipsAndStacks) {
    SceneObject& window = canvas.AddChild("Window", Centered({100, 40}));
    window.Add<Clip>();
    window.opacity = 0.5f;
    SceneObject& inner = window.AddChild("Inner", Centered({400, 400}));
    inner.opacity = 0.8f;
    inner.Add<Image>(WhiteDisc(), Color{1, 0.5f, 0, 0.5f});
    EXPECT_EQ(Ink(), (PixelBox{-25, -10, 25, 10}));
    // Opacities multiply: 0.5 * 0.5 * 0.8 = 0.2 of full strength, so red is 51, or 0x33, and half
    // green is 0x1a.
    EXPECT_EQ(At(0, 0), 0xff331a00);

    Canvas::AddTo(Scenes::Root(), "Behind", -1).Add<Image>(Sprite(), ColorOf(kBlue));
    // The blue behind keeps the remaining 0.8, which is 204, or 0xcc.
    EXPECT_EQ(At(0, 0), 0xff331acc);
    EXPECT_EQ(At(100, 0), kBlue) << "the clip ends with its object";
}

TEST_F(GraphicsTest, LeavesTheScreenBlackAroundACanvas) {
    Show<Image>(Centered({9000, 9000}), Sprite(), kWhite);
    Screen::size = Vec2{1024, 1000};
    game.Frames();
    // The canvas keeps its shape of 1024 by 768 on the taller screen, so 232 rows stay black
    // though the image is far larger.
    EXPECT_EQ(Ink().Height(), 768);
}

TEST_F(GraphicsTest, DrawsAPolylineWithoutSeamsAndWithLittleMemory) {
    auto& line = Show<Polyline>(Stretched(), std::vector<Vec2>{{-700, 0}, {0, 0}, {700, 700}}, 12.0f, ColorOf(kRed));
    line.outline = {ColorOf(kBlue), 4};

    const Bitmap screen = CaptureScreen();
    for (int x = -350; x < 350; ++x) ASSERT_EQ(screen.At(kMiddleX + x, kMiddleY + std::max(x, 0)), kRed) << x;
    // Half the line is 3 pixels and the outline adds 2, so row 4 is the last coloured one.
    EXPECT_EQ(At(-100, 4), kBlue);
    EXPECT_EQ(At(-100, 5), kOpaqueBlack);
    EXPECT_EQ(At(-355, 4), kOpaqueBlack) << "a round end";

    std::size_t bytes = 0;
    for (const Quad& quad : RecordScreen()) bytes += quad.raster->Bytes();
    // One raster over the line's bounding box of 700 by 350 pixels would take 980,000 bytes.
    EXPECT_LT(bytes, 100'000u);
}

TEST_F(GraphicsTest, NeverRasterisesWhatIsUnchangedOrOutOfSight) {
    const auto build = [this] {
        return std::array{&Show<Image>(Centered({301, 201}), Flag().Sliced(Insets::All(8))).Object(),
                          &Show<Text>(Centered({300, 80}), "1,250").Object()};
    };
    const auto shown = build();
    Show<Polyline>(Stretched(), std::vector<Vec2>{{0, 0}, {90, 40}});
    EXPECT_GT(RastersOfFrame(), 0u);
    const std::vector<Quad> still = RecordScreen();
    EXPECT_EQ(RastersOfFrame(), 0u);
    EXPECT_EQ(RecordScreen(), still);

    for (SceneObject* object : shown) {
        // Position, opacity and alpha are applied when drawing and must not call for new rasters,
        // not even at a fraction of a pixel.
        object->rect.anchoredPosition = {33.3f, -7.7f};
        object->opacity = 0.4f;
        object->Require<Graphic>().color.a = 0.7f;
    }
    build();
    Show<Image>(Centered({100, 100}, {3000, 0}), WhiteDisc());
    Show<Text>(Centered({100, 100}, {0, -2000}), "far");
    // The twins are cached and the two new objects lie off the screen.
    EXPECT_EQ(RastersOfFrame(), 0u);
    EXPECT_NE(RecordScreen(), still);

    shown[1]->Require<Text>().text = "1,251";
    EXPECT_EQ(RastersOfFrame(), 1u);
}

TEST_F(GraphicsTest, RepaintsLittleMoreThanWhatChangedAndMissesNoneOfIt) {
    auto& flag = Show<Image>(Centered({200, 120}), Flag());
    auto& label = Show<Text>(Centered({300, 80}), "1,250");
    RectTransform& place = flag.Object().rect;
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"moved",
         [&] {
             place.anchoredPosition = {90, -30};
         }},
        {"tinted", [&] { flag.color = ColorOf(kGreen); }},
        {"emptied", [&] { flag.fillAmount = 0.5f; }},
        {"mirrored", [&] { place.scale.x = -1; }},
        {"brought forward", [&] { flag.Object().SetParent(canvas); }},
        {"rewritten", [&] { label.text = "1,251"; }},
        {"half off the screen",
         [&] {
             place.anchoredPosition = {1024, 768};
         }},
        {"hidden", [&] { label.Object().SetActive(false); }},
    };

    Damage damage;
    Bitmap window(Screen::Width(), Screen::Height());
    // Brings window up to date by painting the strips that Damage reports and copying them in, and
    // returns the bytes painted. Window and damage persist between calls, since the strips come
    // from comparing with the previous quads.
    const auto repaint = [&] {
        const std::vector<Quad> quads = RecordScreen();
        std::size_t bytes = 0;
        for (const PixelBox& strip : damage.Find(quads, window.Width(), window.Height())) {
            const Bitmap part = PaintQuads(quads, strip);
            for (int y = 0; y < part.Height(); ++y)
                std::copy_n(part.Row(y), part.Width(), window.Row(strip.bottom + y) + strip.left);
            bytes += part.Bytes();
        }
        return bytes;
    };
    EXPECT_EQ(repaint(), window.Bytes());
    for (const auto& [name, change] : changes) {
        change();
        EXPECT_LT(repaint(), window.Bytes() / 10) << name;
        const Bitmap whole = CaptureScreen();
        EXPECT_TRUE(std::equal(whole.Row(0), whole.Row(whole.Height()), window.Row(0))) << name;
        EXPECT_EQ(repaint(), 0u) << name;
    }
}

TEST_F(GraphicsTest, StretchesWhileTheScaleMovesAndIsSharpOnceItRests) {
    SceneObject& popup = canvas.AddChild("Popup", Centered({400, 400}));
    popup.Add<Image>(Flag());
    popup.AddChild("Label", Centered({}, {0, -100})).Add<Text>("WIN");

    std::uint64_t rasters = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        popup.rect.scale = Vec2{1.2f, 1.2f} * (static_cast<float>(frame) / 30);
        rasters += RastersOfFrame();
    }
    // Thirty scales, yet at most four rasters, so frames in motion stretch ones made earlier.
    EXPECT_LE(rasters, 4u);

    // One for the image and one for the label, made anew at the scale of 1.2.
    EXPECT_EQ(RastersOfFrame(), 2u);
    EXPECT_TRUE(std::ranges::all_of(RecordScreen(), &Quad::IsAligned));
    EXPECT_EQ(Ink(kRed), (PixelBox{-120, 0, 0, 120}));
}

TEST_F(GraphicsTest, KeepsTheCacheWithinItsBudgetAndWhatIsInUseInIt) {
    Show<Image>(Centered({100, 100}), WhiteDisc());
    RastersOfFrame();
    for (float width = 1000; width < 1040; ++width) {
        // Forty widths ask for forty separate rasters; the disc in use must outlast them, or the
        // next count is not 0.
        Flag().Rasterize({width, 500}, {1, 1})->Pixels();
        ASSERT_EQ(RastersOfFrame(), 0u);
        ASSERT_LE(RasterCache::sprites->Bytes(), RasterCache::sprites->Budget());
    }
    EXPECT_GT(RasterCache::sprites->Bytes(), RasterCache::sprites->Budget() * 9 / 10);

    for (float width = 2000; width < 2040; width += 2) Show<Image>(Centered({width, 1500}), Flag());
    RastersOfFrame();
    // The twenty rasters of this frame may exceed the budget rather than be made again in the
    // next.
    EXPECT_EQ(RastersOfFrame(), 0u) << "one frame that needs more than the budget";
}

TEST_F(GraphicsTest, CentresCapitalsAndFiguresInEveryFont) {
    auto& label = Show<Text>(Centered({900, 200}));
    label.style.size = 120;
    for (const Font font : kFonts) {
        for (const char* text : {"HID", "808"}) {
            label.text = text;
            label.style.font = font;
            const PixelBox ink = Ink();
            // The sum of two opposite edges is twice the distance from the centre, so 4 allows 2
            // pixels.
            EXPECT_NEAR(ink.bottom + ink.top, 0, 4) << text << static_cast<int>(font);
            EXPECT_NEAR(ink.left + ink.right, 0, 6) << text << static_cast<int>(font);
            EXPECT_NEAR(ink.Width(), label.PreferredWidth() / 2, 8) << text << static_cast<int>(font);
        }
    }
}

TEST_F(GraphicsTest, AlignsShrinksAndWrapsTextInItsBox) {
    auto& label = Show<Text>(Centered({600, 200}), "HH");
    label.style.alignment = anchor::kTopLeft;
    // 600 by 200 units reach 150 and 50 pixels from the middle.
    EXPECT_NEAR(Ink().left, -150, 2);
    EXPECT_NEAR(Ink().top, 50, 6);
    label.style.alignment = anchor::kBottomRight;
    EXPECT_NEAR(Ink().right, 150, 2);
    EXPECT_NEAR(Ink().bottom, -50, 6);

    label.text = "A LONG LINE OF WORDS THAT NO BOX OF THIS SIZE COULD HOLD AT THIS SIZE";
    label.style = {.size = 120};
    const PixelBox box = PixelBox{-150, -50, 150, 50}.Grown(1);
    // Cutting the ink to the box changes nothing if no pixel lies outside; one pixel of slack is
    // allowed.
    EXPECT_EQ(Ink().Within(box), Ink());
    EXPECT_GT(Ink().Width(), 290);
    label.style.wrap = true;
    EXPECT_EQ(Ink().Within(box), Ink());
    EXPECT_GT(Ink().Height(), 70) << "as large as wrapping allows";
    label.style.shrinkToFit = false;
    EXPECT_GT(Ink().Height(), 300);
}

TEST_F(GraphicsTest, MeasuresTextInUnitsOnAnyScreen) {
    auto& label =
        Show<Text>(Centered({}), "", TextStyle{.size = 50, .lineSpacing = 1.2f, .wrap = true, .sprites = {Flag()}});
    const auto width = [&](std::string text) {
        label.text = std::move(text);
        return label.PreferredWidth();
    };
    EXPECT_LT(width("AV"), width("A") + width("V") - 1) << "kerned";
    EXPECT_EQ(width("i\nWWW\nii"), width("WWW"));
    EXPECT_EQ(width("<color=yellow>WIN</color>"), width("WIN"));
    EXPECT_NEAR(width("<sprite=0>"), 50, 5);

    const float twoWords = width("two two");
    label.Object().rect.sizeDelta.x = twoWords;
    Screen::size = Vec2{333, 211};
    game.Frames();
    EXPECT_EQ(label.PreferredWidth(), twoWords);
    // A line is 50 * 1.2 = 60 units. Spaces at a break do not open a line of their own, an empty
    // line and the one after a final newline count, and a single long word stays whole.
    for (const auto& [text, lines] : std::initializer_list<std::pair<const char*, int>>{{"", 0},
                                                                                        {"two two", 1},
                                                                                        {"two two two", 2},
                                                                                        {"two two   two two", 2},
                                                                                        {"a\n\nb\n", 4},
                                                                                        {"unbreakable", 1}}) {
        label.text = text;
        EXPECT_FLOAT_EQ(label.PreferredHeight(), static_cast<float>(lines) * 60) << text;
    }
}

TEST_F(GraphicsTest, ReadsTagsAndSurvivesBadBytes) {
    auto& label = Show<Text>(Centered({900, 200}));
    // A tag that is understood vanishes from the plain text, even for a sprite the style lacks or
    // a closing tag too many; others stay as typed. Malformed UTF-8 gives one replacement
    // character for each bad byte, so the five bytes of the fifth row give five.
    for (const auto& [text, plain] : std::initializer_list<std::pair<const char*, const char*>>{
             {"<color=yellow>5¢</color> <sprite=7>€", "5¢ €"},
             {"<color=#ff0000><color=\"#0f0\">a</color></color></color>", "a"},
             {"1 < 2 <b> <color=mauve> <sprite=-1> <", "1 < 2 <b> <color=mauve> <sprite=-1> <"},
             {"a\xff\x80z\xe2\x82", "a\ufffd\ufffdz\ufffd\ufffd"},
             {"\xc0\x80\xed\xa0\x80", "\ufffd\ufffd\ufffd\ufffd\ufffd"},
             {"\U0001f0a1\r\t\u4e2d\u200d", "\U0001f0a1\r\t\u4e2d\u200d"}}) {
        label.text = text;
        EXPECT_EQ(label.PlainText(), plain);
        for (const Font font : kFonts) {
            label.style.font = font;
            EXPECT_EQ(RecordScreen().size(), 1u) << text;
        }
    }
}

TEST_F(GraphicsTest, PaintsTheColoursAndEffectsOfAText) {
    auto& label = Show<Text>(Centered({}), "H<color=#00ff00>H</color>H", TextStyle{.size = 200}, ColorOf(kRed));
    const PixelBox letters = Ink();
    EXPECT_NEAR(Ink(kGreen).Width(), letters.Width() / 3, 10);
    EXPECT_NEAR(Ink(kRed).Width(), letters.Width(), 2);

    label.style.outline = {ColorOf(kBlue), 8};
    EXPECT_EQ(Ink(), letters.Grown(4));
    label.style.shadow = {kWhite, {0, -12}};
    // The shadow falls 12 units, or 6 pixels, and has the outline's 4 as well.
    EXPECT_EQ(Ink(kOpaqueWhite).bottom, letters.bottom - 10);

    label.style = {.size = 200, .gradientTo = ColorOf(kBlue)};
    EXPECT_GT(At(letters.left + 4, letters.top - 3) >> 16 & 0xff, 230u);
    EXPECT_GT(At(letters.left + 4, letters.bottom + 2) & 0xff, 230u);

    label.text = "<sprite=0>";
    label.style.sprites = {Flag()};
    // The sprite is as high as the text, 100 pixels, and green takes half its width.
    EXPECT_NEAR(Ink(kGreen).Width(), 50, 1);
}

TEST_F(GraphicsTest, WritesAScreenshotThatReadsBackTheRightWayUp) {
    Show<Image>(Stretched(), Flag());
    SaveScreenshot(game.Profile() / "shot.png");
    const SurfacePointer file(IMG_Load((game.Profile() / "shot.png").c_str()));
    ASSERT_TRUE(file);
    // A loaded file may have another pixel layout, and the constants assume this one.
    const SurfacePointer shot(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_EQ(RowFromBottom(*shot, 767)[0], kRed);
    EXPECT_EQ(RowFromBottom(*shot, 0)[1023], kBlue);

    EXPECT_THROW(SaveScreenshot(game.Profile() / "missing" / "shot.png"), std::runtime_error);
}

TEST_F(GraphicsTest, ShowsWhatACameraSawInARawImage) {
    auto& camera = game.Spawn<Camera>();
    camera.orthographicSize = 10;
    // The camera sees 20 units in height, so 2 texels show one unit, and the spark from 0 to 10
    // covers 20 by 20.
    camera.targetTexture = std::make_shared<RenderTarget>(80, 40);
    camera.Object().AddChild("Spark", Centered({10, 10}, {5, 5})).Add<Image>(Sprite(), ColorOf(kGreen));
    Show<RawImage>(Centered({160, 80})).texture = camera.targetTexture;
    EXPECT_TRUE(Ink().IsEmpty());

    camera.Render();
    EXPECT_EQ(Ink(kGreen), (PixelBox{0, 0, 20, 20}));
    EXPECT_EQ(RenderTarget::ReadPixels(kMiddleX, kMiddleY, 4, 4)->GetPixel(0, 0), ColorOf(kGreen));
    RenderTarget::active = camera.targetTexture;
    // Starts one column left of the target's middle at 40, so column 0 is black and column 1
    // green; what lies beyond the target reads as black.
    const auto region = RenderTarget::ReadPixels(39, 20, 100, 100);
    EXPECT_EQ(region->GetPixel(1, 0), ColorOf(kGreen));
    EXPECT_EQ(region->GetPixel(0, 0), kBlack);
    EXPECT_EQ(region->GetPixel(99, 99), kBlack);
}

}  // namespace

}  // namespace engine
