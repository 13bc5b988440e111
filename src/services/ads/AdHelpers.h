#pragma once

#include "engine/scene/SceneObject.h"

namespace Orvalis::Ads {

/// Gives the ad network its user id, and tells it of pauses for the whole run.
class IronSourceHelper : public engine::Component {
private:
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
};

class FBAdsHelper : public engine::Component {
private:
    void OnStart() override { Object().KeepAcrossLoads(); }
};

}  // namespace Orvalis::Ads
