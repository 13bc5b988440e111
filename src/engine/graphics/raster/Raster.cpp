/*
 * Paints a raster on whichever comes first, a worker or a thread that asks for its pixels. Order
 * offers the job to the workers; Pixels and IsOpaque go through Finish before they read.
 */
#include "engine/graphics/raster/Raster.h"

#include "engine/core/Static.h"
#include "engine/graphics/raster/Workers.h"

namespace engine {
namespace {

// Not a `Static`: a serial must stay unique for as long as anybody keeps its raster.
std::uint64_t madeCount = 0;

Static<Workers> painters;

}  // namespace

RasterPtr Raster::Order(const PixelBox& extent, Vec2 origin, Paint paint) {
    auto raster = std::make_shared<const Raster>(extent, origin, std::move(paint));
    // The job holds the raster weakly, so one dropped before its turn is not painted.
    painters->Offer([wanted = std::weak_ptr(raster)] {
        if (const RasterPtr still = wanted.lock()) still->Finish();
    });
    return raster;
}

std::uint64_t Raster::MadeCount() {
    return madeCount;
}

// With no paint to run, Finish returns early and the given pixels stand.
Raster::Raster(Bitmap pixels, Vec2 origin) : Raster(pixels.Box(), origin, nullptr) {
    pixels_ = std::move(pixels);
    opaque_ = pixels_.IsOpaque();
}

Raster::Raster(const PixelBox& extent, Vec2 origin, Paint paint)
    : extent_(extent), origin_(origin), serial_(++madeCount), paint_(std::move(paint)) {}

const Bitmap& Raster::Pixels() const {
    Finish();
    return pixels_;
}

bool Raster::IsOpaque() const {
    Finish();
    return opaque_;
}

void Raster::Finish() const {
    const std::scoped_lock lock(painting_);
    if (!paint_) return;
    pixels_ = paint_();
    opaque_ = pixels_.IsOpaque();
    // An empty paint marks the raster as done and lets go of what the closure held.
    paint_ = nullptr;
}

}  // namespace engine
