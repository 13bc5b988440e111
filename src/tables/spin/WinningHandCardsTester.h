#pragma once

#include "engine/scene/Component.h"

/// A developer's check: logs which cards of one fixed hand `WinningHandCards` marks.
class WinningHandCardsTester : public engine::Component {
private:
    void OnStart() override;
};
