#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

/// How much a player has spent, by the backend's reckoning.
enum class PurchaseSegment { NonSpender, Minnow, SuperMinnow, Whale, SuperWhale, MegaWhale };

/// Fetches the player's purchase segment, and keeps it in the synced settings.
class PlayFabSegments {
public:
    /// In the order of the segments' values.
    static constexpr std::array<std::string_view, 6> kNames{"NonSpender", "Minnow",     "SuperMinnow",
                                                            "Whale",      "SuperWhale", "MegaWhale"};

    static inline engine::Static<engine::Event<>> OnPurchaseSegmentChanged;
    /// Once set, the stored segment stands for the rest of the run and the backend is not asked.
    static inline engine::Static<bool> SetPurchaseSegmentByDebug;

    static PurchaseSegment CurrentPurchaseSegment();
    /// Raises nothing.
    static void SetCurrentPurchaseSegment(PurchaseSegment segment);

    static std::string_view Name(PurchaseSegment segment) { return kNames.at(static_cast<std::size_t>(segment)); }
    /// Anything but a segment's exact name gives `NonSpender`.
    static PurchaseSegment StringToPurchaseSegment(std::string_view text);

    /// `onSuccess` is given the name as the backend sent it.
    static void GetPurchaseSegment(engine::Callback<const std::string&> onSuccess = {},
                                   engine::Callback<> onError = {});
    static void GetAllSegments() { GetPurchaseSegment(); }
};
