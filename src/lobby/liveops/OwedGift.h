#pragma once

#include <cstdint>
#include <string>

#include "lobby/liveops/GrabPlayfabEvent.h"

/// A backend gift on its way from the player's data to the balance. This is how each is paid exactly once.
///
/// It is noted in the device's settings before its key is deleted, and stays there until it is claimed, so it survives
/// a scene change or a quit. Until the backend confirms the deletion, the same amount found again is the same gift.
class OwedGift {
public:
    /// Reads the backend's key. A gift that has already been taken reads as the empty text.
    static void Look(GrabPlayfabEvent::OnResult onResult, BackendErrorAction onError);
    /// Notes the coins as owed, and deletes the key.
    static void Take(std::int64_t coins);

    /// What has been taken and not yet claimed.
    static double Unclaimed();
    /// Returns the coins to add in this frame, which are then owed no more.
    [[nodiscard]] static double Claim();

private:
    static void DeleteKey();

    /// Moves on whenever the key may have changed at our hands, which makes the reads under way worthless.
    static inline engine::Static<int> epoch_;
    static inline engine::Static<bool> deleting_;
    /// Owns the answers to the deletion of the latest gift.
    static inline engine::Static<engine::Owner> deletion_;
};
