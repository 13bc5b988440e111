/*
 * Paints quads on the CPU and copies them to the window's own surface. Each frame, the damage
 * tracker says which strips to repaint; these are painted, copied into place and then handed to
 * SDL to be shown. The tracker keeps its state between frames until OnExposed starts it afresh.
 */
#include "engine/graphics/Damage.h"
#include "engine/graphics/SoftwareRenderer.h"
#include "engine/sdl/Presenter.h"
#include "engine/sdl/Sdl.h"

namespace engine {
namespace {

void Copy(const Bitmap& picture, const SDL_Surface& surface, const SDL_Rect& place) {
    // The picture is opaque, so a surface without alpha takes its rows as they are.
    const Uint32 format = surface.format->format;
    const Uint32 ownFormat = format == SDL_PIXELFORMAT_ARGB8888 ? format : Uint32{SDL_PIXELFORMAT_RGB888};
    const int rowBytes = picture.Width() * static_cast<int>(sizeof(Pixel));
    Uint8* const left = static_cast<Uint8*>(surface.pixels) + place.x * surface.format->BytesPerPixel;
    for (int y = 0; y < picture.Height(); ++y) {
        Uint8* row = left + std::ptrdiff_t{place.y + place.h - 1 - y} * surface.pitch;
        SDL_ConvertPixels(picture.Width(), 1, ownFormat, picture.Row(y), rowBytes, format, row, surface.pitch);
    }
}

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window& window) : window_(window) {
        // Left alone, SDL would load OpenGL to show the surface even where X11 can do that by itself.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // This call makes the surface and picks how it is shown, so the hint has to come first.
        if (!SDL_GetWindowSurface(&window_)) throw SdlError("Cannot draw in the window");
    }

    Vec2 Size() override {
        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        return surface ? ToVec2(surface->w, surface->h) : Vec2{};
    }

    void Present(const std::vector<Quad>& quads) override {
        // SDL drops the surface when the window is resized, so a pointer kept between frames could
        // dangle.
        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface) return;

        std::vector<SDL_Rect> changed;
        for (const PixelBox& strip : damage_.Find(quads, surface->w, surface->h)) {
            // Strips are measured from the bottom: on a surface 600 high, one from 150 to 200
            // starts at y = 400.
            changed.push_back({strip.left, surface->h - strip.top, strip.Width(), strip.Height()});
            Copy(PaintQuads(quads, strip), *surface, changed.back());
        }
        SDL_UpdateWindowSurfaceRects(&window_, changed.data(), static_cast<int>(changed.size()));
    }

    void OnExposed() override { damage_ = {}; }

private:
    SDL_Window& window_;
    Damage damage_;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window) {
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine
