#pragma once

#include "engine/graphics/Text.h"
#include "lobby/Popup.h"
#include "services/purchase/GlobalShopHandler.h"
#include "state/ChipsTypes.h"

/// Announces coins, wherever they came from, and has the screen behind it show the new balance.
class GotCoinsPopup : public Popup, public ICoinsPopup {
public:
    /// Raised by every `Hide`, also of a popup that was not showing.
    static inline engine::Static<engine::Event<>> OnClosed;

    engine::Text* coinText = nullptr;

    /// Adds the coins to the balance, and announces them.
    void Grant(double coins, ChipsEarnedType source);
    /// Announces coins that the balance already holds.
    void Show(double coins) override;
    void Hide() override;

    void CollectButtonPressed() { CloseButtonPressed(); }
};
