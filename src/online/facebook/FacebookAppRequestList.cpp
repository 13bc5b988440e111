/*
 * Converts between the JSON text of the Graph answer and FacebookAppRequestList, with a reader and
 * a writer for the nested objects whose key names must agree if a list is to survive the round
 * trip.
 */
#include "online/facebook/FacebookAppRequestList.h"

#include "online/JsonMembers.h"

namespace ZDPlayfab {
namespace {

using namespace json_members;

FBUser ReadUser(const Json& user) {
    return {Text(user, "name"), Text(user, "id")};
}

AppRequest ReadRequest(const Json& request) {
    const Json& app = Member(request, "application");
    // Designated initialisers have to follow the order in which AppRequest declares its members,
    // so a reordering there must be repeated here.
    return {
        .Application = {Text(app, "category"), Text(app, "link"), Text(app, "name"), Text(app, "id")},
        .CreatedTime = Text(request, "created_time"),
        .From = ReadUser(Member(request, "from")),
        .Message = Text(request, "message"),
        .To = ReadUser(Member(request, "to")),
        .Id = Text(request, "id"),
    };
}

Json Write(const FBUser& user) {
    // A braced list of pairs that each begin with a string becomes a JSON object, not an array.
    return {{"name", user.Name}, {"id", user.Id}};
}

Json Write(const AppRequest& request) {
    const Application& app = request.Application;
    return {
        {"application", {{"category", app.Category}, {"link", app.Link}, {"name", app.Name}, {"id", app.Id}}},
        {"created_time", request.CreatedTime},
        {"from", Write(request.From)},
        {"message", request.Message},
        {"to", Write(request.To)},
        {"id", request.Id},
    };
}

}  // namespace

std::optional<FacebookAppRequestList> FacebookAppRequestList::FromJson(std::string_view json) {
    const Json answer = Parse(json);
    // Only the outermost value is checked: an array or a bare number gives none, while an object
    // is read with whatever members it has.
    if (!answer.is_object()) return std::nullopt;

    FacebookAppRequestList list;
    for (const Json& request : Array(answer, "data")) list.Requests.push_back(ReadRequest(request));
    const Json& cursors = Member(Member(answer, "paging"), "cursors");
    list.Paging.Cursors = {Text(cursors, "before"), Text(cursors, "after")};
    return list;
}

std::string Serialize::ToJson(const FacebookAppRequestList& list) {
    // Starts with an empty array, so that a list without requests still writes the data member.
    Json answer{{"data", Json::array()}};
    for (const AppRequest& request : list.Requests) answer["data"].push_back(Write(request));
    answer["paging"]["cursors"] = {{"before", list.Paging.Cursors.Before}, {"after", list.Paging.Cursors.After}};
    return answer.dump();
}

}  // namespace ZDPlayfab
