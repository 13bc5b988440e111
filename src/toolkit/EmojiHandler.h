#pragma once

/// Tells whether this phone's notifications can show emojis.
class EmojiHandler {
public:
    /// Android's API level.
    static int GetSDKInt();
    static bool EmojisShowable();
};
