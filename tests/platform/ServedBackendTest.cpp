/*
 * Checks the backend as a process of its own: what an operator changes from the command line
 * reaches a logged-in player over HTTP, and mistakes or broken connections end in clear errors.
 * The server and the operator's commands are separate processes, and the database file carries a
 * change from one to the other. Tests mostly log in through `phone`, then alter data or disturb
 * the server, and read again through the same client.
 */
#include <gmock/gmock.h>

#include "platform/OnlineFixture.h"
#include "platform/local/backend/BackendConnection.h"
#include "support/BackendServer.h"

namespace {

using namespace platform;
using testing::HasSubstr;

/// The real HTTP client against `cardhall-backend serve`.
class ServedBackend : public OnlineFixture {
protected:
    // The file option goes before the subcommand, so an empty `command` runs the tool with no
    // subcommand at all. `file` is read at each call, which lets a test point later commands
    // elsewhere by assigning to it.
    BackendTool::Outcome Operate(std::vector<std::string> command) {
        command.insert(command.begin(), {"--backend", file});
        return BackendTool(std::move(command)).Finish();
    }

    // The order of these members matters, as each is built from those above it: the server needs
    // the file, the connection needs the server's address and the client needs the connection.
    std::string file = folder / "served.db";
    BackendServer server{file};
    local::BackendConnection backend{server.Address(), network};
    Client phone{backend, backend.Address()};
};

TEST_F(ServedBackend, TheOperatorsCommandsReachThePlayer) {
    const std::string player = LogIn(phone, "one").value().PlayFabId;
    EXPECT_EQ(Write(phone, {{"SaveData", "coins"}}).value().DataVersion, 1u);

    EXPECT_EQ(Operate({"set-player-data", player, "GrabEvent_FreeCoins", "250000"}).status, 0);
    EXPECT_EQ(Operate({"set-title-data", "Bucket_Settings", R"({"minValue":5})"}).status, 0);
    EXPECT_EQ(Operate({"set-segment", player, "Whale"}).status, 0);
    EXPECT_THAT(Operate({"players"}).output, testing::ContainsRegex(player + " +active +Whale +2 .* android"));

    const UserDataResult data = Read(phone).value();
    EXPECT_EQ(data.Data.at("SaveData").Value, "coins");
    EXPECT_EQ(data.Data.at("GrabEvent_FreeCoins").Value, "250000");
    const auto title = Ask<TitleDataResult>(phone, &Client::GetTitleData, std::vector<std::string>{}).value().Data;
    EXPECT_EQ(title.at("Bucket_Settings"), R"({"minValue":5})");
    EXPECT_NE(title.at("AppleJWT"), "");
    EXPECT_EQ(Execute(phone, "GetPurchaseSegment", player).value().FunctionResult, R"({"segment":"Whale"})");
}

TEST_F(ServedBackend, TheToolExplainsWhatItCannotDo) {
    const std::string port = server.Address().substr(server.Address().rfind(':') + 1);
    // Status 1 is for a well-formed command that cannot be carried out, 2 for one that is
    // malformed. The row with both an unknown player and an unknown segment expects 2, so the
    // segment is judged first.
    const struct {
        std::vector<std::string> command;
        int status;
        const char* explanation;
    } mistakes[] = {
        {{"set-player-data", "NOBODY", "key", "value"}, 1, "no player NOBODY"},
        {{"set-segment", "NOBODY", "Whale"}, 1, "no player NOBODY"},
        {{"set-segment", "NOBODY", "Shark"}, 2, "MegaWhale"},
        {{"serve", "--port", port}, 1, "in use"},
        {{}, 2, "subcommand"},
    };
    for (const auto& [command, status, explanation] : mistakes) {
        const auto outcome = Operate(command);
        EXPECT_EQ(outcome.status, status) << explanation;
        EXPECT_THAT(outcome.output, HasSubstr(explanation));
    }

    // The running server keeps its own file. A mistyped path must be reported, not turned into a
    // new, empty database.
    file = folder / "mistyped.db";
    EXPECT_EQ(Operate({"players"}).status, 1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(ServedBackend, ProcessesThatStartTogetherShareANewFile) {
    for (const char* name : {"a.db", "b.db", "c.db", "d.db", "e.db", "f.db", "g.db", "h.db"}) {
        const std::vector<std::string> serve{"--backend", folder / name, "serve", "--port", "0"};
        // All three are created before the first line is read, so that their starts overlap on a
        // file that does not exist yet. Port 0 lets the system pick a free port for each.
        BackendTool servers[] = {BackendTool(serve), BackendTool(serve), BackendTool(serve)};
        for (BackendTool& each : servers) EXPECT_THAT(each.ReadLine(), testing::StartsWith("http://127.0.0.1:"));
    }
}

TEST_F(ServedBackend, AStrayRequestGetsAnErrorEnvelope) {
    const std::pair<HttpRequest, int> requests[] = {
        {HttpRequest::Get(server.Address() + "/Client/GetTime"), 404},
        {HttpRequest::PostJson(server.Address() + "/Client/GetTime", "{}"), 401},
        {HttpRequest::PostForm(server.Address() + "/Client/LoginWithApple", {{"TitleId", "T"}}), 400},
        {HttpRequest::PostJson(server.Address() + "/Client/LoginWithApple", std::string(2 << 20, ' ')), 413},
    };
    for (const auto& [request, status] : requests) {
        const HttpResponse response = Fetch(network, request);
        EXPECT_EQ(response.status, status);
        EXPECT_THAT(response.body, HasSubstr("errorCode"));
    }
}

TEST_F(ServedBackend, TheClientSurvivesAServerThatHangsFloodsOrIsGone) {
    const std::string player = LogIn(phone, "one").value().PlayFabId;
    // The short timeout keeps the frozen server from holding up the test. The key in the query is
    // there to show, at the end, that an error text does not repeat it.
    const auto getTime = HttpRequest::PostJson(server.Address() + "/Client/GetTime?key=sesame", "{}", 0.25f);

    server.SetFrozen(true);
    EXPECT_EQ(Fetch(network, getTime).ErrorText(), "Timeout was reached");
    server.SetFrozen(false);
    EXPECT_TRUE(Read(phone));

    device.online = false;
    EXPECT_EQ(Read(phone).error.Error, Code::ConnectionError);
    device.online = true;

    // Goes straight into the server's file, past HTTP: 5 << 20 is 5,242,880 characters, more than
    // the client accepts in an answer.
    local::BackendStore(file, std::chrono::seconds{5}).SetPlayerData(player, {{"flood", std::string(5 << 20, 'x')}});
    EXPECT_EQ(Read(phone).error.ErrorMessage, "The answer is too long");

    EXPECT_EQ(server.Stop(), 0);
    EXPECT_EQ(Read(phone).error.Error, Code::ConnectionError);
    EXPECT_THAT(Fetch(network, getTime).ErrorText(), testing::AllOf(HasSubstr("connect"), Not(HasSubstr("sesame"))));
}

}  // namespace
