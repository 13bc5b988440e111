#include "toolkit/layout/TextSizeFitter.h"

#include <algorithm>

#include "engine/graphics/Text.h"
#include "toolkit/layout/Resize.h"

namespace {

/// Whether this byte of UTF-8 is the first of its character.
bool BeginsCharacter(char byte) {
    return (byte & 0xc0) != 0x80;
}

}  // namespace

void TextSizeFitter::SetSize() {
    currentHeight = Object().Require<engine::Text>().PreferredHeight();
    Resize(Object(), {Object().Size().x, currentHeight});
}

void TextSizeFitterCoinCounter::SetSize() {
    float width = 0;
    for (const char byte : Object().Require<engine::Text>().text) {
        if (BeginsCharacter(byte)) width += byte == ',' ? widthOfComma : widthOfNumber;
    }
    width = std::max(width, minWidth);
    currentWidth = maxWidth == 0 ? width : std::min(width, maxWidth);
    Resize(Object(), {currentWidth, Object().Size().y});
}

void TextSizeFitterCoinCounter::Update() {
    if (!Object().Require<engine::Text>().text.empty()) SetSize();
}
