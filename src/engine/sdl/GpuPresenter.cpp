/*
 * Draws a frame's quads with SDL's accelerated renderer. `MakeGpuPresenter` returns null when the
 * graphics would be missing or emulated, so the caller can turn to another presenter. `Present`
 * clips to each quad's rectangle and then either fills it with the tint or draws a raster as two
 * textured triangles. Textures are cached by the raster's serial number and uploaded again after a
 * device reset. The engine counts y upwards and SDL downwards, so positions are flipped on the
 * way.
 */
#include <array>
#include <filesystem>

#include "engine/graphics/raster/RasterCache.h"
#include "engine/sdl/Presenter.h"
#include "engine/sdl/Sdl.h"

namespace engine {
namespace {

using RendererPointer = SdlPointer<SDL_Renderer, SDL_DestroyRenderer>;

// The texture cache's budget, counted in screenfuls of pixels.
constexpr float kTextureScreens = 8;

// Colours already carry their alpha, so the source is added unscaled and only the destination is
// dimmed. Half-covered white is stored as 128 in all four channels: over white it gives 128 + 127
// = 255. Ordinary blending would apply the alpha twice and darken the edges.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Color ToSdlColor(Pixel pixel) {
    // The cast keeps the low byte: 0x80402010 gives red 0x40, green 0x20, blue 0x10 and alpha
    // 0x80.
    const auto channel = [pixel](int shift) { return static_cast<Uint8>(pixel >> shift); };
    return {channel(16), channel(8), channel(0), channel(24)};
}

/// Worth asking first: merely loading OpenGL takes a tenth of a second and more memory than the whole game.
bool HasGraphicsDevice() {
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"}, [](const char* device) {
        std::error_code ignored;
        // With an error code the check does not throw, and a path that cannot be examined counts
        // as absent.
        return std::filesystem::exists(device, ignored);
    });
}

/// Whether the current OpenGL is run by the processor, which then does many times the work of our own renderer.
bool IsEmulated() {
    constexpr unsigned kRendererName = 0x1f01;
    // A renderer that does not use OpenGL leaves no context to ask, and is taken as not emulated.
    if (!SDL_GL_GetCurrentContext()) return false;
    const auto getString = reinterpret_cast<const char* (*)(unsigned)>(SDL_GL_GetProcAddress("glGetString"));
    const char* name = getString ? getString(kRendererName) : nullptr;
    return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

/// A raster on the graphics card, inside a clear border of one pixel that gives a turned quad smooth edges.
struct GpuTexture {
    GpuTexture(SDL_Renderer& renderer, const Bitmap& pixels) {
        // One pixel more on each side: a raster of 10 by 4 becomes a texture of 12 by 6.
        const Bitmap bordered = pixels.Cropped(pixels.Box().Grown(1));
        size = ToVec2(bordered.Width(), bordered.Height());
        bytes = bordered.Bytes();
        texture.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, bordered.Width(),
                                        bordered.Height()));
        // The texture stays null, and `DrawRaster` then skips the quad.
        if (!texture) return;
        // Row 0 is the bottom row, so the texture's v coordinate grows upwards like the engine's
        // y.
        SDL_UpdateTexture(texture.get(), nullptr, bordered.Row(0), bordered.Width() * static_cast<int>(sizeof(Pixel)));
        SDL_SetTextureBlendMode(texture.get(), PremultipliedBlending());
        SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }

    std::size_t Bytes() const { return bytes; }

    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
    Vec2 size;
    std::size_t bytes;
};

class GpuPresenter final : public Presenter {
public:
    explicit GpuPresenter(RendererPointer renderer) : renderer_(std::move(renderer)) {}

    Vec2 Size() override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
        return ToVec2(width, height);
    }

    void Present(const std::vector<Quad>& quads) override {
        const int height = Snap(Size().y);
        SDL_RenderSetClipRect(renderer_.get(), nullptr);
        SetColor(kOpaqueBlack);
        SDL_RenderClear(renderer_.get());
        for (const Quad& quad : quads) {
            // SDL wants the distance from the top of the screen: with a height of 600, a clip
            // whose top is at 500 starts at 100.
            const SDL_Rect clip{quad.clip.left, height - quad.clip.top, quad.clip.Width(), quad.clip.Height()};
            SDL_RenderSetClipRect(renderer_.get(), &clip);
            if (quad.raster) {
                DrawRaster(quad, static_cast<float>(height));
            } else {
                SetColor(quad.tint);
                SDL_RenderFillRect(renderer_.get(), &clip);
            }
        }
        SDL_RenderPresent(renderer_.get());
    }

    // The textures went with the device. An empty cache makes the next frame upload what it draws.
    void OnDeviceReset() override { textures_ = {}; }

private:
    void SetColor(Pixel pixel) {
        const SDL_Color color = ToSdlColor(pixel);
        SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    }

    void DrawRaster(const Quad& quad, float screenHeight) {
        const Bitmap& pixels = quad.raster->Pixels();
        const auto uploaded = textures_.Get(quad.raster->Serial(), ScreensOfBytes(kTextureScreens),
                                            [&] { return std::make_shared<const GpuTexture>(*renderer_, pixels); });
        if (!uploaded->texture) return;

        // Turns a column and row of the raster into a screen point and a texture coordinate. The
        // added 1 steps over the border: in a texture 12 wide, column -1 maps to 0 and column 0 to
        // 1/12.
        const auto vertex = [&](int column, int row) {
            const Vec2 at = ToVec2(column, row);
            const Vec2 point = quad.corner + quad.across * at.x + quad.up * at.y;
            return SDL_Vertex{{point.x, screenHeight - point.y},
                              ToSdlColor(quad.tint),
                              {(at.x + 1) / uploaded->size.x, (at.y + 1) / uploaded->size.y}};
        };
        // A quad that shows only some of the columns is cut off sharply there, since the next
        // column holds picture and not border. For a raster 10 wide, all 10 columns reach to 11
        // and take in the border, while 6 columns end at 6.
        const int right = quad.columns == pixels.Width() ? quad.columns + 1 : quad.columns;
        const int top = quad.rows + 1;
        const std::array corners{vertex(-1, -1), vertex(right, -1), vertex(right, top), vertex(-1, top)};
        constexpr std::array kTriangles{0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_.get(), uploaded->texture.get(), corners.data(), corners.size(), kTriangles.data(),
                           kTriangles.size());
    }

    // Declared before the textures, so that it is destroyed after them.
    RendererPointer renderer_;
    LruCache<GpuTexture> textures_;
};

}  // namespace

std::unique_ptr<Presenter> MakeGpuPresenter(SDL_Window& window) {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // A driver asked for by name is tried without looking for a device, unless it is "software".
    if (asked ? std::string_view(asked) == "software" : !HasGraphicsDevice()) return nullptr;

    RendererPointer renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    // Setting the blend mode fails on a driver that does not support custom blending, and without
    // it the quads would come out wrong.
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlending()) != 0) return nullptr;
    // Can be asked only now, as creating the renderer is what makes an OpenGL context current.
    if (!asked && IsEmulated()) return nullptr;
    return std::make_unique<GpuPresenter>(std::move(renderer));
}

}  // namespace engine
