#pragma once

#include "engine/input/PointerTarget.h"

/// Reacts to the press itself, where a button waits for the release.
class OnButtonDown : public engine::PointerTarget {
public:
    engine::Callback<> Callback;

private:
    void OnPointerDown() override { Callback(); }
};
