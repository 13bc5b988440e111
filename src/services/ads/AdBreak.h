#pragma once

#include "engine/core/Callback.h"

/// Shows an ad with the music muted. The music comes back when the ad is over, however it ended and whether or not the
/// screen that asked for it is still there. Music that the player has switched off is left alone.
class AdBreak {
public:
    /// Whether this player is shown interstitials, and one is ready. Logs the figures that it went by.
    static bool IsInterstitialDue();
    /// `onClosed` runs once, after the music is back, also when the ad failed to show.
    static void ShowInterstitial(engine::Callback<> onClosed = {});
    /// The outcome comes through the ad manager's events.
    static void ShowVideo();

    static void MuteMusic();
    static void RestoreMusic();
};
