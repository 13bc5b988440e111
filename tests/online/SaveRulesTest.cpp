/*
 * Checks the rules beneath the cloud save one by one, without playing the game: the text a save is
 * written as, its collection from the settings, the way a downloaded copy is written back, and the
 * choice between device and cloud. The tests that use the settings or read the log create a
 * TestEngine first. Where one engine serves a whole table of cases, the settings in question are
 * set again for every case, as they would otherwise carry over.
 */
#include <gtest/gtest.h>

#include "engine/storage/Settings.h"
#include "online/save/LocalSaveSerializer.h"
#include "online/save/PlayFabConflictDetection.h"
#include "online/save/PlayfabDictionarySerializer.h"
#include "support/TestEngine.h"

using engine::Settings;
using namespace ZDPlayfab;

namespace {

using Entries = std::vector<SaveDictionary::Entry>;

std::string Write(const Entries& entries) {
    SaveDictionary save;
    for (const auto& [key, value] : entries) save.Add(key, value);
    return PlayfabDictionarySerializer::SerializeJson(save);
}

Entries Read(std::string_view text) {
    return PlayfabDictionarySerializer::DeserializeJson(text).Entries();
}

TEST(SaveText, KeepsItsFormatAndReadsBackEveryValue) {
    // A save without entries becomes an empty text, not a pair of braces.
    EXPECT_EQ(Write({}), "");
    EXPECT_EQ(Write({{"COINS", "10000"}, {"CREDIT_VALUE", "5"}}), R"({"COINS":"10000","CREDIT_VALUE":"5"})");
    // Backslashes and line breaks are written as they are, without JSON escapes, so a general JSON
    // parser may refuse the text.
    EXPECT_EQ(Write({{"A", "back\\slash é\n"}}), "{\"A\":\"back\\slash é\n\"}");

    // The format's own separators must survive inside a value, both in the middle of the text and
    // right before its closing brace, which is why C repeats the value of A.
    for (const char* value : {"", ",", ":", "{", "}", "a;b{", "}x", "\\"}) {
        const Entries entries{{"A", value}, {"B", "1"}, {"C", value}};
        EXPECT_EQ(Read(Write(entries)), entries) << value;
    }
}

TEST(SaveText, AValueWithAQuoteCannotForgeAKey) {
    TestEngine game;
    // Quotes are not escaped, so this address would end its own string and read back as an extra
    // COINS entry of 9. The entry is left out whole, and the log names its key but not its value.
    EXPECT_EQ(Write({{"USER_EMAIL", R"(x@y.z","COINS":"9)"}, {"GDPR", "NotAsked"}}), R"({"GDPR":"NotAsked"})");
    EXPECT_EQ(game.Logged("USER_EMAIL"), 1);
    EXPECT_EQ(game.Logged("x@y.z"), 0);
}

TEST(SaveText, ReadsOnlyWhatIsWhole) {
    // A text without its closing brace yields nothing, even if an entry looks complete. Within a
    // closed text, a malformed entry costs only itself, and the first of two equal keys wins.
    const std::pair<const char*, Entries> cases[] = {
        {"", {}},
        {"{}", {}},
        {R"({"})", {}},
        {"<html>", {}},
        {R"({"COINS":"12)", {}},
        {R"({"COINS":12})", {}},
        {R"({"A","B":"2"})", {{"B", "2"}}},
        {R"({"A":"x"y","B":"2"})", {{"B", "2"}}},
        {R"({"A":"1":"3","B":"2"})", {{"B", "2"}}},
        {R"({"A":"1","A":"2"})", {{"A", "1"}}},
    };
    for (const auto& [text, entries] : cases) EXPECT_EQ(Read(text), entries) << text;
}

