#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/Text.h"
#include "lobby/Popup.h"

class GotCoinsPopup;

/// Presents a gift from the backend, in game dollars. The only way out is to claim it.
class CoinGiftPopup : public Popup {
public:
    static inline engine::Static<engine::Event<>> OnClosed;

    engine::Text* coinsText = nullptr;
    /// Indexed by `CoinIconIdSelector`.
    std::vector<engine::SceneObject*> coinIcons;
    GotCoinsPopup* gotCoinsPopup = nullptr;

    /// Takes the gift off the backend. While another one is showing it does nothing, and the gift stays there.
    void Show(std::int64_t coins);
    /// Presents what was taken earlier and never claimed.
    void ShowUnclaimed();

    void OnClaimButtonPressed();

private:
    void BackKeyPressed() override { OnClaimButtonPressed(); }
};
