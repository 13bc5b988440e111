#include "engine/graphics/Drawing.h"
#include "engine/sdl/Presenter.h"
#include "engine/sdl/Sdl.h"

namespace engine {
namespace {

class SoftwarePresenter final : public Presenter {
public:
    explicit SoftwarePresenter(SDL_Window& window) : window_(window) {
        // Left alone, SDL would load OpenGL to show the surface even where X11 can do that by itself.
        if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(&window_)) throw SdlError("Cannot draw in the window");
    }

    Vec2 Size() override {
        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        return surface ? ToVec2(surface->w, surface->h) : ToVec2(picture_.Width(), picture_.Height());
    }

    void Present(const std::vector<Quad>& quads) override {
        const SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        if (!surface) return;
        if (picture_.Box() != PixelBox{0, 0, surface->w, surface->h}) picture_ = Bitmap(surface->w, surface->h);
        PaintQuads(quads, picture_);

        // The picture is opaque, so a surface without alpha takes its rows as they are.
        const Uint32 format = surface->format->format;
        const Uint32 ownFormat = format == SDL_PIXELFORMAT_ARGB8888 ? format : Uint32{SDL_PIXELFORMAT_RGB888};
        const int rowBytes = picture_.Width() * static_cast<int>(sizeof(Pixel));
        for (int y = 0; y < picture_.Height(); ++y) {
            Uint8* row = static_cast<Uint8*>(surface->pixels) + std::ptrdiff_t{surface->h - 1 - y} * surface->pitch;
            SDL_ConvertPixels(picture_.Width(), 1, ownFormat, picture_.Row(y), rowBytes, format, row, surface->pitch);
        }
        SDL_UpdateWindowSurface(&window_);
    }

private:
    SDL_Window& window_;
    Bitmap picture_;
};

}  // namespace

std::unique_ptr<Presenter> MakeSoftwarePresenter(SDL_Window& window) {
    return std::make_unique<SoftwarePresenter>(window);
}

}  // namespace engine