TEST(LocalSave, HoldsTheWrittenSyncedKeysTextsFirstAndIsCollectedOneAFrame) {
    TestEngine game;
    Settings::SetInt("HANDS_PLAYED", -3);
    Settings::SetInt("CREDIT_ID", 2);
    Settings::SetString("GDPR", "NotNeeded");
    Settings::SetString("COINS", "10000");
    Settings::SetInt("ACCOUNT_DELETED", 1);
    Settings::SetInt("FACEBOOK_LOGGED", 1);
    // ACCOUNT_DELETED is collected as a text, so the number stored under it reads as empty.
    // FACEBOOK_LOGGED is missing because it is not synced.
    const Entries expected{
        {"ACCOUNT_DELETED", ""}, {"COINS", "10000"}, {"GDPR", "NotNeeded"}, {"CREDIT_ID", "2"}, {"HANDS_PLAYED", "-3"}};
    EXPECT_EQ(LocalSaveSerializer::SerializeLocalSave().Entries(), expected);

    Entries collected;
    LocalSaveSerializer::SerializeLocalSaveAsync(
        {engine::wholeRun, [&](const SaveDictionary& save) { collected = save.Entries(); }});
    // Five entries at one a frame: none may be handed over after four frames, and all of them
    // together after six.
    game.Frames(4);
    EXPECT_TRUE(collected.empty());
    game.Frames(2);
    EXPECT_EQ(collected, expected);
}

TEST(CloudCopy, ReplacesOnlyTheValuesThatMakeSense) {
    struct Case {
        const char* save;
        const char* coins;
        int hands;
    };
    // Each value is judged by itself: coins of -1 are refused while the 9 hands beside them are
    // taken. Hands must be a whole number that fits an int, which 1.5 and 99999999999 are not. A
    // key that is absent leaves the device's value alone.
    const Case cases[] = {
        {R"({"COINS":"7.5","HANDS_PLAYED":"9"})", "7.5", 9},
        {R"({"COINS":"0"})", "0", 4},
        {R"({"COINS":"","HANDS_PLAYED":"1.5"})", "500", 4},
        {R"({"COINS":"lots","HANDS_PLAYED":"99999999999"})", "500", 4},
        {R"({"COINS":"-1","HANDS_PLAYED":"9"})", "500", 9},
        {R"({"COINS":"NaN","FACEBOOK_LOGGED":"1"})", "500", 4},
        {R"({"HANDS_PLAYED":"9","COINS":"1)", "500", 4},
    };
    TestEngine game;
    for (const auto& [save, coins, hands] : cases) {
        Settings::SetString("COINS", "500");
        Settings::SetInt("HANDS_PLAYED", 4);
        PlayFabDataSync::WriteDownloadedData({{{"SaveData", {save}}}}, false);
        EXPECT_EQ(Settings::GetString("COINS"), coins) << save;
        EXPECT_EQ(Settings::GetInt("HANDS_PLAYED"), hands) << save;
    }
    EXPECT_FALSE(Settings::HasKey("FACEBOOK_LOGGED"));
}

TEST(ConflictRule, GoesByVersionAndThenBySaveTime) {
    using enum ConflictResult;
    struct Case {
        int known;
        std::uint32_t version;
        const char* cloudTime;
        ConflictResult result;
    };
    // The device saved at 12:00:00. A version no higher than the known one is ignored, whatever
    // its time. For a higher one, up to 30 seconds either way counts as the same save: 12:00:31 is
    // taken, 11:59:29 is a conflict. An unreadable time is ignored, but with no known version the
    // time does not matter.
    const Case cases[] = {
        {0, 0, "", LocalAndNoCloud},
        {0, 1, "", UseCloud},
        {5, 5, "03/01/2024 13:00:00", Ignore},
        {5, 4, "03/01/2024 13:00:00", Ignore},
        {5, 9, "03/01/2024 12:00:31", UseCloud},
        {5, 9, "03/01/2024 12:00:30", Ignore},
        {5, 9, "03/01/2024 11:59:30", Ignore},
        {5, 9, "03/01/2024 11:59:29", Conflict},
        {5, 9, "soon", Ignore},
    };
    TestEngine game;
    Settings::SetString("LastSaved", "03/01/2024 12:00:00");
    for (const auto& [known, version, cloudTime, result] : cases) {
        Settings::SetInt("LastUploadedDataVersionSaveKey", known);
        EXPECT_EQ(PlayFabConflictDetection::CheckForConflict({{{"LastSaved", {cloudTime}}}, version}), result)
            << known << " against " << version << " of " << cloudTime;
    }
}

}  // namespace
