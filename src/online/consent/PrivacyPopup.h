#pragma once

#include "engine/scene/SceneObject.h"

/// Asks a player in the EU for consent. It is opened through `PrivacyHandler::ShowGDPRPopup`.
class PrivacyPopup : public engine::Component {
public:
    engine::SceneObject* laterButton = nullptr;
    engine::SceneObject* dontAllowButton = nullptr;

    void Show(bool fromOptions);
    void Hide();

    void AllowButtonPressed();
    /// Withdraws whatever consent there was, at once.
    void DontAllowButtonPressed();
    /// Counts as a refusal from a player who was never asked, and leaves an earlier answer as it is.
    void CloseButtonPressed();
    void PrivacyPolicyURLButtonPressed();

private:
    void OnEnable() override;
};
