#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "lobby/bucket/BucketHandler.h"
#include "tables/ShowOnly.h"

/// The picture of the bucket, as full as it is.
class GoldenBucket : public engine::Component {
public:
    /// From the lowest fill to the highest.
    std::vector<engine::SceneObject*> coinSprites;

    void Init() { ShowOnly(coinSprites, BucketHandler::BucketCoinIconID()); }
};
