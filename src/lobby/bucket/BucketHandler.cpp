/*
 * Keeps the golden bucket's value in the saved settings, and works out its cap, fill rate and
 * picture from that value, the tuning and the purchase segment. A spend goes through `AddCoins`,
 * which puts a share of it in, up to the cap; the spend that fills the bucket registers the popup
 * with the after-draw events of both tables. New values pass through `SetBucketValue`, which
 * stores, uploads and notifies. The payout is read from the current value, so a purchase must be
 * paid before `BucketPurchased` empties the bucket.
 */
#include "lobby/bucket/BucketHandler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "lobby/bucket/GoldenBucketMaxedOutPopup.h"
#include "online/clock/ZDTime.h"
#include "online/save/PlayFabDataSync.h"
#include "online/tuning/PlayFabSegments.h"
#include "services/ORV.h"
#include "services/analytics/FirebaseEventCreator.h"
#include "state/GlobalsAccessor.h"
#include "state/SavedPrefKeys.h"
#include "tables/multi/GameCoreMulti.h"
#include "tables/spin/GameCore.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"
#include "toolkit/StringExtension.h"

using engine::DateTime;
using engine::Settings;
using ZDPlayfab::PlayFabDataSync;

namespace {

struct BucketSize {
    const char* shortID;
    // A pointer to a member, so the cap is read from the tuning in force at each call and follows
    // `ApplySettings`.
    double GoldenBucketSettings::*cap;
};

constexpr BucketSize kSmall{"1", &GoldenBucketSettings::smallBucketMaxValue};
constexpr BucketSize kMedium{"2", &GoldenBucketSettings::mediumBucketMaxValue};
constexpr BucketSize kBig{"3", &GoldenBucketSettings::bigBucketMaxValue};
// Indexed by the number of the purchase segment, so the entries must stay in the order of the
// segments. The assertion below checks only that there are as many of them.
constexpr std::array kSizeBySegment{kSmall, kSmall, kMedium, kMedium, kBig, kBig};
static_assert(kSizeBySegment.size() == PlayFabSegments::kNames.size());

/// The shares of the cap above which each picture is shown.
constexpr std::array kIconThresholds{0.0, 0.25, 0.75};
constexpr float kRateWhenEmpty = 0.5f;
constexpr float kPercent = 100;
constexpr int kBucketNotificationID = 4;

const BucketSize& CurrentSize() {
    return kSizeBySegment.at(static_cast<std::size_t>(PlayFabSegments::CurrentPurchaseSegment()));
}

DateTime StoredDate(const char* key) {
    const std::string text = Settings::GetString(key);
    return text.empty() ? engine::kMinDateTime : DateParser::Parse(text);
}

// Adding and removing both go through this list, so a listener added at one table is also removed
// there.
std::array<engine::Event<>*, 2> AfterDrawEvents() {
    return {&*GameCore::OnAfterDrawCheckForMaxedOutGoldenBucket,
            &*GameCoreMulti::OnAfterDrawCheckForMaxedOutGoldenBucket};
}

}  // namespace

GoldenBucketSettings& BucketHandler::BucketSettings() {
    if (!*bucketSettings) bucketSettings = GoldenBucketSettings();
    return **bucketSettings;
}

void BucketHandler::ApplySettings(const std::string& json) {
    const auto settings = GoldenBucketSettings::FromJson(json);
    if (!settings) return engine::Log::Error("Bucket_Settings is malformed, and is ignored: {}", json);
    bucketSettings = settings;
    // The stored value is unchanged, but a new cap or minimum can change the picture, the fill
    // rate and whether the bucket is full.
    OnBucketValueChanged->Raise();
}

void BucketHandler::Watch(const engine::Callback<>& listener) {
    OnBucketValueChanged->AddListener(listener);
    PlayFabSegments::OnPurchaseSegmentChanged->AddListener(listener);
    PlayFabDataSync::OnLoadedDataFromCloud->AddListener(listener);
}

int BucketHandler::ShopPosition() {
    // The tuning may hold any integer: 7 becomes 1, and -3 becomes 0.
    return std::clamp(BucketSettings().shopPosition, 0, 1);
}

double BucketHandler::BucketValue() {
    const auto stored = StringExtension::TryDouble(Settings::GetString(SavedPrefKeys::GOLDEN_BUCKET_VALUE));
    if (stored && *stored >= MinValue()) return *stored;
    // Written directly and not through `SetBucketValue`, so that a mere read neither uploads nor
    // raises an event. Listeners that read the value in response would otherwise be called from
    // within their own read.
    Settings::SetString(SavedPrefKeys::GOLDEN_BUCKET_VALUE, Format::General(MinValue()));
    return MinValue();
}

void BucketHandler::SetBucketValue(double value) {
    Settings::SetString(SavedPrefKeys::GOLDEN_BUCKET_VALUE, Format::General(value));
    PlayFabDataSync::UploadSavedPrefKeys();
    OnBucketValueChanged->Raise();
}

