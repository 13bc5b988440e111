/*
 * Carries a gift through two device settings: the unclaimed sum, and the amount whose key is still
 * to be deleted. `Look` filters what it reads by the second, `Take` writes both and starts the
 * deletion, and `Claim` empties the first.
 */
#include "lobby/liveops/OwedGift.h"

#include <algorithm>
#include <utility>

#include "engine/storage/Settings.h"
#include "state/SettingKeys.h"
#include "toolkit/Format.h"
#include "toolkit/StringExtension.h"

using engine::Settings;

void OwedGift::Look(GrabPlayfabEvent::OnResult onResult, BackendErrorAction onError) {
    const auto onRead = [onResult, onError, askedIn = *epoch_](const std::string& text) {
        // A take or a finished deletion since the request makes this text stale, so the key is
        // read again.
        if (askedIn != *epoch_) return Look(onResult, onError);

        const auto undeleted = StringExtension::TryInt64(Settings::GetString(SettingKeys::kUndeletedGift));
        // With 5000 noted, a 5000 is the gift already taken, so its deletion is tried again; a
        // 7000 is a new one. Checking `undeleted` first keeps two unreadable texts from counting
        // as equal.
        if (undeleted && undeleted == StringExtension::TryInt64(text)) {
            DeleteKey();
            return onResult({});
        }
        Settings::DeleteKey(SettingKeys::kUndeletedGift);
        onResult(text);
    };
    GrabPlayfabEvent::GrabEventFreeCoins({engine::wholeRun, onRead}, onError);
}

void OwedGift::Take(std::int64_t coins) {
    ++*epoch_;
    // The end of an earlier gift's deletion says nothing about this one.
    deletion_->Disown();
    deleting_ = false;
    Settings::SetString(SettingKeys::kUnclaimedGift, Format::General(Unclaimed() + static_cast<double>(coins)));
    Settings::SetString(SettingKeys::kUndeletedGift, std::to_string(coins));
    // The key may go only once the notes are stored durably. Otherwise it stays, and a later
    // `Look` can retry.
    if (Settings::CommitDurably()) DeleteKey();
}

void OwedGift::DeleteKey() {
    // `exchange` returns the previous state, so a second call during a deletion sends nothing.
    if (std::exchange(*deleting_, true)) return;
    const auto onDeleted = [] {
        deleting_ = false;
        ++*epoch_;
        Settings::DeleteKey(SettingKeys::kUndeletedGift);
    };
    GrabPlayfabEvent::DeleteGrabEventFreeCoins({*deletion_, onDeleted}, {*deletion_, [] { deleting_ = false; }});
}

double OwedGift::Unclaimed() {
    return std::max(0.0, StringExtension::TryDouble(Settings::GetString(SettingKeys::kUnclaimedGift)).value_or(0));
}

double OwedGift::Claim() {
    const double coins = Unclaimed();
    Settings::DeleteKey(SettingKeys::kUnclaimedGift);
    return coins;
}
