// The settings file: first run, unreadable lines, atomic rewriting.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "scores/SettingsFile.h"
#include "TempDataDir.h"

namespace kobble {
namespace {

class SettingsFileTest : public testing::TempDataDir {
protected:
    std::filesystem::path File() { return DataDirectory() / kSettingsFileName; }
    void Write(const std::string& content) { std::ofstream(File(), std::ios::binary) << content; }
};

TEST_F(SettingsFileTest, FirstRunWritesAndUsesTheDefaults) {
    Settings s;
    EXPECT_TRUE(loadSettings(s, File()));
    EXPECT_EQ(ReadWholeFile(File()), "1\n2\n1\n0\n4\n0\n1\n2\n3\n");
    EXPECT_EQ(s.soundOn, 1);
    EXPECT_EQ(s.fastAnimation, 0);
    EXPECT_EQ(s.playerCount, 4);
    EXPECT_EQ(s, DefaultSettings());

    Settings second;  // the next run reads the file as it is
    EXPECT_FALSE(loadSettings(second, File()));
    EXPECT_EQ(second, DefaultSettings());
}

TEST_F(SettingsFileTest, ExistingFilesReadAsTheyAre) {
    struct Case { const char* what; const char* text; Settings expected; };
    const Settings initial;  // 1, 2, 1, 1, 0, 0, 0, 0, 0
    Settings all{0, 1, 0, 1, 7, {-1, 9, 0, 0}};
    Settings partial = initial;
    partial.soundOn = 0;
    partial.creditsAnimation = 1;
    Settings oneLine = initial;
    oneLine.soundOn = 5;
    oneLine.creditsAnimation = -3;
    const Case cases[] = {
        {"unchecked values, CR LF", "0\r\n1\r\n0\r\n1\r\n7\r\n-1\r\n9\r\n0\r\n0\r\n", all},
        {"an unreadable line stops the rest", "0\n1\nxyz\n0\n3\n", partial},
        {"white space between numbers", "5 -3", oneLine},
        {"empty file", "", initial},
    };
    for (const Case& c : cases) {
        Write(c.text);
        Settings s;
        EXPECT_FALSE(loadSettings(s, File())) << c.what;
        EXPECT_EQ(s, c.expected) << c.what;
    }
}

TEST_F(SettingsFileTest, SaveRewritesAllNineLines) {
    Settings s{0, 1, 0, 1, 3, {0, 0, 4, -1}};
    ASSERT_TRUE(saveSettings(s, File()));
    EXPECT_EQ(ReadWholeFile(File()), "0\n1\n0\n1\n3\n0\n0\n4\n-1\n");
    Settings back;
    loadSettings(back, File());
    EXPECT_EQ(back, s);
}

TEST_F(SettingsFileTest, DataDirectoryFollowsTheEnvironmentAndIsPrivate) {
    EXPECT_EQ(DataDirectory(), dir / "data");
    EXPECT_EQ(std::filesystem::status(dir / "data").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    ::unsetenv("KOBBLE_DATA_DIR");
    EXPECT_EQ(DataDirectory(), dir / "xdg-data" / "kobble");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDirectory(), dir / "home" / ".local" / "share" / "kobble");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "kobble"));
}

}  // namespace
}  // namespace kobble