double BucketHandler::BucketCoinValue() {
    // A value of 1249.8 shows and pays 1249. The fraction stays in the stored value, so small
    // spends still add up.
    return std::floor(BucketValue());
}

double BucketHandler::BucketMaxCoinValue() {
    return BucketSettings().*CurrentSize().cap;
}

float BucketHandler::FillRate() {
    // With a cap of 1000 and a value of 200, this is (1 - 0.2) * 0.5 = 0.4, so 40 of 100 coins
    // spent would go in before the limits below apply.
    const float rate = static_cast<float>(1 - BucketValue() / BucketMaxCoinValue()) * kRateWhenEmpty;
    const float least = BucketSettings().fillRateMin / kPercent;
    // The limits are percentages: with 5 and 30, a rate of 0.4 becomes 0.3, and the 0 of a nearly
    // full bucket becomes 0.05, so that it can still fill up. The comparison is also false for the
    // NaN of 0 divided by a cap of 0, which then gives the lower limit.
    return rate >= least ? std::min(rate, BucketSettings().fillRateMax / kPercent) : least;
}

int BucketHandler::BucketCoinIconID() {
    const double coins = BucketCoinValue();
    // An emptied bucket holds the minimum and not 0, so the minimum counts as empty.
    if (coins <= MinValue()) return -1;
    const auto isPassed = [&](double share) { return coins > share * BucketMaxCoinValue(); };
    // The index is the number of passed thresholds less one. With a cap of 1000, 250 coins pass
    // only the first and give 0, 251 give 1, and 751 give 2.
    return static_cast<int>(std::ranges::count_if(kIconThresholds, isPassed)) - 1;
}

std::string BucketHandler::ShortID() {
    return CurrentSize().shortID;
}

DateTime BucketHandler::MaxedOutTimestamp() {
    return StoredDate(SavedPrefKeys::BUCKET_MAXED_OUT_TIMESTAMP);
}

void BucketHandler::SetMaxedOutTimestamp(DateTime time) {
    Settings::SetString(SavedPrefKeys::BUCKET_MAXED_OUT_TIMESTAMP, Format::Date(time));
}

DateTime BucketHandler::NotificationTimeStamp() {
    return StoredDate(SavedPrefKeys::BUCKET_NOTIFICATION_TIMESTAMP);
}

void BucketHandler::SetNotificationTimeStamp(DateTime time) {
    Settings::SetString(SavedPrefKeys::BUCKET_NOTIFICATION_TIMESTAMP, Format::Date(time));
}

void BucketHandler::AddCoins(double spent) {
    // A full bucket takes nothing more, so the filling below is handled once until the bucket is
    // emptied. It also leaves alone a value above the cap, as after a change to a smaller size,
    // which the `min` would cut down.
    if (BucketMaxedOut()) return;
    SetBucketValue(std::min(BucketMaxCoinValue(), BucketValue() + FillRate() * spent));
    if (BucketMaxedOut()) {
        PlayFabDataSync::UploadSavedPrefKeys();
        SetMaxedOutTimestamp(ZDTime::Now());
        AddListenerMaxedOutPopup();
    }
    // Must follow the registration above, because `AddListenerMaxedOutPopup` does nothing once
    // this flag is true.
    DoShowMaxedPopup = BucketMaxedOut();
}

void BucketHandler::AddListenerMaxedOutPopup() {
    // The flag stands for a popup that is already waiting; a second registration would add the
    // same listener again.
    if (*DoShowMaxedPopup) return;
    for (auto* afterDraw : AfterDrawEvents()) afterDraw->AddListener(&ShowMaxedPopup);
}

void BucketHandler::RemoveListenerMaxedOutPopup() {
    for (auto* afterDraw : AfterDrawEvents()) afterDraw->RemoveListener(&ShowMaxedPopup);
}

void BucketHandler::ShowMaxedPopup() {
    GoldenBucketMaxedOutPopup::Show();
}

void BucketHandler::RewardBucketPurchase() {
    GlobalsAccessor::AddCoinsWithEvent(BucketCoinValue(), ChipsEarnedType::Purchase);
}

void BucketHandler::BucketPurchased() {
    ORV::notifications().CancelNotification(kBucketNotificationID);
    // Logged before the reset below, so that the coins and the full state are those of the bucket
    // that was sold.
    FirebaseEventCreator::LogEvent("golden_bucket", {{"bucket_id", ShortID()},
                                                     {"coins_" + ShortID(), BucketCoinValue()},
                                                     {"maxed", BucketMaxedOut() ? "true" : "false"}});
    DoShowMaxedPopup = false;
    // A bucket that is bought between the deal that filled it and the draw has nothing left to announce.
    RemoveListenerMaxedOutPopup();
    // This also uploads and raises `OnBucketValueChanged`, so watchers redraw the emptied bucket
    // before the purchase event goes out.
    SetBucketCoinValue(MinValue());
    SetNotificationTimeStamp(engine::kMinDateTime);
    OnBucketHandlerPurchased->Raise();
}
