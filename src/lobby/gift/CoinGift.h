#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Static.h"

/// The countdown to the free gift, on the server-corrected clock. Its start is stored, and travels with the cloud save.
class CoinGift {
public:
    static constexpr int secondsToWait = 7200;
    static constexpr int secondsUntilNextLife = 0;
    static constexpr double coinsPerGift = 2500;

    /// How long the countdown had run at the last `getRemainingSeconds`.
    engine::TimeSpan currTimeSpan{};

    /// On a player's first run, makes the first gift ready.
    CoinGift();
    static CoinGift& getInstance() { return *instance_; }

    /// 0 when the gift is ready, which it also is when the stored start is no date.
    int getRemainingSeconds();
    /// Restarts the countdown and returns the next gift. The caller checks that this one was ready, and pays it.
    double receiveGift();
    void scheduleGift(double amount, int seconds);
    int getReceivedGiftsCount() const;

    void init() {}
    void checkForGift() {}
    void update() {}

private:
    static engine::Static<CoinGift> instance_;
};
