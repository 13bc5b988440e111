/*
 * Shows either three messages in rotation or one fixed text. Init fills the messages and must
 * precede the plain Show, which would otherwise rotate through empty strings. Update changes the
 * message every 2 seconds, but only while activateCounter_ is set.
 */
#include "tables/widgets/UIMessage.h"

#include "engine/core/Time.h"
#include "toolkit/StringExtension.h"

namespace {

constexpr float kSecondsPerMessage = 2;

}  // namespace

void UIMessage::Init(const std::string& gameName, int maxCredits) {
    messages_ = {StringExtension::ToUpper(gameName), "PLAY " + std::to_string(maxCredits) + " CREDITS", "GOOD LUCK"};
}

void UIMessage::Show() {
    activateCounter_ = true;
    messageCounter_ = 0;
    ShowNextMessage();
    Object().SetActive(true);
}

void UIMessage::Show(std::string text) {
    // Without this the rotation would soon overwrite the fixed text.
    activateCounter_ = false;
    messageText->text = std::move(text);
    Object().SetActive(true);
}

void UIMessage::Update() {
    if (!activateCounter_) return;
    if (timeCounter_ > 0) {
        timeCounter_ -= engine::Time::DeltaTime();
    } else {
        ShowNextMessage();
    }
}

void UIMessage::ShowNextMessage() {
    timeCounter_ = kSecondsPerMessage;
    messageText->text = messages_[messageCounter_];
    // Wraps from index 2 back to 0.
    messageCounter_ = (messageCounter_ + 1) % messages_.size();
}
