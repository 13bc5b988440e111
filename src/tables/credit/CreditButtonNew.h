#pragma once

#include <array>

#include "engine/graphics/Image.h"
#include "tables/credit/Bet.h"

class SetBetOverlay;

/// One credit value of the lobby's strip.
class BetAmountModule : public engine::Component {
public:
    const Bet* bet = nullptr;
    engine::Image* image = nullptr;
    engine::Event<> OnCreditSelected;

    void Init(const Bet& option);
    void SetAsPassive();
    /// Stores this module's option as the player's credit value.
    void ChooseBet(bool silent);
};

/// The lobby's strip of five credit values: a window on the options, around the last choice made in the picker.
class CreditButtonNew : public engine::Component {
public:
    static constexpr int kModuleCount = 5;

    static inline engine::Static<engine::Ref<CreditButtonNew>> instance;
    /// Raised whenever a module is chosen, also by a refresh.
    static inline engine::Static<engine::Event<>> OnCreditSelected;

    SetBetOverlay* setBetOverlay = nullptr;
    const BetObjectsContainer* betObjectsContainer = nullptr;
    std::array<BetAmountModule*, kModuleCount> betAmountModules{};
    /// Border k frames the last k + 1 modules.
    std::array<engine::SceneObject*, kModuleCount> highrollerBorders{};
    engine::SceneObject* highrollerTooltip = nullptr;

    /// Refills the modules and chooses the stored option, or else the leftmost.
    void RefreshButtons();
    void CreditSelected();

private:
    void OnStart() override;

    bool onlyStart_ = false;
};
