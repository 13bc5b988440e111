/*
 * Holds the analytics settings that sit on ORVConfiguration's object, and the interface for
 * handlers that track events by id, with or without a number. ORVConfiguration requires the
 * component when analytics is on.
 */
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Orvalis::Analytics {

struct AnalyticsProvider {
    enum class ServiceProvider { EngineAnalytics, GameAnalytics, Adjust, Debug };
};

struct GameAnalyticsKeys {
    std::string gameKey;
    std::string secretKey;
};

class AnalyticsConfiguration : public engine::Component {
public:
    AnalyticsProvider::ServiceProvider serviceProvider = AnalyticsProvider::ServiceProvider::EngineAnalytics;
    engine::SceneObject* gameAnalyticsObject = nullptr;
    engine::SceneObject* adjustObject = nullptr;
};

class IAnalyticsHandler {
public:
    // Lets a handler be deleted through a pointer to this interface.
    virtual ~IAnalyticsHandler() = default;

    virtual void Init(const AnalyticsConfiguration& configuration) = 0;
    virtual void TrackEvent(const std::string& eventID) = 0;
    // Beside the int overload this makes a plain double ambiguous: 1.5f and 2 compile, 1.5 does
    // not.
    virtual void TrackEvent(const std::string& eventID, float value) = 0;
    virtual void TrackEvent(const std::string& eventID, int value) = 0;
};

/// Sends nothing: the game's events go through `FirebaseEventCreator`.
class AnalyticsHandlerEngineAnalytics : public IAnalyticsHandler {
public:
    void Init(const AnalyticsConfiguration&) override {}
    void TrackEvent(const std::string&) override {}
    void TrackEvent(const std::string&, float) override {}
    void TrackEvent(const std::string&, int) override {}
};

}  // namespace Orvalis::Analytics
