// tavrin-gamesim as a process: its ready line, the image header, its commands and their errors.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "MemoryTestSupport.h"
#include "database/TableId.h"
#include "gamelink/GameVersion.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

// The scenario files are made once and shared by the suite, while each test starts its own
// simulator. When the files could not be made, the failed assertion in SetUp keeps the test body
// from running.
class GameSimulatorTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { samples_ = new ScenarioSamples; }
    static void TearDownTestSuite() {
        delete samples_;
        samples_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(samples_->Made()); }

    static ScenarioSamples* samples_;
};

ScenarioSamples* GameSimulatorTest::samples_ = nullptr;

// Bytes that are not exactly four, such as the empty answer of a failed peek, give 0. The copy
// takes the machine's own byte order.
uint32_t U32(const std::vector<uint8_t>& bytes) {
    uint32_t value = 0;
    if (bytes.size() == 4) std::memcpy(&value, bytes.data(), 4);
    return value;
}

struct Date {
    uint32_t year, month, day;
    bool operator==(const Date&) const = default;
};

// An answer that does not start with the word "date" gives an all-zero date, so a day of 0 marks a
// failed command.
Date ParseDate(const std::string& answer) {
    std::istringstream in(answer);
    std::string word;
    Date date{};
    in >> word >> date.year >> date.month >> date.day;
    return word == "date" ? date : Date{};
}

}  // namespace

TEST_F(GameSimulatorTest, ImageHeaderShowsTheChosenVersionsFingerprint) {
    for (const GameFingerprint& row : kGameFingerprints) {
        const std::string version = std::to_string(row.version);
        auto game = StartSimulator(samples_->ForVersion(version), version);
        ASSERT_TRUE(game->Ready()) << version << ": " << game->FirstLine();
        EXPECT_EQ(Peek(*game, kGameImageBase, 2), (std::vector<uint8_t>{'M', 'Z'})) << version;
        EXPECT_EQ(U32(Peek(*game, kFingerprintAddress, 4)), row.imageDword) << version;
        // The header at the image base holds the offset of the PE header, counted from that base.
        // The signature and the time stamp are then found relative to it, the same walk a reader
        // of a real image makes.
        const uint32_t peHeader = U32(Peek(*game, kPeHeaderOffsetAddress, 4));
        EXPECT_EQ(Peek(*game, kGameImageBase + peHeader, 4), (std::vector<uint8_t>{'P', 'E', 0, 0})) << version;
        EXPECT_EQ(U32(Peek(*game, kGameImageBase + peHeader + kTimeDateStampOffset, 4)), row.timeDateStamp) << version;
    }
}

TEST_F(GameSimulatorTest, TableAnswersTheAddressOfEveryTableTheGameIsSearchedFor) {
    auto game = StartSimulator(samples_->Japanese(), "7");
    ASSERT_TRUE(game->Ready()) << game->FirstLine();
    for (uint32_t table = 0; table < kTableCount; ++table) {
        const std::string name(kTables[table].name);
        // These two tables have no place in the simulated memory, and their address comes back as
        // 0.
        const bool laidOut = table != kOtherForce && table != kMapTile;
        const uint32_t byName = TableAddress(*game, name);
        EXPECT_EQ(byName != 0, laidOut) << name;
        EXPECT_EQ(TableAddress(*game, std::to_string(table)), byName) << name;
        if (!laidOut) continue;
        // The whole table can be seen; the page after it is a hole.
        const uint32_t bytes = kTables[table].expansionCount * kTables[table].gameRecordSize;
        EXPECT_EQ(Peek(*game, byName + bytes - 4, 4).size(), 4u) << name;
        // The read starts at the table's last four bytes and runs 4100 bytes past its end. That is
        // more than one page of 4096, so it reaches the hole wherever in a page the table ends,
        // and a range that is only partly readable must give nothing at all.
        EXPECT_TRUE(Peek(*game, byName + bytes - 4, 4096 + 8).empty()) << name;
    }
    // rfind with position 0 looks only at the start of the answer, so this is a prefix test. No
    // answer at all becomes an empty string and fails it.
    EXPECT_EQ(game->Command("table Nowhere").value_or("").rfind("error", 0), 0u);
    EXPECT_EQ(game->Command("table 22").value_or("").rfind("error", 0), 0u);
}

