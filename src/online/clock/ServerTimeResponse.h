#pragma once

#include "engine/core/Clock.h"

/// The outcome of asking the geolocation service for the time.
struct ServerTimeResponse {
    engine::DateTime DateTime = engine::kMinDateTime;
    bool WasSuccess = false;

    static constexpr ServerTimeResponse Success(engine::DateTime time) { return {time, true}; }
    static constexpr ServerTimeResponse Failiure() { return {}; }
};
