#pragma once

#include "engine/scene/Component.h"
#include "platform/http/Http.h"

/// Looks up the player's country at every start until one is stored, and then has the consent applied. Its object is
/// kept across scene loads.
class UserLocationHandler : public engine::Component {
private:
    void OnStart() override;
    void OnRequestFinished(const platform::HttpResponse& answer);
};
