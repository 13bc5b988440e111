/*
 * Answers the game's backend requests out of the local store: the request's path picks a row of
 * kOperations, which names the handler, the credential it needs and its access to the store.
 * Handle runs authentication and the handler inside one store transaction, so the player, the
 * checks and the changes belong to the same state. Handlers return just the data of the answer and
 * refuse bad input by throwing, which undoes their changes; Handle turns either outcome into an
 * envelope. The functions behind ExecuteFunction have a table of their own, with a check on whose
 * account they may touch.
 */
#include "platform/local/backend/LocalBackend.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/backend/Wire.h"
#include "platform/http/Url.h"
#include "platform/local/backend/BackendLogins.h"

namespace platform::local {
namespace {

using Json = nlohmann::json;
using wire::Member;
using enum BackendErrorCode;
using enum BackendStore::Access;

constexpr int kShortestDisplayName = 3;
constexpr int kLongestDisplayName = 25;

/// The members of `data` that the call's "Keys" ask for; all of them when it names none.
Json SelectKeys(const BackendCall& call, const Json& data) {
    const Json& keys = Member(call.body, "Keys");
    if (!keys.is_null() && !(keys.is_array() && std::ranges::all_of(keys, &Json::is_string))) {
        Refuse(InvalidParams, "Keys must be a list of texts");
    }
    // Null counts as empty in this JSON library, so a missing list, a null and [] all ask for
    // everything.
    if (keys.empty()) return data;

    Json selected = Json::object();
    for (const std::string key : keys) {
        // Unknown keys are left out without an error. The check has to come first, because
        // operator[] on a const object must not be given a key that it lacks.
        if (data.contains(key)) selected[key] = data[key];
    }
    return selected;
}

Json GetUserData(const BackendCall& call) {
    Json data = Json::object();
    for (const auto& [key, stored] : call.store.PlayerData(call.player)) {
        data[key] = {{"Value", stored.value}, {"LastUpdated", stored.lastUpdated}};
    }
    // The version is the account's, whichever keys were asked for. It matches the values because
    // both reads happen in the transaction that Handle opened.
    return {{"Data", SelectKeys(call, data)}, {"DataVersion", call.store.GetPlayer(call.player).dataVersion}};
}

Json UpdateUserData(const BackendCall& call) {
    constexpr const char* kRule = "Data must map keys to texts";
    const Json& data = Member(call.body, "Data");
    if (!data.is_object()) Refuse(InvalidParams, kRule);
    UserDataChanges changes;
    for (const auto& [key, value] : data.items()) {
        if (key.empty() || !(value.is_string() || value.is_null())) Refuse(InvalidParams, kRule);
        // A null travels on as nullopt, which keeps it apart from an empty text. The map is
        // complete before the store is touched.
        changes[key] = value.is_null() ? std::nullopt : std::optional(value.get<std::string>());
    }
    return {{"DataVersion", call.store.SetPlayerData(call.player, changes)}};
}

Json GetTitleData(const BackendCall& call) {
    return {{"Data", SelectKeys(call, call.store.TitleData())}};
}

Json GetTime(const BackendCall&) {
    return {{"Time", wire::FormatTime(engine::Clock::UtcNow())}};
}

Json UpdateDisplayName(const BackendCall& call) {
    const std::string name = call.RequiredText("DisplayName");
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
    // points: "Zoé" is four bytes but three characters, and just long enough.
    const auto startsCharacter = [](unsigned char byte) { return (byte & 0xc0) != 0x80; };
    const auto length = std::ranges::count_if(name, startsCharacter);
    if (length < kShortestDisplayName || length > kLongestDisplayName ||
        std::ranges::any_of(name, [](unsigned char c) { return std::iscntrl(c); })) {
        Refuse(InvalidParams, fmt::format("A display name has {} to {} printable characters", kShortestDisplayName,
                                          kLongestDisplayName));
    }
    if (!call.store.SetDisplayName(call.player, name)) Refuse(NameNotAvailable, "Another player has that name");
    return {{"DisplayName", name}};
}

Json RegisterForPush(const BackendCall& call) {
    call.store.SetPushToken(call.player, call.RequiredText("DeviceToken"));
    return Json::object();
}

Json GetPurchaseSegment(const BackendCall& call, const std::string& player) {
    return {{"segment", call.store.GetPlayer(player).segment}};
}

Json SetDeleteAccountFlag(const BackendCall& call, const std::string& player) {
    call.store.FlagForDeletion(player);
    return {{"flagged", true}};
}

/// The proof that the account was the caller's is the device that they bring along. The game asks before it links that
/// device, so the claim may have to wait for the link.
Json DeactivateAbandonedAccount(const BackendCall& call, const std::string& player) {
    // An account cannot depart to itself. Without this line it would name itself as successor, and
    // its own login could then serve as the proof.
    if (player == call.player) return {{"deactivated", false}};
    call.store.ClaimDeparture(player, call.player);
    // False is no refusal here: the call ends normally, so the claim stays stored and can still be
    // confirmed later.
    return {{"deactivated", call.store.ConfirmDeparture(call.player)}};
}

struct CloudFunction {
    std::string_view name;
    Json (*run)(const BackendCall&, const std::string& player);
    // True unless a row says otherwise, so a new function is confined to the caller's account
    // until it opts out.
    bool ownAccountOnly = true;
};

constexpr CloudFunction kCloudFunctions[] = {
    {"GetPurchaseSegment", GetPurchaseSegment},
    {"SetDeleteAccountFlag", SetDeleteAccountFlag},
    {"DeactivateAbandonedAccount", DeactivateAbandonedAccount, false},
};

Json ExecuteFunction(const BackendCall& call) {
    const std::string name = call.RequiredText("FunctionName");
    const CloudFunction* function = std::ranges::find(kCloudFunctions, name, &CloudFunction::name);
    if (function == std::end(kCloudFunctions)) Refuse(FunctionNotFound, "There is no such function");

    // The argument sits one level down, so a second call is built around FunctionParameter just to
    // reuse RequiredText and its refusal. It carries no player; the function itself gets the outer
    // call.
    const std::string player = BackendCall{call.store, Member(call.body, "FunctionParameter")}.RequiredText("playerID");
    if (function->ownAccountOnly && player != call.player) Refuse(NotAuthorized, "That is another player's account");
    return {{"FunctionName", name}, {"FunctionResult", function->run(call, player)}};
}

enum class Credential { None, Ticket, EntityToken };

struct Operation {
    std::string_view name;
    BackendStore::Access access;
    Json (*run)(const BackendCall&);
    // A row that leaves this out requires a session ticket; only the three logins ask for no
    // credential.
    Credential credential = Credential::Ticket;

