#pragma once

#include <optional>
#include <string>

#include "engine/core/Static.h"

/// What the lobby and the shops say about the free gift. It is offered only online, and after a resume only once the
/// clock has been corrected, whichever screen was open at the time.
class GiftStatus {
public:
    /// To be run once, before the first scene loads.
    static void WatchResumes();

    /// Why the gift cannot be offered now, ready or not.
    static std::optional<std::string> Obstacle();
    /// The countdown, or the invitation to collect.
    static std::string Label();
    /// "1:59:59"
    static std::string FormatTime(int seconds);

private:
    static inline engine::Static<bool> wasPausing_;
};
