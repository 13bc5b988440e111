#pragma once

#include "engine/core/Callback.h"

class GotCoinsPopup;

/// A rewarded video, from the press to its coins. The reward may come after the video has closed; if no screen is
/// there any more to hear of it, it is paid all the same.
class RewardedVideo {
public:
    /// Whether there is a video to play, and a connection.
    static bool IsReady();
    /// FireOS reports no changes of that.
    static bool ReportsAvailability();
    static void FollowAvailability(engine::Callback<bool> listener);

    /// Plays one with the music muted. The outcome comes through the ad manager's events.
    static void Play(double promisedCoins);
    /// For a screen that has heard the video finish. Pays a video once, and never less than was promised.
    static void Pay(double coins, GotCoinsPopup& popup);
    static void ReportWatched(const char* placement);
    static void ReportAborted();

    /// Asks a player in the EU who was never asked for consent.
    static void CheckForPrivacyPopup();
    static void CheckForPrivacyPopupOnceCollected();

private:
    static void PayIfUnheard();

    static inline engine::Static<double> owedCoins_;
};
