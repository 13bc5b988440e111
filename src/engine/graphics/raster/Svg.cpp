#include "engine/graphics/raster/Svg.h"

#include <array>
#include <cctype>
#include <charconv>
#include <future>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/graphics/raster/Codecs.h"
#include "engine/graphics/raster/Resample.h"

namespace engine {
namespace {

constexpr auto kNowhere = std::string_view::npos;
/// How much more one axis may be stretched than the other before a stroke of even width looks wrong.
constexpr float kMostUnevenStroke = 1.2f;
/// A large picture is cut into bands of at least so many pixels, which are rasterised side by side.
constexpr int kLeastBandArea = 80'000;
constexpr int kMostBands = 4;

std::string_view Attribute(std::string_view element, std::string_view name) {
    const std::string lead = fmt::format("{}=", name);
    for (auto at = element.find(lead); at != kNowhere; at = element.find(lead, at + 1)) {
        const std::string_view quoted = element.substr(at + lead.size());
        if (!std::isspace(static_cast<unsigned char>(element[at - 1])) || quoted.empty()) continue;
        return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

/// Those that are missing read as 0.
template <std::size_t Count>
std::array<float, Count> Numbers(std::string_view text) {
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        text.remove_prefix(std::min(text.find_first_not_of(", \t\r\n"), text.size()));
        text.remove_prefix(std::from_chars(text.data(), text.data() + text.size(), number).ptr - text.data());
    }
    return numbers;
}

/// Whether some length is a percentage of the view box. Those of a gradient are of its shape, unless it says otherwise.
bool MeasuresByViewBox(std::string_view markup) {
    for (auto at = markup.find('%'); at != kNowhere; at = markup.find('%', at + 1)) {
        const auto start = std::min(markup.rfind('<', at), at);
        const std::string_view element = markup.substr(start, markup.find('>', at) - start);
        const bool ofShape = element.find("Gradient") != kNowhere && element.find("userSpaceOnUse") == kNowhere;
        if (!ofShape && !element.starts_with("<stop")) return true;
    }
    return false;
}

std::uint32_t Rgb(Color color) {
    return ToPixel(color.WithAlpha(1)) & ~kOpaqueBlack;
}

/// All swaps at once, so that one's result is never another's subject.
void SwapColors(std::string& markup, const std::vector<ColorSwap>& swaps) {
    constexpr std::size_t kDigits = 6;
    for (auto at = markup.find('#'); at != kNowhere; at = markup.find('#', at + 1)) {
        const char* digits = markup.data() + at + 1;
        std::uint32_t rgb = 0;
        if (std::from_chars(digits, markup.data() + markup.size(), rgb, 16).ptr - digits != kDigits) continue;
        const auto swap = std::ranges::find(swaps, rgb, [](const ColorSwap& each) { return Rgb(each.from); });
        if (swap != swaps.end()) markup.replace(at + 1, kDigits, fmt::format("{:06x}", Rgb(swap->to)));
    }
}

}  // namespace

Svg::Svg(std::string markup) : markup_(std::move(markup)), key_(KeyOf(markup_)) {
    const auto rootStart = markup_.find("<svg");
    rootEnd_ = markup_.find('>', rootStart);
    if (rootEnd_ == kNowhere) throw std::runtime_error("Not an SVG picture");
    if (markup_[rootEnd_ - 1] == '/') --rootEnd_;

    const auto root = std::string_view(markup_).substr(rootStart, rootEnd_ - rootStart);
    const auto [left, top, viewWidth, viewHeight] = Numbers<4>(Attribute(root, "viewBox"));
    const auto length = [root](std::string_view name, float otherwise) {
        const std::string_view value = Attribute(root, name);
        return value.empty() || value.ends_with('%') ? otherwise : Numbers<1>(value)[0];
    };
    size_ = {length("width", viewWidth), length("height", viewHeight)};
    if (!(size_.x > 0 && size_.y > 0)) throw std::runtime_error("An SVG picture has no size");
    viewBox_ = viewWidth > 0 && viewHeight > 0 ? Rect{left, top, viewWidth, viewHeight} : Rect{0, 0, size_.x, size_.y};
}

Bitmap Svg::Rasterize(int width, int height, const std::vector<ColorSwap>& swaps) const {
    // The rasteriser gives a stroke one width, so a drawing with strokes is made in proportion and then squeezed.
    PixelBox drawn{0, 0, width, height};
    const auto [least, most] = std::minmax({static_cast<float>(width) / size_.x, static_cast<float>(height) / size_.y});
    if (most > least * kMostUnevenStroke && markup_.find("stroke") != kNowhere) {
        drawn = PixelBox{0, 0, Snap(size_.x * most), Snap(size_.y * most)}.Within(
            {0, 0, Bitmap::kMaxSide, Bitmap::kMaxSide});
    }

    // Each band has a view box of its own.
    const int mostBands = MeasuresByViewBox(markup_) ? 1 : kMostBands;
    Bitmap picture(drawn.Width(), drawn.Height());
    const int bands = std::clamp(picture.Width() * picture.Height() / kLeastBandArea, 1, mostBands);
    const auto paint = [&](int band) {
        PaintBand(picture, picture.Height() * band / bands, picture.Height() * (band + 1) / bands, swaps);
    };
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(paint, band));
    paint(0);
    for (auto& other : others) other.get();
    return Resized(std::move(picture), width, height);
}

void Svg::PaintBand(Bitmap& picture, int bottom, int top, const std::vector<ColorSwap>& swaps) const {
    const double rowHeight = double{viewBox_.height} / picture.Height();
    // Of an attribute that is given twice, the rasteriser takes the later.
    std::string markup = markup_;
    markup.insert(
        rootEnd_,
        fmt::format(R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none")",
                    picture.Width(), top - bottom, viewBox_.x, viewBox_.y + (picture.Height() - top) * rowHeight,
                    viewBox_.width, (top - bottom) * rowHeight));
    SwapColors(markup, swaps);

    const std::optional<Bitmap> band = DecodeSvg(markup);
    if (band && band->Box() == PixelBox{0, 0, picture.Width(), top - bottom}) {
        std::copy(band->Row(0), band->Row(band->Height()), picture.Row(bottom));
    }
}

}  // namespace engine
