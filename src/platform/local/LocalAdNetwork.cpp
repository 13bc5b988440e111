/*
 * Plays the part of an ad network with sheets in place of ads. Show methods present a Sheet, and
 * its choice decides which events follow; events about ads go out through Answer, not from inside
 * the call. Availability is polled and raised when it changes. Offerwall credits are two running
 * totals, earned and reported, and ReportCredits pays out the difference.
 */
#include "platform/local/LocalAdNetwork.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "platform/Device.h"
#include "platform/Services.h"
#include "platform/SheetPresenter.h"
#include "platform/local/DeviceDatabase.h"

namespace platform::local {
namespace {

using engine::Settings;

constexpr const char* kNotice = "Test ad: nothing is advertised";
constexpr const char* kSecondTask = "SheetSecondTask";
constexpr const char* kCreditsEarned = "offerwall.earned";
constexpr const char* kCreditsReported = "offerwall.reported";
constexpr float kLateRewardSeconds = 0.5f;

const AdError kNoAnswer{1, "The ad network cannot be reached"};
const AdError kNoAd{2, "There is no ad to show"};

// Text that was never stored is empty and counts as 0, so the totals need no initial value.
std::int64_t ToCount(const std::string& text) {
    return std::strtoll(text.c_str(), nullptr, 10);
}

}  // namespace

// The first poll that finds a key and a connection raises the availability events; until then
// nothing is raised, since the remembered state starts as false.
LocalAdNetwork::LocalAdNetwork(DeviceDatabase& database) : database_(database) {
    engine::Dispatcher::OnPoll->AddListener(this, &LocalAdNetwork::ReportAvailability);
}

void LocalAdNetwork::init(const std::string& key, const std::vector<AdUnit>&) {
    appKey = key;
}

void LocalAdNetwork::validateIntegration() {
    if (appKey.empty()) engine::Log::Warning("The ad network has no app key, and will have no ads");
}

void LocalAdNetwork::loadInterstitial() {
    // Whether to fail is settled when the call is made, not when the answer runs. Success raises
    // no event; it shows in isInterstitialReady.
    Answer([this, fails = Fails()] {
        if (fails) return onInterstitialLoadFailed.Raise(kNoAnswer);
        interstitialLoaded_ = true;
    });
}

void LocalAdNetwork::showInterstitial() {
    // Readiness has to be read before the flag is cleared. An attempt uses up the loaded ad even
    // when it fails, so another load is needed before the next show.
    const bool fails = Fails() || !isInterstitialReady();
    interstitialLoaded_ = false;
    if (fails) return Answer([this] { onInterstitialShowFailed.Raise(kNoAd); });

    const Sheet sheet{
        .notice = kNotice,
        .title = "Advertisement",
        .message = "A full-screen ad would be shown here.",
        .choices = {{Sheet::kConfirm, "Learn more"}, {Sheet::kCancel, "Close"}},
    };
    const auto onChoice = [this](const std::string& choice) {
        // The choice is compared at once, because the reference may not last until the answer
        // runs. A click is raised before the close.
        Answer([this, clicked = choice == Sheet::kConfirm] {
            if (clicked) onInterstitialClicked.Raise();
            onInterstitialClosed.Raise();
        });
    };
    Get<SheetPresenter>().Show(sheet, {this, onChoice});
    Answer([this] { onInterstitialShowSucceeded.Raise(); });
}

void LocalAdNetwork::showRewardedVideo() {
    if (Fails() || !IsAvailable()) return Answer([this] { onRewardedVideoShowFailed.Raise(kNoAd); });

    const Sheet sheet{
        .notice = kNotice,
        .title = "Video",
        .message = "Watch to the end to earn your reward.",
        .choices = {{Sheet::kConfirm, "Collect reward"}, {Sheet::kCancel, "Skip"}},
        .playSeconds = kVideoSeconds,
    };
    Get<SheetPresenter>().Show(sheet,
                               {this, [this](const std::string& choice) { EndVideo(choice == Sheet::kConfirm); }});
    Answer([this] {
        onRewardedVideoOpened.Raise();
        onRewardedVideoStarted.Raise();
    });
}

// A watched video raises ended, rewarded, closed; with rewardAfterClose it raises ended, closed,
// and the reward half a second later. A skipped one raises only closed. A listener must therefore
// not take the close as proof that no reward will come.
void LocalAdNetwork::EndVideo(bool watched) {
    const auto reward = [this] { onRewardedVideoRewarded.Raise("DefaultRewardedVideo"); };
    Answer([=, this] {
        if (watched) onRewardedVideoEnded.Raise();
        if (watched && !rewardAfterClose) reward();
        onRewardedVideoClosed.Raise();
        if (watched && rewardAfterClose) Answer(reward, kLateRewardSeconds);
    });
}

void LocalAdNetwork::showOfferwall(const std::string&) {
    if (Fails() || !IsAvailable()) return Answer([this] { onOfferwallShowFailed.Raise(kNoAd); });

    const Sheet sheet{
        .notice = "Test offerwall: every task is done at once",
        .title = "Earn coins",
        .message = fmt::format("A survey earns {} coins, and trying a game {}.", kFirstTaskCredits, kSecondTaskCredits),
        .choices = {{Sheet::kConfirm, "Take a survey"}, {kSecondTask, "Try a game"}, {Sheet::kCancel, "Close"}},
    };
    const auto onChoice = [this](const std::string& choice) {
        // Credits are stored before the close is answered, so a listener that asks for them on
        // closing finds them. The second task pays 500 and the first 120; closing pays nothing.
        if (choice != Sheet::kCancel) EarnCredits(choice == kSecondTask ? kSecondTaskCredits : kFirstTaskCredits);
        Answer([this] { onOfferwallClosed.Raise(); });
    };
    Get<SheetPresenter>().Show(sheet, {this, onChoice});
    Answer([this] { onOfferwallOpened.Raise(); });
}

void LocalAdNetwork::getOfferwallCredits() {
    Answer([this, fails = Fails()] {
        if (fails) return onGetOfferwallCreditsFailed.Raise(kNoAnswer);
        // Whoever asked may have gone with their scene, and credits that nobody hears of have not been reported.
        if (onOfferwallAdCredited.HasListeners()) ReportCredits();
    });
}

// With 620 earned and 120 reported, the report says 500 credits of 620 in total. If nothing is
// new, it is still raised with 0 credits, so the asker gets an answer.
void LocalAdNetwork::ReportCredits() {
    const std::int64_t total = StoredCount(kCreditsEarned);
    // The mark can be in either place: one left in the settings is newer than the one in the
    // database if the last steps below were not reached. Totals grow, so the larger is the later.
    const std::int64_t reported =
        std::max(StoredCount(kCreditsReported), ToCount(Settings::GetString(kCreditsReported)));
    const CreditReport report{{"credits", std::to_string(total - reported)}, {"totalCredits", std::to_string(total)}};
    if (total == reported) return onOfferwallAdCredited.Raise(report);

    // The mark first goes among the game's settings, to reach the disk together with the coins or not at all.
    // It cannot stay there, because a re-install would lose it.
    Settings::SetString(kCreditsReported, std::to_string(total));
    onOfferwallAdCredited.Raise(report);
    // If the commit fails, the mark stays in the settings, where the next report still finds it.
    if (!Settings::CommitDurably()) return;
    database_.Set(kCreditsReported, std::to_string(total));
    // Deleted last: removing it before the database has its copy could get the same credits
    // reported twice. A leftover mark does no harm, as the larger one wins.
    Settings::DeleteKey(kCreditsReported);
}

// Adds to a lifetime total that is never reduced; paying out moves only the reported mark.
void LocalAdNetwork::EarnCredits(int credits) {
    database_.Set(kCreditsEarned, std::to_string(StoredCount(kCreditsEarned) + credits));
}

bool LocalAdNetwork::IsAvailable() const {
    return !appKey.empty() && Get<Device>().IsInternetReachable();
}

void LocalAdNetwork::ReportAvailability() {
    if (IsAvailable() == wasAvailable_) return;
    // Updated before raising, so one change gives one pair of events and later polls stay quiet
    // until the next change.
    wasAvailable_ = !wasAvailable_;
    onRewardedVideoAvailabilityChanged.Raise(wasAvailable_);
    onOfferwallAvailabilityChanged.Raise(wasAvailable_);
}

std::int64_t LocalAdNetwork::StoredCount(const char* key) const {
    return ToCount(database_.Get(key));
}

}  // namespace platform::local
