// cardhall-backend: serves a local backend's database, and gives its operator a few commands.

#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "Server.h"
#include "engine/core/Random.h"
#include "platform/local/backend/BackendStore.h"

namespace {

using platform::local::BackendStore;

// Kept apart from EXIT_FAILURE, so that a script can tell a wrong command line from a command that
// failed.
constexpr int kUsageError = 2;
constexpr int kDefaultPort = 8642;
constexpr std::chrono::seconds kPatience{5};

BackendStore Open(const std::filesystem::path& file) {
    // The check comes before the store is opened, and an empty text means that it found no
    // problem.
    if (const std::string problem = BackendStore::CheckFile(file); !problem.empty()) throw std::runtime_error(problem);
    return {file, kPatience};
}

/// A mistyped name must not pass for a backend without players.
BackendStore OpenExisting(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) throw std::runtime_error("There is no backend " + file.string());
    return Open(file);
}

const char* StatusOf(const BackendStore::Player& player) {
    // Tested first, so a player who is also deactivated shows as to-delete.
    if (player.flaggedForDeletion) return "to-delete";
    return player.deactivated ? "deactivated" : "active";
}

void PrintPlayers(const BackendStore& store) {
    // The heading and the rows share this format, which keeps the columns aligned. The name comes
    // last and has no width, since its length would shift anything after it.
    constexpr const char* kRow = "{:16}  {:11}  {:11}  {:>7}  {:24}  {:22}  {}\n";
    fmt::print(kRow, "PLAYER", "STATUS", "SEGMENT", "VERSION", "LAST LOGIN", "LOGINS", "NAME");
    for (const auto& player : store.Players()) {
        // A set lists each kind once and in order, however many identities of that kind a player
        // has.
        std::set<std::string> kinds;
        for (const auto& identity : store.IdentitiesOf(player.id)) kinds.insert(identity.kind);
        const std::string logins = kinds.empty() ? "-" : fmt::to_string(fmt::join(kinds, ","));
        fmt::print(kRow, player.id, StatusOf(player), player.segment, player.dataVersion, player.lastLogin, logins,
                   player.displayName);
    }
}

// The subcommands write to the same variables, which works because exactly one of them runs. Their
// callbacks run inside parse and hold references to these locals.
int Run(int argc, char** argv) {
    std::string file, player, key, value, segment;
    int port = kDefaultPort;

    CLI::App app("The local backend of Velmora Cardhall.", "cardhall-backend");
    // With fallthrough, --backend may also follow the name of the subcommand.
    app.require_subcommand(1)->fallthrough();
    app.add_option("--backend", file, "The database: a profile's backend.db, or the file that the game was given")
        ->type_name("FILE")
        ->required();

    const auto addPlayer = [&](CLI::App* command) {
        command->add_option("player", player, "The player's id, as `players` lists it")->required();
    };
    const auto addEntry = [&](CLI::App* command) {
        // A check returns its complaint, or an empty text to accept. Only the key is checked, so a
        // value may be empty.
        const auto notEmpty = [](const std::string& text) { return text.empty() ? "It cannot be empty" : ""; };
        command->add_option("key", key)->required()->check(notEmpty);
        command->add_option("value", value)->required();
    };

    auto* serve = app.add_subcommand("serve", "Serve the backend on this machine, and print its address");
    serve->add_option("--port", port, "0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    serve->callback([&] {
        // New players' ids are drawn from it.
        engine::Random::generator = engine::RandomGenerator(std::random_device()());
        // Unlike the other commands, this one does not insist that the file exists. The store must
        // outlive Serve, which uses it until the server stops.
        BackendStore store = Open(file);
        Serve(store, port);
    });

    app.add_subcommand("players", "List the players")->callback([&] { PrintPlayers(OpenExisting(file)); });

    auto* setPlayerData = app.add_subcommand("set-player-data", "Set one key of a player's data");
    addPlayer(setPlayerData);
    addEntry(setPlayerData);
    // The temporary store lives until the end of this statement, so it is closed once the change
    // is made.
    setPlayerData->callback([&] { OpenExisting(file).SetPlayerData(player, {{key, value}}); });

    auto* setTitleData = app.add_subcommand("set-title-data", "Set one key of the title data");
    addEntry(setTitleData);
    setTitleData->callback([&] { OpenExisting(file).SetTitleData(key, value); });

    auto* setSegment = app.add_subcommand("set-segment", "Set a player's purchase segment");
    addPlayer(setSegment);
    setSegment->add_option("segment", segment)
        ->required()
        ->check(CLI::IsMember({"NonSpender", "Minnow", "SuperMinnow", "Whale", "SuperWhale", "MegaWhale"}));
    setSegment->callback([&] { OpenExisting(file).SetSegment(player, segment); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a parse error, with code 0, and counts as success.
        // Exceptions of other types thrown by a command pass this handler and reach main.
        return app.exit(error) == 0 ? EXIT_SUCCESS : kUsageError;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        // Errors go to standard error, so standard output carries only results such as the
        // server's address.
        fmt::print(stderr, "cardhall-backend: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
