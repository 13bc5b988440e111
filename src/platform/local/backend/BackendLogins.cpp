/*
 * Logs players in, links and unlinks their logins, and reports accounts and friends. Login, Link
 * and Unlink turn a device id or token into an identity of kind and subject, which the store maps
 * to a player, and they make their refusals before they write anything. Account info and friends
 * go the other way, from a player's latest Facebook identity to the test person behind it.
 */
#include "platform/local/backend/BackendLogins.h"

#include <nlohmann/json.hpp>

#include "platform/SecureRandom.h"
#include "platform/backend/Wire.h"

namespace platform::local::logins {
namespace {

using Json = nlohmann::json;
using Identity = BackendStore::Identity;
using wire::Member;

constexpr std::size_t kCredentialBytes = 32;

Identity NamedIdentity(const BackendCall& call, const Kind& kind) {
    const std::string proof = call.RequiredText(kind.field);
    // A device id is all that it takes to log in, so it is kept like a password.
    if (!kind.provider) return {kind.name, BackendStore::Digest(proof)};
    const TestPerson* person = TestPerson::FromToken(*kind.provider, proof);
    if (!person) Refuse(kind.invalidToken, "The token is not that of a test person");
    // The subject is the person's id and not the token, so every fresh token of that person leads
    // to the same account.
    return {kind.name, person->Id(*kind.provider)};
}

// Relies on IdentitiesOf listing the newest first, so the first of the kind is the latest.
std::optional<Identity> LatestIdentity(const BackendStore& store, const std::string& player, const Kind& kind) {
    for (const Identity& identity : store.IdentitiesOf(player)) {
        if (identity.kind == kind.name) return identity;
    }
    return std::nullopt;
}

const TestPerson* FacebookPerson(const BackendStore& store, const std::string& player) {
    const auto identity = LatestIdentity(store, player, kFacebook);
    return identity ? TestPerson::FromId(LoginProvider::Facebook, identity->subject) : nullptr;
}

Json FacebookInfo(const TestPerson& person) {
    return {{"FacebookId", person.facebookId}, {"FullName", person.FullName()}};
}

Json AccountInfo(const BackendStore& store, const std::string& player) {
    Json account{{"PlayFabId", player}};
    if (const TestPerson* person = FacebookPerson(store, player)) account["FacebookInfo"] = FacebookInfo(*person);
    return {{"AccountInfo", account}};
}

}  // namespace

Json Login(const BackendCall& call, const Kind& kind) {
    // Only the check matters here; the value is not used.
    call.RequiredText("TitleId");
    const Identity identity = NamedIdentity(call, kind);
    const auto known = call.store.PlayerOf(identity);
    if (!known && Member(call.body, "CreateAccount") != true) Refuse(AccountNotFound, "There is no such account");

    const std::string player = known ? *known : call.store.CreatePlayer();
    // Read before RecordLogin overwrites it: the answer tells of the previous login, and leaves
    // the field out when there was none.
    const std::string lastLogin = call.store.GetPlayer(player).lastLogin;
    const std::string ticket = SecureRandomHex(kCredentialBytes);
    const std::string entityToken = SecureRandomHex(kCredentialBytes);
    // Also done for a known identity, because linking it anew makes it the latest of its kind.
    call.store.Link(player, identity);
    call.store.RecordLogin(player, ticket, entityToken);

    Json data{{"PlayFabId", player}, {"SessionTicket", ticket}, {"NewlyCreated", !known}};
    data["EntityToken"]["EntityToken"] = entityToken;
    data["EntityToken"]["Entity"] = {{"Id", std::string(player.rbegin(), player.rend())},
                                     {"Type", "title_player_account"}};
    if (!lastLogin.empty()) data["LastLoginTime"] = lastLogin;
    if (Member(Member(call.body, "InfoRequestParameters"), "GetUserAccountInfo") == true) {
        data["InfoResultPayload"] = AccountInfo(call.store, player);
    }
    return data;
}

Json Link(const BackendCall& call, const Kind& kind) {
    const Identity identity = NamedIdentity(call, kind);
    // An identity that nobody holds counts as the caller's own, so only another player's is
    // refused.
    if (call.store.PlayerOf(identity).value_or(call.player) != call.player) {
        Refuse(kind.claimedByAnother, "That login belongs to another account");
    }
    // Device kinds skip this and so never use alreadyLinked, which their definitions leave out.
    if (kind.provider && LatestIdentity(call.store, call.player, kind)) {
        Refuse(kind.alreadyLinked, "This account already has a login of that kind");
    }
    call.store.Link(call.player, identity);
    // Has to follow Link, since it looks for a login that the departing player once had among
    // those this player has now.
    call.store.ConfirmDeparture(call.player);
    return Json::object();
}

Json Unlink(const BackendCall& call, const Kind& kind) {
    const bool namesDevice = !kind.provider && !Member(call.body, kind.field).is_null();
    const auto identity = namesDevice ? NamedIdentity(call, kind) : LatestIdentity(call.store, call.player, kind);
    if (!identity) Refuse(AccountNotLinked, "This account has no login of that kind");
    // Can only refuse a named device, as the latest login was looked up by player. A device that
    // nobody holds compares unequal too.
    if (call.store.PlayerOf(*identity) != call.player) Refuse(DeviceNotLinked, "That device is not linked here");
    call.store.Unlink(*identity);
    return Json::object();
}

Json GetAccountInfo(const BackendCall& call) {
    return AccountInfo(call.store, call.player);
}

Json GetFriendsList(const BackendCall& call) {
    const TestPerson* me = FacebookPerson(call.store, call.player);
    const bool showName = Member(Member(call.body, "ProfileConstraints"), "ShowDisplayName") == true;
    Json friends = Json::array();
    for (const TestPerson& person : kTestPersons) {
        const auto player = call.store.PlayerOf({kFacebook.name, person.facebookId});
        // Without a Facebook login of one's own the list stays empty. Comparing addresses works
        // because FromId returns a pointer into the same array.
        if (!me || &person == me || !player) continue;

        const std::string name = call.store.GetPlayer(*player).displayName;
        Json record{{"FriendPlayFabId", *player}, {"TitleDisplayName", name}, {"FacebookInfo", FacebookInfo(person)}};
        if (showName) record["Profile"]["DisplayName"] = name;
        friends.push_back(std::move(record));
    }
    return {{"Friends", friends}};
}

}  // namespace platform::local::logins
