#pragma once

#include <array>
#include <string>

#include "engine/graphics/Text.h"

/// The marquee above the cards.
class UIMessage : public engine::Component {
public:
    engine::Text* messageText = nullptr;

    void Init(const std::string& gameName, int maxCredits);
    /// Shows its messages in turn, from the first.
    void Show();
    void Show(std::string text);
    void Hide() { Object().SetActive(false); }

private:
    void OnCreate() override { messageText->text.clear(); }
    void Update() override;
    void ShowNextMessage();

    std::array<std::string, 3> messages_;
    std::size_t messageCounter_ = 0;
    float timeCounter_ = 0;
    bool activateCounter_ = false;
};
