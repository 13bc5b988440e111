#pragma once

#include "engine/graphics/Text.h"
#include "engine/scene/SceneObject.h"

class SpecialOfferOverlay;
class UILimitedAdButton;

/// The lobby's way back to a running special offer. It makes room for the limited video offer.
class SpecialOfferButton : public engine::Component {
public:
    engine::Text* timer = nullptr;
    SpecialOfferOverlay* offerPopup = nullptr;
    UILimitedAdButton* limitedAdButton = nullptr;
    engine::SceneObject* content = nullptr;

    void Show();
    void Hide() { content->SetActive(false); }
    void ButtonPressed();

private:
    void OnEnable() override;
    void Update() override;
};
