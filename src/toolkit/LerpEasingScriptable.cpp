/*
 * Builds the curves from a configuration where each name lists keyframes, which must be in time
 * order as Evaluate expects. A missing entry throws, and the returned list follows the struct's
 * member order.
 */
#include "toolkit/LerpEasingScriptable.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Assets.h"

LerpEasingScriptable LerpEasingScriptable::Load() {
    const nlohmann::json& config = engine::Assets::Config("LerpEasingScriptable");
    const auto read = [&config](const char* name) {
        Curve curve;
        for (const auto& key : config.at(name)) {
            curve.keys.push_back({key.at("time"), key.at("value"), key.at("slope")});
        }
        return curve;
    };
    return {read("EaseIn"), read("EaseOut"), read("EaseInAndOut"), read("EaseOvershoot"), read("Linear")};
}
