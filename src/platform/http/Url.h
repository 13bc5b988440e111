#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/http/Http.h"

namespace platform {

/// Percent-encodes all but letters, digits and "-._~". A blank becomes "%20", which suits mail links too.
std::string EscapeUrl(std::string_view text);

/// What stands before and after the first `mark`; without one, the whole text and nothing.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char mark);

/// "a=1&b=2", escaped, and back.
std::string EncodeForm(const HttpFields& fields);
HttpFields DecodeForm(std::string_view form);

/// The parts of an absolute address, as the HTTP client reads them.
struct Url {
    std::string scheme;
    /// In lower case; an IPv6 address keeps its brackets.
    std::string host;
    std::string path;
    std::string query;

    static std::optional<Url> Parse(const std::string& text);

    bool IsLoopback() const;
    /// Whether a secret may be sent here: over https, or over http that never leaves this machine.
    bool IsSecure() const;
};

}  // namespace platform
