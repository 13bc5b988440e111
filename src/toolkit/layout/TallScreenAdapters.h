#pragma once

#include "toolkit/layout/LayoutAdapter.h"

// These act on long phone screens.

class IPhoneXResize : public ScaleAdapter {
public:
    /// Makes every screen count as large.
    static inline engine::Static<bool> simulateIPhoneX;
    static inline engine::Static<bool> simulateLargeAndroidScreen;

    /// Whether the screen's longer side is at least twice its shorter one.
    static bool IsLargeScreen();

private:
    bool SuitsScreen() const override { return IsLargeScreen(); }
};

class IPhoneXCanvas : public CanvasAdapter {
private:
    bool SuitsScreen() const override { return IPhoneXResize::IsLargeScreen(); }
};

class IPhoneXPosition : public PositionAdapter {
public:
    bool activeOnAndroid = true;

private:
    bool SuitsScreen() const override { return IPhoneXResize::IsLargeScreen(); }
};

class IPhoneXRectSize : public SizeAdapter {
public:
    /// An object that stretches with its parent is left alone.
    bool stretched = false;

private:
    bool SuitsScreen() const override { return !stretched && IPhoneXResize::IsLargeScreen(); }
};
