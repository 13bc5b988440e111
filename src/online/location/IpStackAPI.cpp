/*
 * Uses the geolocation service as a clock and converts times with the offset it reports.
 * GetServerTimeAsync asks through GetIpStackInfoAsync, which sends the request with Check and
 * stores the offset in the settings through IpStackUTCConverter. UtcToLocalAsync reads that stored
 * offset, so it needs the network just while none is there.
 */
#include "online/location/IpStackAPI.h"

#include "engine/storage/Settings.h"
#include "platform/OnlineConfig.h"
#include "platform/Services.h"
#include "platform/http/Url.h"
#include "state/SettingKeys.h"
#include "toolkit/DateParser.h"
#include "toolkit/Format.h"

using engine::Settings;
using engine::wholeRun;

namespace IpStack {

void IpStackAPI::Check(const std::string& accessKey, engine::Callback<const platform::HttpResponse&> onDone) {
    // The key is escaped because a character such as "&" in it would otherwise end the parameter
    // early.
    const std::string url = platform::OnlineConfig::Load().geolocationAddress +
                            "check?access_key=" + platform::EscapeUrl(accessKey) + "&output=json";
    platform::Get<platform::HttpClient>().Send(platform::HttpRequest::Get(url), std::move(onDone));
}

void IpStackAPI::GetIpStackInfoAsync(engine::Callback<const IpStackResponse&> onDone) {
    const auto read = [onDone](const platform::HttpResponse& answer) {
        const auto response = answer.Succeeded() ? IpStackResponse::FromJson(answer.body) : IpStackResponse::Error();
        const IpStackTimeZone& zone = response.time_zone;
        // Tests that the values are present, not that they differ from zero, so an offset of 0
        // passes. Past this point a response without IsError holds both, which GetServerTimeAsync
        // relies on.
        if (!zone.gmt_offset || !zone.current_time) return onDone(IpStackResponse::Error());

        // Stored before the answer is passed on, because UtcToLocalAsync reads the offset back
        // from the settings in its callback.
        IpStackUTCConverter::SetUtcOffset(std::chrono::seconds(*zone.gmt_offset));
        onDone(response);
    };
    Check(platform::OnlineConfig::Load().geolocationClientKey, {wholeRun, read});
}

void IpStackAPI::GetServerTimeAsync(bool inLocalTime, OnServerTime onDone) {
    const auto tellTime = [inLocalTime, onDone](const IpStackResponse& response) {
        if (response.IsError) return onDone(ServerTimeResponse::Failiure());
        // The service gives the local time, so UTC is reached by subtracting: 14:30 with an offset
        // of 7200 seconds becomes 12:30.
        const std::chrono::seconds offset(inLocalTime ? 0 : *response.time_zone.gmt_offset);
        onDone(ServerTimeResponse::Success(*response.time_zone.current_time - offset));
    };
    GetIpStackInfoAsync({wholeRun, tellTime});
}

engine::TimeSpan IpStackUTCConverter::UtcOffset() {
    // Zero also stands for a missing or unreadable offset; DidGetFirstServerTime tells whether one
    // was stored.
    return DateParser::TryParseSpan(Settings::GetString(SettingKeys::kUtcOffset)).value_or(engine::TimeSpan::zero());
}

void IpStackUTCConverter::SetUtcOffset(engine::TimeSpan offset) {
    Settings::SetString(SettingKeys::kUtcOffset, Format::Span(offset));
}

bool IpStackUTCConverter::DidGetFirstServerTime() {
    return !Settings::GetString(SettingKeys::kUtcOffset).empty();
}

void IpStackUTCConverter::UtcToLocalAsync(engine::DateTime utcTime, OnServerTime onDone) {
    // Ignores the response and looks at the settings again, so the same code serves both paths; if
    // the request failed, no offset is there and the caller gets a failure. With 3600 seconds
    // stored, 23:30 UTC becomes 00:30 on the next day.
    const auto convert = [utcTime, onDone] {
        onDone(DidGetFirstServerTime() ? ServerTimeResponse::Success(utcTime + UtcOffset())
                                       : ServerTimeResponse::Failiure());
    };
    if (DidGetFirstServerTime()) return convert();
    IpStackAPI::GetServerTimeAsync(true, {wholeRun, convert});
}

}  // namespace IpStack
