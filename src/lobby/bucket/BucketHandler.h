#pragma once

#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "lobby/bucket/GoldenBucketSettings.h"

/// The golden bucket: a jar that takes a share of every coin spent, and that the player can buy for what it holds.
/// Its size and its store product follow the purchase segment. Once full, it offers itself after the next draw.
class BucketHandler {
public:
    static inline engine::Static<engine::Event<>> OnBucketValueChanged;
    static inline engine::Static<engine::Event<>> OnBucketHandlerPurchased;
    /// Whether the last spend has filled the bucket.
    static inline engine::Static<bool> DoShowMaxedPopup;

    /// The backend's tuning, or the built-in one until that has arrived.
    static GoldenBucketSettings& BucketSettings();
    /// A malformed text is logged, and changes nothing.
    static void ApplySettings(const std::string& json);
    /// Calls `listener` whenever the bucket may look different: a new value, segment or cloud save.
    static void Watch(const engine::Callback<>& listener);

    static double MinValue() { return BucketSettings().minValue; }
    static int ShopPosition();
    /// With its fraction. A stored value that is unreadable or below `MinValue` is replaced by that.
    static double BucketValue();
    static void SetBucketValue(double value);
    /// What a purchase pays.
    static double BucketCoinValue();
    static void SetBucketCoinValue(double value) { SetBucketValue(value); }
    static double BucketMaxCoinValue();
    static bool BucketMaxedOut() { return BucketValue() >= BucketMaxCoinValue(); }
    static bool BucketBuyable() { return BucketCoinValue() >= MinValue(); }
    /// The share of a spend that goes in. It falls as the bucket fills.
    static float FillRate();
    /// The fill's picture from 0 to 2, or -1 for an empty bucket.
    static int BucketCoinIconID();
    static std::string ShortID();
    static std::string StoreID() { return "bucket" + ShortID(); }

    /// The minimum date until one is stored.
    static engine::DateTime MaxedOutTimestamp();
    static void SetMaxedOutTimestamp(engine::DateTime time);
    static engine::DateTime NotificationTimeStamp();
    static void SetNotificationTimeStamp(engine::DateTime time);

    static void AddCoins(double spent);
    static void AddListenerMaxedOutPopup();
    static void RemoveListenerMaxedOutPopup();
    static void ShowMaxedPopup();

    static void RewardBucketPurchase();
    /// Empties the bucket, once its coins have been paid or noted.
    static void BucketPurchased();

private:
    static inline engine::Static<std::optional<GoldenBucketSettings>> bucketSettings;
};
