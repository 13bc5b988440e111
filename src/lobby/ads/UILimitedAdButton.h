#pragma once

#include "engine/core/Clock.h"
#include "engine/graphics/Image.h"
#include "engine/scene/SceneObject.h"

/// The lobby's limited video offer: a button that shows for half a minute, at most once in ten minutes, to regular
/// players who never bought anything. Both times are stored, so an offer outlasts a visit to a table.
class UILimitedAdButton : public engine::Component {
public:
    /// Stays false: whether an offer shows is decided by `Show` alone.
    static inline engine::Static<bool> canShow;
    static constexpr int minutesTillNext = 10;
    static constexpr int adOfferDurationInSeconds = 30;
    /// Raised when the lobby's interstitial closes.
    static inline engine::Static<engine::Event<>> OnInterstitialFinished;

    /// Runs down with the offer.
    engine::Image* bar = nullptr;
    engine::SceneObject* content = nullptr;

    /// The earliest time of the next offer.
    static engine::DateTime NextLimitedAdTimer();
    static void SetNextLimitedAdTimer(engine::DateTime time);

    /// Shows a running offer, or else gives a new one its one chance in two.
    void Show();
    /// Starts an offer, if one is allowed.
    void ShowExecute();
    /// Starts one regardless, except at a table.
    void ShowDebug();
    void HideInstant();
    /// Hides the button a second from now.
    void DoHide();
    /// Ends the running offer.
    void ResetTimer();

private:
    void OnEnable() override;
    void OnStart() override { Show(); }
    void Update() override;
    void StartOffer();

    bool finishedCounter_ = true;
};
