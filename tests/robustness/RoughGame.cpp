/*
 * Brings a game from whatever state it is in back to a usable lobby, and tours its screens from
 * there. ReturnToLobby plays one short script after another until IsLobbyUsable is satisfied, and
 * Tour calls it before every outing and once at the end. Failures are handed up as assertion
 * results, so the message of the failed script or check reaches the test.
 */
#include "robustness/RoughGame.h"

#include "app/script/ScreenSurvey.h"
#include "engine/audio/Audio.h"
#include "engine/core/Time.h"
#include "engine/storage/Settings.h"
#include "robustness/WayOut.h"
#include "services/ORV.h"
#include "state/SavedPrefKeys.h"
#include "toolkit/AudioNames.h"

using engine::Audio;
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

LaunchOptions RoughGame::PhoneFor(int seed) {
    using enum platform::local::DeviceType;
    constexpr platform::local::DeviceType kDevices[] = {Android, IOS, FireOS};
    constexpr engine::Vec2 kShapes[] = {{480, 360}, {640, 360}, {780, 360}};
    // Seed 4 gives IOS in the US and seed 5 FireOS in DE; six seeds in a row meet every pairing.
    // The seed must not be negative, since its remainder is an index. The shape comes from a Dice
    // made for it, so no other sequence is disturbed.
    return {.device = kDevices[seed % 3],
            .size = Dice(seed).Pick(kShapes),
            .country = seed % 2 == 0 ? "US" : "DE",
            .seed = seed};
}

AssertionResult RoughGame::IsLobbyUsable() const {
    const float volume = engine::Settings::GetInt(SavedPrefKeys::OPTIONS_AMBIENT_ENABLED) == 1 ? 1 : 0;
    const std::pair<bool, const char*> checks[] = {
        {CanTap(kLobbyButton), "the lobby is out of reach"},
        {!engine::Scenes::Find("Spinner"), "a spinner is showing"},
        {*engine::Time::timeScale == 1, "time stands still"},
        {Audio::IsPlaying(AudioNames::SND_GAME_LOOP), "the music has stopped"},
        {Audio::CategoryVolume(Audio::kMusic) == volume, "the music's volume is not that of its option"},
        {!ORV::purchase().IsBusy(), "the store is busy"},
    };
    // The first check that fails names the problem, so their order decides what is reported.
    for (const auto& [holds, problem] : checks) {
        if (!holds) return AssertionFailure() << problem;
    }
    return AssertionSuccess();
}

AssertionResult RoughGame::ReturnToLobby() {
    AssertionResult played = Play("resume\n online");
    for (int step = 0; played && step < kMostStepsToLobby; ++step) {
        const bool wasUsable = IsLobbyUsable();
        played = Play(CanTap(kLobbyButton) ? "wait 1" : StepToLobby([this](auto name) { return CanTap(name); }));
        // The lobby must be usable both before and after the step. A usable lobby can be tapped,
        // so that step was the wait, and a popup that appears during it keeps the loop going.
        if (played && wasUsable && IsLobbyUsable()) return played;
    }
    if (!played) return played;

    AssertionResult stuck = AssertionFailure() << "Stuck in " << engine::Scenes::ActiveName() << ": "
                                               << IsLobbyUsable().message() << ", with";
    for (const auto& button : ScreenSurvey::Buttons()) stuck << ' ' << button.object->name;
    for (const std::string& text : ScreenSurvey::Texts()) stuck << " [" << text.substr(0, 80) << ']';
    return stuck;
}

AssertionResult RoughGame::Tour() {
    const std::vector<std::vector<std::string>> outings = {
        {"GetCoinsButton", "CollectCoinsButton"},
        {"Bucket", "BuyButton", "SheetConfirm"},
        {"SpecialOfferButton", "BuyButton", "SheetConfirm"},
        {"OptionsButton"},
        {"MoreCreditsButton"},
        {"JacksOrBetter", "DealButton", "DrawButton", "BetMaxButton", "DrawButton"},
        {"SelectAGameButton", "MultiHandsButton", "JacksOrBetter10", "DealButton", "DrawButton"},
    };
    for (const auto& buttons : outings) {
        if (auto returned = ReturnToLobby(); !returned) return returned;
        // A button that does not come within reach ends this outing, not the tour.
        for (const std::string& button : buttons) {
            // The data may rightly keep a button away: a hand may be too dear, or there may be no offer.
            if (!RunUntil([&] { return CanTap(button); }, 2)) break;
            if (auto tapped = Play("tap " + button + "\n wait 0.2"); !tapped) return tapped;
            if (Sees("Your free bonus") && !Play("back")) return AssertionFailure() << "at the gift's popup";
        }
        // Compares addresses within the vector, so the screen is drawn after the first and the
        // last outing.
        if (&buttons != &outings.front() && &buttons != &outings.back()) continue;
        if (auto drawn = Draw(); !drawn) return drawn;
    }
    return ReturnToLobby();
}

AssertionResult RoughGame::Draw() {
    return Play("shot " + (Profile() / "screen.png").string());
}

void RoughGame::SendToPlayers(const std::string& key, const std::string& value) const {
    // Reaches the accounts that exist at this moment; one created later does not get the value.
    for (const auto& player : Server().Players()) Server().SetPlayerData(player.id, {{key, value}});
}
