#pragma once

#include "engine/scene/Component.h"
#include "rules/Paytables.h"

/// The machine that a button of the lobby leads to.
class ModuleButton : public engine::Component {
public:
    Paytables::PaytableType paytable{};
    /// The rows of a spin machine, or the hands of a multi-hand one.
    int hands = 0;
};
