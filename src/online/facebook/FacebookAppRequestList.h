#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The Graph answer that lists the player's app requests. Members that the text lacks stay empty.

namespace ZDPlayfab {

struct FBUser {
    std::string Name;
    std::string Id;
};

struct Application {
    std::string Category;
    std::string Link;
    std::string Name;
    std::string Id;
};

struct AppRequest {
    ZDPlayfab::Application Application;
    /// As it was sent.
    std::string CreatedTime;
    FBUser From;
    std::string Message;
    FBUser To;
    std::string Id;
};

struct Cursors {
    std::string Before;
    std::string After;
};

struct Paging {
    ZDPlayfab::Cursors Cursors;
};

struct FacebookAppRequestList {
    std::vector<AppRequest> Requests;
    ZDPlayfab::Paging Paging;

    /// None for a text that is no such list.
    static std::optional<FacebookAppRequestList> FromJson(std::string_view json);
};

class Serialize {
public:
    static std::string ToJson(const FacebookAppRequestList& list);
};

}  // namespace ZDPlayfab
