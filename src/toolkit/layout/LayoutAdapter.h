#pragma once

#include "engine/scene/SceneObject.h"

/// Changes its object once, when it is created, if the screen is of the shape that it is meant for.
class LayoutAdapter : public engine::Component {
private:
    virtual bool SuitsScreen() const = 0;
    virtual void Adapt() = 0;

    void OnCreate() final;
};

class ScaleAdapter : public LayoutAdapter {
public:
    float scaleX = 1;
    float scaleY = 1;

private:
    void Adapt() final;
};

class CanvasAdapter : public LayoutAdapter {
public:
    float matchWidthOrHeight = 0;

private:
    void Adapt() final;
};

class PositionAdapter : public LayoutAdapter {
public:
    float posX = 0;
    float posY = 0;
    /// Adds to the position instead of replacing it.
    bool translate = false;

private:
    void Adapt() final;
};

class SizeAdapter : public LayoutAdapter {
public:
    float sizeX = 0;
    float sizeY = 0;
    /// Adds to the size instead of replacing it.
    bool translate = false;

private:
    void Adapt() final;
};
