#pragma once

#include "lobby/bucket/GoldenBucketInfoPopup.h"
#include "lobby/bucket/GoldenBucketMaxedOutPopup.h"

/// Makes its scene's two bucket popups the ones that their static `Show` opens.
class InstanceHandler : public engine::Component {
public:
    GoldenBucketMaxedOutPopup* goldenBucketMaxedOutPopup = nullptr;
    GoldenBucketInfoPopup* goldenBucketInfoPopup = nullptr;

private:
    void OnCreate() override {
        GoldenBucketMaxedOutPopup::instance = goldenBucketMaxedOutPopup;
        GoldenBucketInfoPopup::instance = goldenBucketInfoPopup;
    }
};
