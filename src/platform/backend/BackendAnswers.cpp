/*
 * Turns a raw HTTP response into a typed result or a BackendError. ReadAnswer picks a Read
 * overload by its Result type; DataOf first sorts out connection failures, refusals and bad
 * statuses, then hands over the data object for that overload to read. A reader throws
 * BackendError when a field it depends on is unsound, and ReadAnswer catches it and passes its
 * texts through Redact. Fields read with Text alone may be missing and come out empty, while those
 * checked by Require or Identifier may not.
 */
#include "platform/backend/BackendAnswers.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/backend/Wire.h"

namespace platform {
namespace {

using Json = nlohmann::json;
using wire::Member;
using wire::Text;

// Redact stops taking words once this length is reached, so a last word of 31 characters can still
// carry the text to 431.
constexpr std::size_t kMaxErrorLength = 400;
constexpr std::size_t kLongestPlainWord = 31;
constexpr const char* kHidden = "[hidden]";

/// A server can quote the request in its error, and errors are logged.
std::string Redact(std::string text, const std::vector<std::string>& secrets) {
    text.resize(std::min(text.size(), 8 * kMaxErrorLength));
    // Line breaks become blanks too, so a quoted text cannot start a line of its own in the log.
    std::ranges::replace_if(
        text, [](unsigned char c) { return std::iscntrl(c); }, ' ');

    std::string safe;
    std::istringstream words(text);
    for (std::string word; safe.size() < kMaxErrorLength && words >> word;) {
        // An empty part would be found in every word. Without this check a secret that is not set,
        // such as the ticket before the first login, would hide the whole text.
        const auto isIn = [&word](const std::string& part) { return !part.empty() && word.find(part) != word.npos; };
        const bool hide = word.size() > kLongestPlainWord || isIn("@") || std::ranges::any_of(secrets, isIn);
        if (!safe.empty()) safe += ' ';
        safe += hide ? kHidden : word;
    }
    return safe;
}

// Ends the reading by exception, which ReadAnswer turns into the returned error. The message names
// the field but does not quote its value.
void Require(bool isSound, std::string_view field) {
    if (isSound) return;
    throw BackendError{BackendErrorCode::MalformedAnswer, "The answer has no sound " + std::string(field)};
}

/// An id or a credential. These end up in headers, settings and the log, so no blank or line break may be in them.
std::string Identifier(const Json& object, std::string_view name) {
    std::string text = Text(object, name);
    Require(!text.empty() && std::ranges::all_of(text, [](unsigned char c) { return std::isgraph(c); }), name);
    return text;
}

// The parser stores whole numbers from zero up as unsigned, so -1 and 3.0 are refused by type. The
// range is checked in 64 bits before narrowing: 4294967295 passes, while 4294967296 would
// otherwise wrap to 0.
std::uint32_t DataVersion(const Json& data) {
    const Json& version = Member(data, "DataVersion");
    Require(version.is_number_unsigned() && version.get<std::uint64_t>() <= std::numeric_limits<std::uint32_t>::max(),
            "DataVersion");
    return version.get<std::uint32_t>();
}

// A missing or null member means that there is no linked identity, which is not an error.
std::optional<FacebookIdentity> FacebookInfo(const Json& person) {
    const Json& info = Member(person, "FacebookInfo");
    if (!info.is_object()) return std::nullopt;
    return FacebookIdentity{Text(info, "FacebookId"), Text(info, "FullName")};
}

// Lenient, because a login may come without account info: the id is then empty. A caller that
// needs the account must check for the object first, as the AccountInfoResult reader does.
Account AccountInfo(const Json& data) {
    const Json& account = Member(data, "AccountInfo");
    return {Text(account, "PlayFabId"), FacebookInfo(account)};
}

void Read(const Json&, EmptyAnswer&) {}

void Read(const Json& data, LoginAnswer& answer) {
    // The outer EntityToken is an object that holds the token under the same name, next to the
    // entity it belongs to.
    const Json& entityLogin = Member(data, "EntityToken");
    answer.ticket = Identifier(data, "SessionTicket");
    answer.entityToken = Identifier(entityLogin, "EntityToken");
    answer.result.PlayFabId = Identifier(data, "PlayFabId");
    answer.result.NewlyCreated = Member(data, "NewlyCreated") == true;
    // A missing or malformed time leaves the field unset and does not fail the login.
    answer.result.LastLoginTime = wire::ParseTime(Text(data, "LastLoginTime"));
    answer.result.EntityToken.Entity.Id = Identifier(Member(entityLogin, "Entity"), "Id");
    answer.result.InfoResultPayload.AccountInfo = AccountInfo(Member(data, "InfoResultPayload"));
}

void Read(const Json& data, AccountInfoResult& result) {
    Require(Member(data, "AccountInfo").is_object(), "AccountInfo");
    result.AccountInfo = AccountInfo(data);
}

void Read(const Json& data, UserDataResult& result) {
    result.DataVersion = DataVersion(data);
    // Data that went missing must not pass for an account without a save: the game would upload over it.
    const Json& records = Member(data, "Data");
    // Null or missing data is accepted only at version 0. At version 5, for example, it is an
    // error, while an empty object is fine at any version.
    Require(records.is_object() || (records.is_null() && result.DataVersion == 0), "Data");
    for (const auto& [key, record] : records.items()) {
        const Json& value = Member(record, "Value");
        Require(record.is_object() && (value.is_string() || value.is_null()), "Value");
        result.Data[key].Value = Text(record, "Value");
    }
}

void Read(const Json& data, UpdateUserDataResult& result) {
    result.DataVersion = DataVersion(data);
}

void Read(const Json& data, TitleDataResult& result) {
    const Json& values = Member(data, "Data");
    Require(values.is_object(), "Data");
    for (const auto& [key, value] : values.items()) {
        // Values that are not texts are skipped, so their keys are absent from the result.
        if (value.is_string()) result.Data[key] = value.get<std::string>();
    }
}

void Read(const Json& data, TimeResult& result) {
    const auto time = wire::ParseTime(Text(data, "Time"));
    Require(time.has_value(), "Time");
    result.Time = *time;
}

void Read(const Json& data, FriendsResult& result) {
    const Json& friends = Member(data, "Friends");
    Require(friends.is_array(), "Friends");
    for (const Json& person : friends) {
        const Json& profile = Member(person, "Profile");
        // One friend without a sound id fails the whole list. A missing profile just gives empty
        // texts, since Text accepts a null object.
        result.Friends.push_back({
            .FriendPlayFabId = Identifier(person, "FriendPlayFabId"),
            .TitleDisplayName = Text(person, "TitleDisplayName"),
            .FacebookInfo = FacebookInfo(person),
            .Profile = {Text(profile, "DisplayName"), Text(profile, "AvatarUrl")},
        });
    }
}

void Read(const Json& data, DisplayNameResult& result) {
    result.DisplayName = Text(data, "DisplayName");
    Require(!result.DisplayName.empty(), "DisplayName");
}

void Read(const Json& data, ExecuteFunctionResult& result) {
    // The call itself can succeed while the function fails, so this error sits inside the data and
    // must be looked for before the result.
    if (const Json& error = Member(data, "Error"); !error.is_null()) {
        throw BackendError{BackendErrorCode::FunctionFailed, Text(error, "Error") + ": " + Text(error, "Message")};
    }
    const Json& value = Member(data, "FunctionResult");
    // The text 5 and the number 5 both come out as 5, so the caller cannot tell them apart.
    if (!value.is_null()) result.FunctionResult = value.is_string() ? value.get<std::string>() : wire::Write(value);
}

BackendError Refusal(const Json& envelope) {
    BackendError error{.ErrorMessage = Text(envelope, "errorMessage")};
    const Json& code = Member(envelope, "errorCode");
    // A code that is missing or does not fit an int stays Unknown. One without an enumerator is
    // kept as its number, which CodeName can print.
    if (code.is_number_unsigned() && code.get<std::uint64_t>() <= std::numeric_limits<int>::max()) {
        error.Error = static_cast<BackendErrorCode>(code.get<int>());
    }
    // Each name holds a list of texts: Name with "too short" adds "Name: too short ". Missing
    // details are null, over which both loops run zero times.
    for (const auto& [name, texts] : Member(envelope, "errorDetails").items()) {
        for (const Json& text : texts) {
            if (text.is_string()) error.details += name + ": " + text.get<std::string>() + ' ';
        }
    }
    return error;
}

/// Throws the error that came in place of the data.
Json DataOf(const HttpResponse& response) {
    // The order matters. Without a status there is no body to read, and a refusal is looked for
    // before the status is judged, because its own code tells more than ServiceUnavailable would.
    // A body that is not JSON parses to null and, on a successful status, fails the check for
    // data.
    if (response.status == 0) throw BackendError{BackendErrorCode::ConnectionError, response.ErrorText()};
    Json envelope = wire::Parse(response.body);
    if (envelope.contains("errorCode")) throw Refusal(envelope);
    if (!response.Succeeded()) throw BackendError{BackendErrorCode::ServiceUnavailable, response.ErrorText()};
    Require(Member(envelope, "data").is_object(), "data");
    return std::move(envelope["data"]);
}

}  // namespace

template <class Result>
std::variant<Result, BackendError> ReadAnswer(const HttpResponse& response, const std::vector<std::string>& secrets) {
    try {
        Result result;
        // A reader that throws leaves a half-filled result, which is dropped here. Other exception
        // types are not caught.
        Read(DataOf(response), result);
        return result;
    } catch (const BackendError& error) {
        return BackendError{
            .Error = error.Error,
            .ErrorMessage = Redact(error.ErrorMessage, secrets),
            .details = Redact(error.details, secrets),
        };
    }
}

// The body of ReadAnswer is in a source file, so a new Result needs both a Read overload and an
// instantiation below, or its callers will not link.
template <class Result>
using Reader = std::variant<Result, BackendError>(const HttpResponse&, const std::vector<std::string>&);

template Reader<EmptyAnswer> ReadAnswer<EmptyAnswer>;
template Reader<LoginAnswer> ReadAnswer<LoginAnswer>;
template Reader<AccountInfoResult> ReadAnswer<AccountInfoResult>;
template Reader<UserDataResult> ReadAnswer<UserDataResult>;
template Reader<UpdateUserDataResult> ReadAnswer<UpdateUserDataResult>;
template Reader<TitleDataResult> ReadAnswer<TitleDataResult>;
template Reader<TimeResult> ReadAnswer<TimeResult>;
template Reader<FriendsResult> ReadAnswer<FriendsResult>;
template Reader<DisplayNameResult> ReadAnswer<DisplayNameResult>;
template Reader<ExecuteFunctionResult> ReadAnswer<ExecuteFunctionResult>;

}  // namespace platform
