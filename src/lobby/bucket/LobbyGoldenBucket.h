#pragma once

#include "engine/graphics/Text.h"
#include "engine/scene/SceneObject.h"

class GoldenBucket;

/// The bucket in the lobby's button bar.
class LobbyGoldenBucket : public engine::Component {
public:
    /// Shown while the bucket is full.
    engine::SceneObject* goldenBucketButtonText = nullptr;
    engine::Text* goldenBucketValueText = nullptr;
    GoldenBucket* bucket = nullptr;

    void Init();
    void OnBucketPressed();

private:
    void OnEnable() override;
};
