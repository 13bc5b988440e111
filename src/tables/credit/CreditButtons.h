#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

class CreditButtons;

/// One button of the older selector; its object has the `engine::Button`.
class CreditButton : public engine::Component {
public:
    int id = 0;
    engine::SceneObject* activeState = nullptr;
    engine::SceneObject* deactiveState = nullptr;
    CreditButtons* handler = nullptr;

    void ButtonPressed();
    /// The chosen button cannot be pressed.
    void Activate() { SetChosen(true); }
    void Deactivate() { SetChosen(false); }

private:
    void SetChosen(bool chosen);
};

/// The older credit-value selector: eight fixed values, of which it stores only the amount.
class CreditButtons : public engine::Component {
public:
    std::vector<CreditButton*> creditButtons;
    /// Has the lobby show the machine list that suits the new value.
    engine::Callback<> moduleSelection;

    void CreditButtonPressed(int id);
    void UpdateCreditButtons(int chosen);

private:
    void OnStart() override;
};
