/*
 * Compares the device's API level with a fixed limit, so level 22 gives false and 23 true.
 */
#include "toolkit/EmojiHandler.h"

#include "platform/Device.h"
#include "platform/Services.h"

namespace {

constexpr int kLastLevelWithoutEmojis = 22;

}  // namespace

int EmojiHandler::GetSDKInt() {
    return platform::Get<platform::Device>().ApiLevel();
}

bool EmojiHandler::EmojisShowable() {
    return GetSDKInt() > kLastLevelWithoutEmojis;
}
