#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace engine {

template <auto Free>
struct SdlDeleter {
    void operator()(auto* object) const { Free(object); }
};

template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;
using SurfacePointer = SdlPointer<SDL_Surface, SDL_FreeSurface>;

/// What went wrong, followed by SDL's own reason.
inline std::runtime_error SdlError(std::string_view what) {
    return std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Keeps one of SDL's subsystems running. Throws, saying `failure`, when it does not start.
class SdlSubsystem {
public:
    SdlSubsystem(Uint32 flag, std::string_view failure) : flag_(flag) {
        if (SDL_InitSubSystem(flag) != 0) throw SdlError(failure);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    ~SdlSubsystem() {
        SDL_QuitSubSystem(flag_);
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }

private:
    Uint32 flag_;
};

/// A row of a 32-bit surface, counted from the bottom as the engine does.
inline Uint32* RowFromBottom(const SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * (surface.pitch / 4);
}

}  // namespace engine
