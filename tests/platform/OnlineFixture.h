/*
 * Gives tests of the network a running engine, a device and a real HTTP client, and turns calls
 * with callbacks into calls that return their outcome. The helpers for single operations go
 * through Ask, which folds the result and error callbacks into one Outcome, and Ask goes through
 * Await, which runs frames until the answer is there.
 */
#pragma once

#include <fstream>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/Services.h"
#include "platform/backend/PlayFabClientAPI.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/local/DeviceDatabase.h"
#include "platform/local/LocalDevice.h"
#include "support/TestEngine.h"

/// How a backend call ended.
template <class Result>
struct Outcome : std::optional<Result> {
    // Only has a meaning while the optional is empty. After a success it keeps its default value.
    platform::BackendError error;
};

/// An engine and an iPhone that is online, with ways to wait for what is asked of the network.
class OnlineFixture : public testing::Test, public engine::Owner {
protected:
    using Client = platform::PlayFabClientAPI;
    using Code = platform::BackendErrorCode;

    static constexpr platform::LoginOptions kCreate{.CreateAccount = true, .GetUserAccountInfo = true};

    // The members below are already built when this runs, and those of a derived fixture are not,
    // so a client declared there can rely on the device being provided.
    OnlineFixture() { platform::Provide<platform::Device>(device); }

    /// Calls `request` with a callback, and waits for the one answer, which must come in a later frame.
    template <class Answer>
    Answer Await(const auto& request) {
        // Shared with the callback, so that an answer arriving after this method has returned
        // still finds a place to go.
        const auto answers = std::make_shared<std::vector<Answer>>();
        request(engine::Callback<const Answer&>(this, [answers](const Answer& answer) { answers->push_back(answer); }));
        EXPECT_TRUE(answers->empty());
        loop.RunUntil([&] { return !answers->empty(); });
        // Two more frames give a wrongly repeated answer the time to show up in the count.
        loop.Frames(2);
        EXPECT_EQ(answers->size(), 1u);
        return answers->at(0);
    }

    platform::HttpResponse Fetch(platform::HttpClient& http, const platform::HttpRequest& request) {
        return Await<platform::HttpResponse>([&](auto done) { http.Send(request, done); });
    }

    template <class Result, class Method, class... Args>
    Outcome<Result> Ask(Client& client, Method method, const Args&... args) {
        // Both callbacks lead to the same `done`, so Await also notices a call that reports a
        // result and an error. A method without a result passes nothing, and Result{} then fills
        // the optional.
        return Await<Outcome<Result>>([&](auto done) {
            (client.*method)(args..., {this, [done](const auto&... result) { done({Result{result...}}); }},
                             {this, [done](const platform::BackendError& error) {
                                  done({{}, error});
                              }});
        });
    }

    /// For a call that returns nothing: its error, if any.
    template <class Method, class... Args>
    std::optional<Code> ErrorOf(Client& client, Method method, const Args&... args) {
        // The bool is just a placeholder and is false even on success, so only its presence
        // counts.
        const auto outcome = Ask<bool>(client, method, args...);
        return outcome ? std::nullopt : std::optional(outcome.error.Error);
    }

    Outcome<platform::LoginResult> LogIn(Client& client, const std::string& deviceId,
                                         platform::LoginOptions options = kCreate) {
        // Set before the call because the backend refuses a login without a title.
        client.settings.TitleId = "TITLE";
        return Ask<platform::LoginResult>(client, &Client::LoginWithAndroidDeviceID, deviceId, "Model", options);
    }
    // Without keys the answer holds all the player's data.
    Outcome<platform::UserDataResult> Read(Client& client, const std::vector<std::string>& keys = {}) {
        return Ask<platform::UserDataResult>(client, &Client::GetUserData, keys);
    }
    Outcome<platform::UpdateUserDataResult> Write(Client& client, const platform::UserDataChanges& changes) {
        return Ask<platform::UpdateUserDataResult>(client, &Client::UpdateUserData, changes);
    }
    Outcome<platform::ExecuteFunctionResult> Execute(Client& client, std::string function, std::string player) {
        return Ask<platform::ExecuteFunctionResult>(client, &Client::ExecuteFunction,
                                                    platform::FunctionRequest{function, {{"playerID", player}}});
    }

    static std::string Contents(const std::filesystem::path& file) {
        // A missing file gives an empty string and no error, so a caller should first look for
        // something that must be there.
        return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
    }

    // The order matters: the database lies in the folder and the device uses the database, and
    // destruction runs the other way round.
    TestEngine loop;
    TempFolder folder;
    platform::local::DeviceDatabase database{folder / "device.db"};
    platform::local::LocalDevice device{platform::local::DeviceType::IOS, database};
    platform::CurlHttpClient network{platform::CurlHttpClient::Pacing::WaitForAnswers};
};