TEST_F(GameSimulatorTest, BadCommandsAnswerErrorsAndTheSimulatorGoesOn) {
    auto game = StartSimulator(samples_->Japanese(), "7");
    ASSERT_TRUE(game->Ready()) << game->FirstLine();
    const char* bad[] = {
        "peek 0 4",            // nothing laid out at 0
        "peek 0x400000 x",     // not a number
        "peek 0x400000",       // too few words
        "peek 0x400000 2000000",  // more than one answer takes
        "advance now",
        "jump",
    };
    for (const char* line : bad) {
        EXPECT_EQ(game->Command(line).value_or("").rfind("error ", 0), 0u) << line;
    }
    EXPECT_EQ(game->Command("peek 0x400000 2"), "4d 5a");
    // 4194304 is 0x400000 in decimal. A length of zero is a valid request with an empty answer,
    // not an error.
    EXPECT_EQ(game->Command("peek 4194304 0"), "");
}

TEST_F(GameSimulatorTest, AdvanceMovesTheCurrentDateOnWithCarries) {
    auto game = StartSimulator(samples_->Japanese(), "7");
    ASSERT_TRUE(game->Ready()) << game->FirstLine();
    const uint32_t date = TableAddress(*game, "GlobalInfo") + 528;
    // Twelve bytes of date (year, month, day) and the four after them, which the advance must
    // leave alone.
    const std::vector<uint8_t> before = Peek(*game, date, 16);
    const Date first = ParseDate(game->Command("advance").value_or(""));
    ASSERT_NE(first.day, 0u);
    EXPECT_NE(Peek(*game, date, 16), before);
    EXPECT_EQ(U32(Peek(*game, date, 4)), first.year);
    EXPECT_EQ(U32(Peek(*game, date + 4, 4)), first.month);
    EXPECT_EQ(U32(Peek(*game, date + 8, 4)), first.day);
    EXPECT_EQ(Peek(*game, date + 12, 4), std::vector<uint8_t>(before.begin() + 12, before.end()));

    // A month later (30 days) the day is the same; a year later (360 days) the month too.
    Date monthLater{};
    for (int i = 0; i < 30; ++i) monthLater = ParseDate(game->Command("advance").value_or(""));
    // From month 12 the thirty days carry into month 1 of the next year.
    const bool december = first.month == 12;
    EXPECT_EQ(monthLater, (Date{first.year + (december ? 1 : 0), december ? 1 : first.month + 1, first.day}));
    Date yearLater{};
    // Together with the 30 advances above this makes 360 days, one full year of twelve 30-day
    // months.
    for (int i = 0; i < 330; ++i) yearLater = ParseDate(game->Command("advance").value_or(""));
    EXPECT_EQ(yearLater, (Date{first.year + 1, first.month, first.day}));
}

TEST_F(GameSimulatorTest, QuitEndsTheSimulator) {
    auto game = StartSimulator(samples_->Japanese(), "7");
    ASSERT_TRUE(game->Ready()) << game->FirstLine();
    ASSERT_TRUE(game->Quit());
    EXPECT_EQ(game->Reap(), 0);
}

TEST_F(GameSimulatorTest, EndOfInputIsNoRequestToQuit) {
    auto game = StartSimulator(samples_->Japanese(), "7");
    ASSERT_TRUE(game->Ready()) << game->FirstLine();
    ASSERT_TRUE(game->CloseInput());
    // Still there to be attached to, as a game started in the background is.
    const std::string pid = std::to_string(game->Pid());
    const ProgramRun run = Cli({"memory", "attach", "--pid", pid});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind(pid + " 7 ", 0), 0u) << run.out;
    // It ends when the system asks it to.
    ASSERT_TRUE(game->AskToEnd());
    ASSERT_TRUE(game->AwaitEnd());
    EXPECT_EQ(game->Reap(), 0);
}

TEST_F(GameSimulatorTest, StartsOnlyOnExpansionScenarios) {
    const std::string base = samples_->Path("base.tvd");
    ASSERT_EQ(Cli({"sample", base, "--edition", "base", "--lang", "ja"}).exitCode, 0);
    const std::string junk = samples_->Path("junk.tvd");
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // simulator opens the file.
    std::ofstream(junk) << "not a scenario";
    struct Case {
        std::vector<std::string> args;
        int exitCode;
    };
    // Exit code 2 stands for a scenario that cannot be used, 1 for arguments that are refused: a
    // version it does not take, or no scenario named.
    const Case cases[] = {
        {{base}, 2},
        {{junk}, 2},
        {{samples_->Path("missing.tvd")}, 2},
        {{samples_->Japanese(), "--version", "4"}, 1},
        {{}, 1},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunBesideTest("tavrin-gamesim", c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << (c.args.empty() ? "" : c.args[0]) << run.err;
        EXPECT_EQ(run.out.find("ready"), std::string::npos);
    }
}
