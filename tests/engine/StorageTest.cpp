/*
 * Checks that settings outlive a restart with their types, that a blocked save is kept and
 * retried, that unusable database files are set aside, and that log files stay small. Each test
 * starts its own engine on a profile folder, changes it through Settings or directly on disk, then
 * runs frames or restarts. Pending settings are written as frames run, so a test that looks at the
 * file has to let a frame pass first.
 */
#include <fstream>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "support/TestEngine.h"

namespace {

using engine::Settings;

int RowsOnDisk(SQLite::Database& database) {
    return database.execAndGet("SELECT count(*) FROM settings").getInt();
}

TEST(Settings, EntriesKeepTheirTypeAcrossARestart) {
    TestEngine run;
    // The length is given because a plain literal would end at the nul, after 12 of its 17
    // characters.
    const std::string odd("quote ' and \0 nul", 17);
    Settings::SetInt("int", -3);
    Settings::SetFloat("float", 2);
    Settings::SetString("digits", "42");
    Settings::SetString("odd", odd);
    Settings::SetInt("deleted", 1);
    // A frame passes before the deletion, so the key has had its chance to be saved and the
    // deletion must reach the file too.
    run.Frames();
    Settings::DeleteKey("deleted");
    run.Restart();

    EXPECT_EQ(Settings::GetInt("int"), -3);
    EXPECT_EQ(Settings::GetFloat("float"), 2);
    EXPECT_EQ(Settings::GetString("digits"), "42");
    EXPECT_EQ(Settings::GetString("odd"), odd);
    EXPECT_FALSE(Settings::HasKey("deleted"));
    // There is no conversion between types: the text "42" read as an int gives the caller's
    // default, as does the int read as a string.
    EXPECT_EQ(Settings::GetInt("digits", 7), 7);
    EXPECT_EQ(Settings::GetString("int", "fallback"), "fallback");
}

TEST(Settings, AFailedCommitIsLoggedOnceAndTriedAgain) {
    TestEngine run;
    SQLite::Database rival((run.Profile() / "settings.db").string(), SQLite::OPEN_READWRITE);
    // This takes SQLite's single write lock, so the engine's commits fail until the rival's
    // COMMIT, while reads still work.
    rival.exec("BEGIN IMMEDIATE");
    Settings::SetInt("a", 1);
    run.Frames(3);
    Settings::SetInt("b", 2);
    EXPECT_FALSE(Settings::CommitDurably());
    rival.exec("COMMIT");
    EXPECT_EQ(RowsOnDisk(rival), 0);

    run.Frames();
    EXPECT_EQ(RowsOnDisk(rival), 2);
    // Three frames and a direct commit ran under the lock, yet one message is allowed.
    EXPECT_EQ(run.Logged("Could not save the settings"), 1);
}

TEST(Settings, AFileThatIsNoDatabaseIsMovedAsideAndNeverOverwritten) {
    TestEngine run;
    for (const std::string rubbish : {"first rubbish", "second rubbish"}) {
        run.Restart([&] { std::ofstream(run.Profile() / "settings.db") << rubbish << std::string(4096, '!'); });
    }
    Settings::SetInt("works", 1);
    run.Restart();

    EXPECT_EQ(Settings::GetInt("works"), 1);
    std::string first, second;
    std::ifstream(run.Profile() / "settings.db.damaged") >> first;
    std::ifstream(run.Profile() / "settings.db.damaged-2") >> second;
    // Extraction with >> stops at the first blank, so one word tells the two files apart.
    EXPECT_EQ(first, "first");
    EXPECT_EQ(second, "second");
}

TEST(Settings, AFileWhoseTableHasLostAColumnIsMovedAsideToo) {
    TestEngine run;
    run.Restart([&] {
        // The file remains a valid database, so opening it is no proof: the columns have to be
        // checked as well. The temporary connection closes at the end of this statement, before
        // the engine starts again.
        SQLite::Database(run.Profile() / "settings.db", SQLite::OPEN_READWRITE)
            .exec("ALTER TABLE settings RENAME value TO valve");
    });

    EXPECT_TRUE(std::filesystem::exists(run.Profile() / "settings.db.damaged"));
}

TEST(Log, ItsFilesStayBounded) {
    TestEngine run;
    // About 15 MB is logged against a limit of 2 MiB, so old output has to be dropped on the way.
    for (int i = 0; i < 1500; ++i) engine::Log::Info("{}", std::string(10'000, 'x'));

    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(run.Profile())) {
        if (file.path().extension() == ".log") bytes += file.file_size();
    }
    EXPECT_GT(bytes, 0u);
    EXPECT_LE(bytes, 2u << 20);
}

}  // namespace
