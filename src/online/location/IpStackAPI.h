#pragma once

#include <string>

#include "online/clock/ServerTimeResponse.h"
#include "online/location/GeolocationRecords.h"
#include "platform/http/Http.h"

namespace IpStack {

using OnServerTime = engine::Callback<const ServerTimeResponse&>;

/// The geolocation service as a clock, for when there is no backend session.
class IpStackAPI {
public:
    /// Sends the service's one request. Its address holds the key, and is never to be logged.
    static void Check(const std::string& accessKey, engine::Callback<const platform::HttpResponse&> onDone);

    /// Stores the zone's offset. An answer that lacks it, or the time, is an error.
    static void GetIpStackInfoAsync(engine::Callback<const IpStackResponse&> onDone);
    /// In the player's zone, or else in UTC.
    static void GetServerTimeAsync(bool inLocalTime, OnServerTime onDone);
};

/// Remembers the offset from UTC that the service last reported.
class IpStackUTCConverter {
public:
    static engine::TimeSpan UtcOffset();
    static void SetUtcOffset(engine::TimeSpan offset);
    static bool DidGetFirstServerTime();

    /// Answers at once if an offset is stored, and asks the service otherwise.
    static void UtcToLocalAsync(engine::DateTime utcTime, OnServerTime onDone);
};

}  // namespace IpStack
