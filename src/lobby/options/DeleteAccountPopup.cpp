/*
 * Leads from two questions to a chain of backend calls: first the deletion flag, then one unlink
 * at a time, each started by the answer to the one before. The steps of the chain are static and
 * share `deleting_` and `waiting_`, so they need no living popup. `FinishDeletion` ends a complete
 * chain.
 */
#include "lobby/options/DeleteAccountPopup.h"

#include <utility>

#include "engine/core/Log.h"
#include "online/Backend.h"
#include "online/account/AzureAdapterPlayer.h"
#include "online/account/PlayFabUserData.h"
#include "online/apple/AppleSignInHandler.h"

using engine::wholeRun;
using ZDPlayfab::PlayFabUserData;

namespace {

constexpr const char* kFirstQuestion = "Do you want to delete your account?";
constexpr const char* kSecondQuestion = "Are you sure you want to delete your account?\nIt will be gone permanently.";
constexpr float kSecondsBetweenQuestions = 0.2f;
constexpr float kDebugDeletionSeconds = 2;

using Done = engine::Callback<>;

struct LoginKind {
    void (*unlink)(Done onDone, BackendErrorAction onError);
    /// An account may have several logins of one kind. The backend answers with an error when none is left.
    int mostUnlinks = DeleteAccountPopup::kMostUnlinksOfAKind;
};

constexpr LoginKind kLoginKinds[] = {
    {[](Done onDone, BackendErrorAction onError) { Backend().UnlinkAndroidDeviceID({}, onDone, onError); }},
    {[](Done onDone, BackendErrorAction onError) { Backend().UnlinkIOSDeviceID({}, onDone, onError); }},
    {[](Done onDone, BackendErrorAction onError) { Backend().UnlinkApple(onDone, onError); }},
    {[](Done onDone, BackendErrorAction onError) { Backend().UnlinkFacebookAccount(onDone, onError); }, 1},
};

}  // namespace

void DeleteAccountPopup::Show() {
    iteration_ = 0;
    Ask(kFirstQuestion);
    IsOpen = true;
    Object().SetActive(true);
}

void DeleteAccountPopup::Hide() {
    loader->SetActive(false);
    IsOpen = false;
    Popup::Hide();
}

void DeleteAccountPopup::Ask(const char* question) {
    text->text = question;
    ShowButtons(true);
}

void DeleteAccountPopup::ShowButtons(bool shown) {
    buttonYes->SetActive(shown);
    buttonNo->SetActive(shown);
}

void DeleteAccountPopup::OnYesButtonPressed() {
    PlayClick();
    // The first yes finds 0 and leaves 1, which brings the second question. The next yes finds 1
    // and deletes.
    if (std::exchange(iteration_, 1) == 0) {
        StartRoutine(SwitchQuestion());
    } else {
        DeleteAccount();
    }
}

engine::Routine DeleteAccountPopup::SwitchQuestion() {
    text->text.clear();
    // `iteration_` is already 1, so a quick second press would otherwise delete before the second
    // question is shown.
    ShowButtons(false);
    co_await engine::Seconds(kSecondsBetweenQuestions);
    Ask(kSecondQuestion);
}

void DeleteAccountPopup::DeleteAccount() {
    loader->SetActive(true);
    // Set before the check below, so that a popup that asks during a running deletion is the one
    // closed at its end.
    waiting_ = this;
    if (std::exchange(*deleting_, true)) return;
    AzureAdapterPlayer::SetDeleteAccountFlag([] { Unlink(0, 0); }, &EndDeletion);
}

void DeleteAccountPopup::Unlink(std::size_t kind, int count) {
    if (kind == std::size(kLoginKinds)) return FinishDeletion();
    // `count` is the number of unlinks of this kind that succeeded. Success tries the same kind
    // again, an error goes on to the next. Facebook stops after one: (3, 1) becomes (4, 0), which
    // finishes.
    if (count == kLoginKinds[kind].mostUnlinks) return Unlink(kind + 1, 0);
    kLoginKinds[kind].unlink({wholeRun, [=] { Unlink(kind, count + 1); }}, {wholeRun, [=] { Unlink(kind + 1, 0); }});
}

void DeleteAccountPopup::EndDeletion() {
    deleting_ = false;
    // The popup may have gone with its scene in the meantime.
    if (*waiting_) waiting_->Hide();
}

void DeleteAccountPopup::FinishDeletion() {
    EndDeletion();
    Backend().ForgetAllCredentials();
    PlayFabUserData::SetAccountDeleted(true);
    AppleSignInHandler::RevokeToken();
    // Raised last, because the options popup answers by reading `AccountDeleted` again.
    OnAccountDeleted->Raise();
}

engine::Routine DeleteAccountPopup::DebugDeleteAccount() {
    co_await engine::Seconds(kDebugDeletionSeconds);
    engine::Log::Info("DELETED ACCOUNT");
    PlayFabUserData::SetAccountDeleted(true);
    Hide();
}