    std::string Path() const {
        // Client operations have a path each, while an operation with an entity token answers at
        // the one function path. A second such row would share that path, and the search in Handle
        // would stop at the first.
        return credential == Credential::EntityToken ? wire::kFunctionPath : wire::kClientPath + std::string(name);
    }
};

// Binds the login kind at compile time, so that handlers with a second parameter fit the plain
// function pointer in Operation.
template <auto operation, const logins::Kind& kind>
Json With(const BackendCall& call) {
    return operation(call, kind);
}

// ExecuteFunction asks for Write although GetPurchaseSegment only reads, because the access is
// chosen before the function's name is looked at.
constexpr Operation kOperations[] = {
    {"LoginWithAndroidDeviceID", Write, With<logins::Login, logins::kAndroid>, Credential::None},
    {"LoginWithFacebook", Write, With<logins::Login, logins::kFacebook>, Credential::None},
    {"LoginWithApple", Write, With<logins::Login, logins::kApple>, Credential::None},
    {"LinkAndroidDeviceID", Write, With<logins::Link, logins::kAndroid>},
    {"LinkIOSDeviceID", Write, With<logins::Link, logins::kIOS>},
    {"LinkFacebookAccount", Write, With<logins::Link, logins::kFacebook>},
    {"LinkApple", Write, With<logins::Link, logins::kApple>},
    {"UnlinkAndroidDeviceID", Write, With<logins::Unlink, logins::kAndroid>},
    {"UnlinkIOSDeviceID", Write, With<logins::Unlink, logins::kIOS>},
    {"UnlinkFacebookAccount", Write, With<logins::Unlink, logins::kFacebook>},
    {"UnlinkApple", Write, With<logins::Unlink, logins::kApple>},
    {"GetAccountInfo", Read, logins::GetAccountInfo},
    {"GetFriendsList", Read, logins::GetFriendsList},
    {"GetUserData", Read, GetUserData},
    {"UpdateUserData", Write, UpdateUserData},
    {"GetTitleData", Read, GetTitleData},
    {"GetTime", Read, GetTime},
    {"UpdateUserTitleDisplayName", Write, UpdateDisplayName},
    {"AndroidDevicePushNotificationRegistration", Write, RegisterForPush},
    {wire::kFunctionOperation, Write, ExecuteFunction, Credential::EntityToken},
};

// Returns the id of the player to whom the credential belongs. For a login it is empty, so login
// handlers cannot rely on the call's player.
std::string Authenticate(const BackendStore& store, const HttpRequest& request, Credential credential) {
    if (credential == Credential::None) return {};
    const bool isTicket = credential == Credential::Ticket;
    const char* header = isTicket ? wire::kTicketHeader : wire::kEntityTokenHeader;
    const std::string secret = FieldValue(request.headers, header);
    if (secret.empty()) Refuse(NotAuthenticated, fmt::format("This call needs the header {}", header));
    const auto player = isTicket ? store.PlayerOfTicket(secret) : store.PlayerOfEntityToken(secret);
    // An unknown credential gets another code than a missing one: Handle answers the missing one
    // with 401 and this one with 400.
    if (!player) Refuse(InvalidSessionTicket, "The session is not known");
    return *player;
}

const char* StatusName(int status) {
    constexpr std::pair<int, const char*> kNames[] = {
        {kHttpOk, "OK"},
        {kHttpUnauthorized, "Unauthorized"},
        {kHttpNotFound, "NotFound"},
        {kHttpServiceUnavailable, "ServiceUnavailable"},
    };
    for (const auto& [code, name] : kNames) {
        if (code == status) return name;
    }
    // kHttpBadRequest has no row and gets its name here, as would a status that is not listed.
    return "BadRequest";
}

HttpResponse Envelope(int status, Json contents) {
    // Both are set last, so the contents cannot bring a code or status that differs from the HTTP
    // one.
    contents["code"] = status;
    contents["status"] = StatusName(status);
    return {status, wire::Write(contents)};
}

}  // namespace

// Refuses an empty text as well, so handlers can use the result without checking it.
std::string BackendCall::RequiredText(std::string_view name) const {
    std::string text = wire::Text(body, name);
    if (text.empty()) Refuse(InvalidParams, fmt::format("{} must be a text", name));
    return text;
}

HttpResponse LocalBackend::Handle(const HttpRequest& request) {
    const std::string path = Url::Parse(request.url).value_or(Url{}).path;
    const Operation* operation = std::ranges::find(kOperations, path, &Operation::Path);
    if (operation == std::end(kOperations) || request.method != HttpRequest::Method::Post) {
        return ErrorEnvelope(kHttpNotFound, {InvalidParams, "There is no such operation"});
    }

    try {
        const Json body = wire::Parse(request.body);
        Json data;
        // The OK envelope is built only after this returns. If keeping the changes fails with an
        // exception, the caller is told so and never sees the data.
        store_.Atomically(operation->access, [&] {
            const BackendCall call{store_, body, Authenticate(store_, request, operation->credential)};
            // Comes after authentication: a call with [] as its body and no ticket is refused for
            // the ticket.
            if (!body.is_object()) Refuse(InvalidParams, "The request must be a JSON object");
            data = operation->run(call);
        });
        return Envelope(kHttpOk, {{"data", std::move(data)}});
    } catch (const BackendError& error) {
        return ErrorEnvelope(error.Error == NotAuthenticated ? kHttpUnauthorized : kHttpBadRequest, error);
    } catch (const std::exception& exception) {
        // The database is locked, full or damaged.
        return ErrorEnvelope(kHttpServiceUnavailable, {ServiceUnavailable, exception.what()});
    }
}

HttpResponse LocalBackend::ErrorEnvelope(int status, const BackendError& error) {
    return Envelope(status, {
                                {"error", error.CodeName()},
                                {"errorCode", static_cast<int>(error.Error)},
                                {"errorMessage", error.ErrorMessage},
                            });
}

}  // namespace platform::local
