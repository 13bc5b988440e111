/*
 * A popup opened through one shared reference, which must be set before `Show`.
 */
#pragma once

#include "lobby/Popup.h"

/// Explains the golden bucket.
class GoldenBucketInfoPopup : public Popup {
public:
    static inline engine::Static<engine::Ref<GoldenBucketInfoPopup>> instance;

    static void Show() { instance->Object().SetActive(true); }
};
