#pragma once

#include <cstddef>

#include "engine/graphics/Text.h"
#include "lobby/Popup.h"

/// Asks twice, then has the backend flag the account for deletion and unlinks its logins. A deletion that has begun
/// goes on to its end, whatever becomes of the popup or its scene; from then on the game is offline.
class DeleteAccountPopup : public Popup {
public:
    static inline engine::Static<engine::Event<>> OnAccountDeleted;
    static inline engine::Static<bool> IsOpen;
    /// A backend that never runs out of logins of one kind must not keep the deletion going for ever.
    static constexpr int kMostUnlinksOfAKind = 32;

    engine::SceneObject* loader = nullptr;
    engine::Text* text = nullptr;
    engine::SceneObject* buttonYes = nullptr;
    engine::SceneObject* buttonNo = nullptr;

    void Show();
    void Hide() override;

    void OnYesButtonPressed();
    void OnNoButtonPressed() { CloseButtonPressed(); }

    /// Marks the account as deleted on this device alone.
    engine::Routine DebugDeleteAccount();

private:
    void Ask(const char* question);
    void ShowButtons(bool shown);
    engine::Routine SwitchQuestion();
    void DeleteAccount();

    static void Unlink(std::size_t kind, int count);
    static void EndDeletion();
    static void FinishDeletion();

    static inline engine::Static<bool> deleting_;
    /// The popup that last asked for the deletion.
    static inline engine::Static<engine::Ref<DeleteAccountPopup>> waiting_;

    int iteration_ = 0;
};
