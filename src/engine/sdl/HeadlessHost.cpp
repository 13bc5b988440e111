/*
 * Runs the game without a window: the screen size is set once, and frames report a fixed step
 * without waiting, whatever the machine's speed.
 */
#include "engine/graphics/Screen.h"
#include "engine/sdl/Hosts.h"

namespace engine {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

class HeadlessHost final : public Host {
public:
    explicit HeadlessHost(Vec2 size) { Screen::size = size; }

    double BeginFrame() override { return kFrameSeconds; }
    void EndFrame() override {}
    void OpenURL(const std::string&) override {}
};

}  // namespace

std::unique_ptr<Host> MakeHeadlessHost(Vec2 size) {
    return std::make_unique<HeadlessHost>(size);
}

}  // namespace engine
