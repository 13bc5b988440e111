#include "engine/graphics/raster/Resample.h"

#include "engine/graphics/raster/PixelRows.h"

namespace engine {
namespace {

/// Where a row or a column is read from: between two neighbours of the source, `way` 256ths along.
struct Tap {
    int first;
    int second;
    unsigned way;
};

/// Maps one axis of `from` pixels onto `to`, keeping `head` and `tail` pixels at its ends as they are.
std::vector<Tap> MapAxis(int from, int to, int head, int tail) {
    const int room = std::max(std::min(from - 1, to), 0);
    if (head + tail > room) {
        head = head * room / (head + tail);
        tail = room - head;
    }
    const auto last = static_cast<float>(from - head - tail - 1);
    const float step = (last + 1) / static_cast<float>(std::max(to - head - tail, 1));

    std::vector<Tap> taps;
    for (int i = 0; i < to; ++i) {
        if (i < head || i >= to - tail) {
            const int same = i < head ? i : from - (to - i);
            taps.push_back({same, same, 0});
        } else {
            const int at = Snap(std::clamp((static_cast<float>(i - head) + 0.5f) * step - 0.5f, 0.0f, last) * 256);
            taps.push_back({head + at / 256, head + (at + 255) / 256, static_cast<unsigned>(at % 256)});
        }
    }
    return taps;
}

}  // namespace

Bitmap ResizedInsideBorder(const Bitmap& source, int width, int height, const Insets& border) {
    Bitmap result(width, height);
    if (source.Box().IsEmpty()) return result;
    const auto columns = MapAxis(source.Width(), result.Width(), Snap(border.left), Snap(border.right));
    const auto rows = MapAxis(source.Height(), result.Height(), Snap(border.bottom), Snap(border.top));

    std::vector<Pixel> line(source.Width());
    for (int y = 0; y < result.Height(); ++y) {
        LerpRows(line.data(), source.Row(rows[y].first), source.Row(rows[y].second), source.Width(), rows[y].way);
        std::ranges::transform(columns, result.Row(y), [&line](const Tap& tap) {
            const Pixel left = line[tap.first];
            const Pixel right = line[tap.second];
            return left == right ? left : Lerp(left, right, tap.way);
        });
    }
    return result;
}

Bitmap Resized(Bitmap source, int width, int height) {
    // Two taps see every pixel only down to half the size, so a greater reduction goes by halves.
    const auto towards = [](int now, int wanted) { return std::max(now / 2, std::clamp(wanted, 0, Bitmap::kMaxSide)); };
    while (true) {
        const int nextWidth = towards(source.Width(), width);
        const int nextHeight = towards(source.Height(), height);
        if (nextWidth == source.Width() && nextHeight == source.Height()) return source;
        source = ResizedInsideBorder(source, nextWidth, nextHeight, {});
    }
}

}  // namespace engine
