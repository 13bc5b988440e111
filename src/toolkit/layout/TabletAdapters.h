#pragma once

#include "toolkit/layout/LayoutAdapter.h"

// These would act on a tablet, but the game takes no screen for one.

class IPadPosition : public PositionAdapter {
public:
    static constexpr bool IsIPad = false;

    IPadPosition() { translate = true; }

private:
    bool SuitsScreen() const override { return IsIPad; }
};

class IPadCanvasScaler : public CanvasAdapter {
private:
    bool SuitsScreen() const override { return IPadPosition::IsIPad; }
};

class IPadRectSize : public SizeAdapter {
public:
    IPadRectSize() { translate = true; }

private:
    bool SuitsScreen() const override { return IPadPosition::IsIPad; }
};

class IPadScale : public ScaleAdapter {
private:
    bool SuitsScreen() const override { return IPadPosition::IsIPad; }
};
