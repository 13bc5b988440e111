#pragma once

#include "engine/scene/SceneObject.h"

/// Keeps its object as high as the text on it needs.
class TextSizeFitter : public engine::Component {
public:
    float currentHeight = 0;

    void SetSize();

private:
    void OnStart() override { SetSize(); }
    void Update() override { SetSize(); }
};

/// Keeps its object as wide as the amount on it, counting all digits alike so that a ticking amount does not jitter.
/// A text that turns empty leaves the width as it was.
class TextSizeFitterCoinCounter : public engine::Component {
public:
    float minWidth = 0;
    /// 0 for no limit.
    float maxWidth = 0;
    float widthOfNumber = 25;
    float widthOfComma = 10;
    float currentWidth = 0;

    void SetSize();

private:
    void OnStart() override { SetSize(); }
    void Update() override;
};
