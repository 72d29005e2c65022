// tavrin-cli's memory commands against tavrin-gamesim: attaching and version detection, the
// game's tables read as the file's, fields stored at the game's addresses, the change-stamp
// check, and a game that has gone.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "MemoryTestSupport.h"
#include "database/GameDataMgr.h"
#include "datasource/GameSource.h"
#include "gamesim/SimulatedGame.h"
#include "database/GameText.h"
#include "database/TableId.h"
#include "database/Versions.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "gamelink/TransferLayout.h"
#include "textenc/Utf.h"

using namespace tavrin;
using namespace tavrin::test;
using nlohmann::json;

namespace {

// Columns that show what the game's tables do not carry: read from the game, the image holds
// there what a fresh image holds.
struct UntransferredColumn {
    uint32_t table;
    uint32_t column;
    const char* why;
};
// Each entry takes one column out of the comparison in Differences, so a real fault in that column
// would go unseen there. Add one only where the game cannot give the file's value.
constexpr UntransferredColumn kUntransferred[] = {
    {kBase, BaseField::FirstTactic, "the first tactic comes from a base list that is not transferred"},
    {kBuilding, BuildingField::Tile,
     "the game holds a pointer to the building's map tile where the file holds its index"},
    {kBuilding, BuildingField::X, "the column is worked out from the map tile's index"},
    {kBuilding, BuildingField::Y, "the column is worked out from the map tile's index"},
    {kBuilding, BuildingField::District,
     "the district is found through the building's map tile, and map tiles are not read"},
};

// The column is a position in a record's "values" array, which is also the field's identifier;
// that is why field constants can be listed above.
bool Untransferred(uint32_t table, size_t column) {
    return std::any_of(std::begin(kUntransferred), std::end(kUntransferred),
                       [&](const UntransferredColumn& u) { return u.table == table && u.column == column; });
}

// The cells of two dumps of one table that differ (at most a few), leaving out the columns
// the game does not carry.
std::vector<std::string> Differences(const json& file, const json& memory, uint32_t table) {
    // Columns, record counts and record indexes are compared before any cells. A mismatch in one
    // of them returns at once, because from then on cells at the same position would no longer
    // belong together.
    std::vector<std::string> found;
    if (file["columns"] != memory["columns"]) return {"columns"};
    if (file["records"].size() != memory["records"].size()) return {"record count"};
    for (size_t r = 0; r < file["records"].size() && found.size() < 5; ++r) {
        const json& a = file["records"][r];
        const json& b = memory["records"][r];
        if (a["index"] != b["index"]) return {"record " + std::to_string(r) + " index"};
        for (size_t c = 0; c < a["values"].size() && found.size() < 5; ++c) {
            if (Untransferred(table, c)) continue;
            // Both the raw value and its shown text must match, so text decoded in the wrong
            // language is caught even where the values agree.
            if (a["values"][c] != b["values"][c] || a["texts"][c] != b["texts"][c]) {
                found.push_back("record " + a["index"].dump() + " column " + std::to_string(c) + ": file " +
                                a["values"][c].dump() + " " + a["texts"][c].dump() + ", memory " +
                                b["values"][c].dump() + " " + b["texts"][c].dump());
            }
        }
    }
    return found;
}

std::string Name(uint32_t table) { return std::string(kTables[table].name); }

// The scenario files are shared by the suite, but each test starts its own simulator: several
// tests write to the game's memory or move its date, and that must not reach the next test.
class MemoryCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { samples_ = new ScenarioSamples; }
    static void TearDownTestSuite() {
        delete samples_;
        samples_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(samples_->Made()); }

    // A running simulator, or a failed assertion.
    std::unique_ptr<gamesim::SimulatorProcess> Game(const std::string& version) const {
        auto game = StartSimulator(samples_->ForVersion(version), version);
        // A fatal assertion can only be used in a function returning void, so a game that is not
        // ready is recorded as a failure and still handed to the caller.
        EXPECT_TRUE(game->Ready()) << version << ": " << game->FirstLine();
        return game;
    }

    static std::string Pid(const gamesim::SimulatorProcess& game) { return std::to_string(game.Pid()); }

    // Every transferred table dumped from the file and from the game agree (one dump of all of
    // them per side).
    static void ExpectDumpsAgree(const std::string& file, const std::string& lang, const gamesim::SimulatorProcess& game) {
        std::string tables;
        // The names are joined in transfer order and the dumps are expected back in that order, so
        // position i on both sides stands for kTransferOrder[i].
        for (uint32_t table : kTransferOrder) tables += (tables.empty() ? "" : ",") + Name(table);
        // With --all the dumps hold unused records too, which is what makes each table's record
        // count equal expansionCount below. The game side gets no --lang, yet its texts must match
        // the file's as read in the given language.
        const ProgramRun fromFile = Cli({"dump", file, tables, "--lang", lang, "--all"});
        const ProgramRun fromGame = Cli({"memory", "dump", tables, "--pid", Pid(game), "--all"});
        // These assertions leave only this helper; the calling test goes on after a failure.
        ASSERT_EQ(fromFile.exitCode, 0) << fromFile.err;
        ASSERT_EQ(fromGame.exitCode, 0) << fromGame.err;
        const json a = json::parse(fromFile.out)["tables"];
        const json b = json::parse(fromGame.out)["tables"];
        ASSERT_EQ(a.size(), kTransferOrder.size());
        ASSERT_EQ(b.size(), kTransferOrder.size());
        for (size_t i = 0; i < kTransferOrder.size(); ++i) {
            const uint32_t table = kTransferOrder[i];
            EXPECT_EQ(b[i]["table_id"], table);
            EXPECT_EQ(b[i]["records"].size(), kTables[table].expansionCount) << Name(table);
            const std::vector<std::string> differences = Differences(a[i], b[i], table);
            // The streamed message is evaluated only when the expectation fails, so front() is
            // never called on an empty list.
            EXPECT_TRUE(differences.empty()) << Name(table) << ": " << differences.front();
        }
    }

    static ScenarioSamples* samples_;
};

ScenarioSamples* MemoryCommandsTest::samples_ = nullptr;

using G = GeneralLayout;
using GF = GeneralField;

// A field identifier as the command line takes it.
std::string Id(uint32_t field) { return std::to_string(field); }

// The one general that the editing tests change. Its record in the game starts at the table's
// address plus 5 * kGeneralRecord.
constexpr uint32_t kGeneralIndex = 5;
constexpr uint32_t kGeneralRecord = GeneralLayout::kSize;

}  // namespace

TEST_F(MemoryCommandsTest, AttachNamesTheDetectedVersion) {
    for (uint32_t version = 5; version <= 9; ++version) {
        auto game = Game(std::to_string(version));
        const ProgramRun run = Cli({"memory", "attach", "--pid", Pid(*game)});
        EXPECT_EQ(run.exitCode, 0) << version << run.err;
        // The answer is a single line of process id, version number and version name. The name is
        // stored as UTF-16 and printed as UTF-8.
        EXPECT_EQ(run.out, Pid(*game) + " " + std::to_string(version) + " " +
                               textenc::Utf16ToUtf8(kGameVersions[version].name) + "\n");
    }
    auto unknown = StartSimulator(samples_->Japanese(), "unknown");
    ASSERT_TRUE(unknown->Ready()) << unknown->FirstLine();
    struct Case {
        const char* what;
        std::string pid;
        int exitCode;
        std::string message;
    };
    // Exit code 3 means the process was reached but its version is not known; 2 means there is no
    // such process. 4194305 is one more than the highest limit Linux allows for process ids.
    const Case cases[] = {
        {"unknown version", Pid(*unknown), 3, "shows no known game version"},
        {"process 0", "0", 2, "does not exist"},
        {"beyond any process id", "4194305", 2, "does not exist"},
    };
    for (const Case& c : cases) {
        // Attaching comes before the work of each command, so all three must fail alike, with the
        // message on the error stream and nothing on standard output.
        for (const char* command : {"attach", "dump", "get"}) {
            std::vector<std::string> args = {"memory", command};
            if (std::string(command) == "dump") args.push_back("General");
            if (std::string(command) == "get") args.insert(args.end(), {"General", "1", "1"});
            args.insert(args.end(), {"--pid", c.pid});
            const ProgramRun run = Cli(args);
            EXPECT_EQ(run.exitCode, c.exitCode) << c.what << " " << command;
            EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << " " << command << ": " << run.err;
            EXPECT_TRUE(run.out.empty()) << c.what << " " << command;
        }
    }
    // A process that is no game at all (this one: the kernel may keep the tool from reading its
    // parent, but a process may always read itself).
    ProcessGameLink selfLink;
    GameSource self(selfLink);
    // Attaching succeeds for a process that is no game; only the version check afterwards tells
    // them apart.
    ASSERT_TRUE(self.Attach(static_cast<uint32_t>(::getpid())));
    EXPECT_EQ(self.DetectVersion(), kNoVersion);
}

TEST_F(MemoryCommandsTest, AttachWithoutPidFindsARunningGame) {
    auto game = Game("8");
    const ProgramRun run = Cli({"memory", "attach"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Other games (other tests' children) may run too; the first one found is named.
    std::istringstream line(run.out);
    uint32_t pid = 0;
    uint32_t version = 0;
    line >> pid >> version;
    EXPECT_TRUE(version >= 5 && version <= 9) << run.out;
    // Only when the search happened to find this test's own game can the exact version be checked.
    if (pid == game->Pid()) {
        EXPECT_EQ(version, 8u);
    }
}

TEST_F(MemoryCommandsTest, AttachWithoutPidFindsAGameOfAnUnknownVersion) {
    auto unknown = StartSimulator(samples_->Japanese(), "unknown");
    ASSERT_TRUE(unknown->Ready()) << unknown->FirstLine();
    const ProgramRun run = Cli({"memory", "attach"});
    // Games of a known version (other tests' children) are attached to first.
    if (run.exitCode == 0) {
        // Another game answered, so all that can be checked is that the unknown one was not chosen
        // over it. The space after the id keeps 123 from matching 1234.
        EXPECT_NE(run.out.rfind(Pid(*unknown) + " ", 0), 0u) << run.out;
        return;
    }
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_NE(run.err.find("shows no known game version"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
}

TEST_F(MemoryCommandsTest, TheGamesTablesDumpAsTheFilesDo) {
    struct Case {
        const char* version;
        const char* lang;
    };
    // One version per language, so that the game's texts are checked in both Japanese and Chinese.
    for (const Case& c : {Case{"7", "ja"}, Case{"9", "zh"}}) {
        SCOPED_TRACE(c.version);
        auto game = Game(c.version);
        ExpectDumpsAgree(samples_->ForVersion(c.version), c.lang, *game);
        // Without --all this covers the other path, the dump of used records only, so game and
        // file must also agree on which records are in use.
        const ProgramRun fileCsv = Cli({"dump", samples_->ForVersion(c.version), "General", "--lang", c.lang, "--format", "csv"});
        const ProgramRun gameCsv = Cli({"memory", "dump", "General", "--pid", Pid(*game), "--format", "csv"});
        EXPECT_EQ(gameCsv.exitCode, 0) << gameCsv.err;
        EXPECT_EQ(gameCsv.out, fileCsv.out);
        const ProgramRun fileGet = Cli({"get", samples_->ForVersion(c.version), "General", "5", "1", "--lang", c.lang});
        const ProgramRun gameGet = Cli({"memory", "get", "General", "5", "1", "--pid", Pid(*game)});
        EXPECT_EQ(gameGet.exitCode, 0) << gameGet.err;
        EXPECT_EQ(gameGet.out, fileGet.out);
    }
}

TEST_F(MemoryCommandsTest, SetStoresFieldsAtTheGamesAddresses) {
    auto game = Game("7");
    const uint32_t general = TableAddress(*game, "General") + kGeneralIndex * kGeneralRecord;
    const uint32_t force = TableAddress(*game, "Force");
    ASSERT_NE(general, 0u);
    ASSERT_NE(force, 0u);
    std::vector<uint8_t> name(11, 0);
    ASSERT_TRUE(EncodeFieldText(kLanguageJapanese, u"山田", name.data(), 11));
    // Cuts the buffer just after its first zero byte. The comparison then covers the text and its
    // terminator, not the bytes that follow in the field.
    name.resize(std::find(name.begin(), name.end(), 0) - name.begin() + 1);

    // The same edits on a copy of the file: afterwards the game dumps as the copy does.
    const std::string copy = samples_->Path("edited.tvd");
    // Overwriting lets the test run again over a copy left in the same place.
    std::filesystem::copy_file(samples_->Japanese(), copy, std::filesystem::copy_options::overwrite_existing);
    // Each case gives the value as typed on the command line, the field's offset in the game's
    // record and the bytes expected there after the edit.
    struct Case {
        const char* what;
        std::string field;
        std::string value;
        bool text;
        uint32_t offset;
        std::vector<uint8_t> bytes;
    };
    // A number is stored as four bytes, lowest first: 77 becomes 4D 00 00 00. A reference to a
    // force is typed as an index but stored as an address, so force 3 becomes the Force table's
    // address plus three record sizes.
    const Case cases[] = {
        {"number", Id(GF::Valour), "77", false, G::kValour, LittleEndian(77)},
        {"pointer to a force", Id(GF::RefusedForce), "3", false, G::kRefusedForce,
         LittleEndian(force + 3 * ForceLayout::kSize)},
        {"given name", Id(GF::GivenName), "山田", true, G::kGivenName, name},
    };
    const std::string index = std::to_string(kGeneralIndex);
    for (const Case& c : cases) {
        std::vector<std::string> args = {"memory", "set", "General", index, c.field, c.value, "--pid", Pid(*game)};
        if (c.text) args.push_back("--text");
        const ProgramRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 0) << c.what << run.err;
        EXPECT_EQ(Peek(*game, general + c.offset, static_cast<uint32_t>(c.bytes.size())), c.bytes) << c.what;
        std::vector<std::string> fileArgs = {"set", copy, "General", index, c.field, c.value, "--lang", "ja"};
        if (c.text) fileArgs.push_back("--text");
        ASSERT_EQ(Cli(fileArgs).exitCode, 0) << c.what;
    }
    // Comparing every transferred table, not just the edited fields, also shows an edit that
    // spilled into another record or table.
    ExpectDumpsAgree(copy, "ja", *game);

    // No force: a null pointer in the game, read back as 0xFFFF.
    EXPECT_EQ(Cli({"memory", "set", "General", index, Id(GF::RefusedForce), "-1", "--pid", Pid(*game)}).exitCode, 0);
    EXPECT_EQ(Peek(*game, general + G::kRefusedForce, 4), LittleEndian(0));
    EXPECT_EQ(Cli({"memory", "get", "General", index, Id(GF::RefusedForce), "--pid", Pid(*game)}).out, "65535\t\n");
}

TEST_F(MemoryCommandsTest, BuildingsKeepTheirTilePointersAndNoTileIsWrittenAsNull) {
    auto game = Game("7");
    // Without --all only buildings in use are dumped, so a position in records need not be the
    // building's index; the index is read from the record.
    const ProgramRun inUse = Cli({"dump", samples_->Japanese(), "Building", "--lang", "ja"});
    ASSERT_EQ(inUse.exitCode, 0) << inUse.err;
    const json records = json::parse(inUse.out)["records"];
    // The test needs three buildings: one to edit, one in use that must stay as it is, and one
    // unused. Two used records and a table that is not full provide them.
    ASSERT_GE(records.size(), 2u);
    ASSERT_LT(records.size(), kTables[kBuilding].expansionCount);
    const auto tileField = [&](uint32_t building) {
        return TableAddress(*game, "Building") + building * kTables[kBuilding].gameRecordSize + BuildingLayout::kTile;
    };
    // The file holds a tile's index, the game its address. Tile 0 lies at kMapTilesStart itself
    // and each later one a tile record further on.
    const auto tilePointer = [](const json& record) {
        const uint32_t tile = record["values"][BuildingField::Tile].get<uint32_t>();
        return LittleEndian(gamesim::kMapTilesStart + tile * kTables[kMapTile].gameRecordSize);
    };
    const uint32_t edited = records[0]["index"];
    const uint32_t kept = records[1]["index"];
    const uint32_t unused = kTables[kBuilding].expansionCount - 1;
    // Makes sure the last slot really is unused before it serves as the building without a tile.
    ASSERT_NE(records.back()["index"], unused);
    EXPECT_EQ(Peek(*game, tileField(edited), 4), tilePointer(records[0]));
    EXPECT_EQ(Peek(*game, tileField(unused), 4), LittleEndian(0));

    // Both spellings of "no tile" must end as a null pointer, not as an address worked out from
    // index 65535.
    for (const char* none : {"-1", "65535"}) {
        const ProgramRun run =
            Cli({"memory", "set", "Building", std::to_string(edited), Id(BuildingField::Tile), none, "--pid", Pid(*game)});
        EXPECT_EQ(run.exitCode, 0) << none << run.err;
        EXPECT_EQ(Peek(*game, tileField(edited), 4), LittleEndian(0)) << none;
        // Saving one building must not disturb the pointers of the others: the used one keeps its
        // address, and the unused one stays null instead of gaining a tile.
        EXPECT_EQ(Peek(*game, tileField(kept), 4), tilePointer(records[1])) << none;
        EXPECT_EQ(Peek(*game, tileField(unused), 4), LittleEndian(0)) << none;
    }
}

TEST_F(MemoryCommandsTest, SetThatTheFieldOrTheCommandLineRefusesWritesNothing) {
    auto game = Game("7");
    const uint32_t general = TableAddress(*game, "General") + kGeneralIndex * kGeneralRecord;
    // The whole record is kept, not just the field, so a refused command that wrote anywhere in it
    // would show.
    const std::vector<uint8_t> before = Peek(*game, general, kGeneralRecord);
    const std::string index = std::to_string(kGeneralIndex);
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
    };
    // A field that cannot be set gives exit code 3, while a value or table name that cannot be
    // understood gives 1.
    const Case cases[] = {
        {"read-only field", {"General", index, Id(GF::ShownInfantry), "3"}, 3},
        {"not a number", {"General", index, Id(GF::Valour), "many"}, 1},
        {"no such table", {"Nowhere", index, Id(GF::Valour), "3"}, 1},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = {"memory", "set"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"--pid", Pid(*game)});
        EXPECT_EQ(Cli(args).exitCode, c.exitCode) << c.what;
        EXPECT_EQ(Peek(*game, general, kGeneralRecord), before) << c.what;
    }
}

TEST_F(MemoryCommandsTest, SaveAfterTheGameMovedOnIsRefused) {
    auto game = Game("7");
    // This is the address of the Valour field; subtracting kValour, as the next line does, gives
    // the start of the record.
    const uint32_t strength = TableAddress(*game, "General") + kGeneralIndex * kGeneralRecord + G::kValour;
    const std::vector<uint8_t> record = Peek(*game, strength - G::kValour, kGeneralRecord);

    // Read, then the game moves on before the save: nothing is written.
    ProcessGameLink link;
    // This test holds a session of its own instead of calling the command line tool, because the
    // game has to move on between the load and the save.
    GameSource session(link);
    auto data = std::make_unique<CGameDataMgr>();
    ASSERT_TRUE(session.Attach(game->Pid()));
    ASSERT_EQ(session.DetectVersion(), 7u);
    ASSERT_TRUE(session.Load(*data).IsDone());
    // The edit changes only the loaded copy. Nothing reaches the game until Save.
    ASSERT_EQ(data->SetFieldValue(kGeneral, kGeneralIndex, GF::Valour, FieldValue(int32_t{91})), 1);
    // Advancing changes the current date in the game's memory. Save compares that date with the
    // one seen at loading, and so notices that the game has moved on.
    ASSERT_EQ(game->Command("advance").value_or("").rfind("date", 0), 0u);
    EXPECT_EQ(session.Save(*data).status, SourceStatus::ChangedOutside);
    EXPECT_EQ(Peek(*game, strength - G::kValour, kGeneralRecord), record);

    // Read again, the save goes through. It also sets the game's date, and keeps that as the
    // stamp: a second save is let through too.
    ASSERT_TRUE(session.Load(*data).IsDone());
    // The edit is made again on the freshly loaded data, with the date change added before the one
    // save that writes both.
    ASSERT_EQ(data->SetFieldValue(kGeneral, kGeneralIndex, GF::Valour, FieldValue(int32_t{91})), 1);
    // Three 32-bit numbers, lowest byte first: 2A 06 is 0x062A, or 1578.
    const Bytes12 date = {0x2A, 0x06, 0, 0, 4, 0, 0, 0, 9, 0, 0, 0};  // 1578-4-9
    ASSERT_EQ(data->SetFieldValue(kGlobalInfo, 0, GlobalInfoField::CurrentDate, FieldValue(date)), 1);
    EXPECT_TRUE(session.Save(*data).IsDone());
    EXPECT_EQ(Peek(*game, strength, 4), LittleEndian(91));
    EXPECT_EQ(Peek(*game, TableAddress(*game, "GlobalInfo") + kChangeStampOffset, 12),
              std::vector<uint8_t>(date.begin(), date.end()));
    // If the session still held the stamp from loading, its own write of the date would look like
    // a change from outside and this save would be refused.
    EXPECT_TRUE(session.Save(*data).IsDone());

    // Each memory set reads the game first, so a game that moved on before it is written to.
    ASSERT_EQ(game->Command("advance").value_or("").rfind("date", 0), 0u);
    const ProgramRun run =
        Cli({"memory", "set", "General", std::to_string(kGeneralIndex), Id(GF::Valour), "92", "--pid", Pid(*game)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Peek(*game, strength, 4), LittleEndian(92));
}

TEST_F(MemoryCommandsTest, AGameThatQuitIsReportedExitedThenGone) {
    auto game = Game("7");
    const std::string pid = Pid(*game);
    {
        // The link and the session live in this inner block so that their hold on the process ends
        // before the commands below run.
        ProcessGameLink link;
        GameSource session(link);
        auto data = std::make_unique<CGameDataMgr>();
        ASSERT_TRUE(session.Attach(game->Pid()));
        ASSERT_EQ(session.DetectVersion(), 7u);
        // The game ends after the session has attached and detected its version, so the load and
        // the save below meet a process that vanished in mid-session.
        ASSERT_TRUE(game->Quit());

        // Ended but not yet reaped: the id still names the process.
        EXPECT_EQ(session.Load(*data).status, SourceStatus::Gone);
        EXPECT_EQ(session.Save(*data).status, SourceStatus::Gone);
    }  // Windows keeps an ended process while anyone holds it open, as this session did
    for (const char* command : {"attach", "dump"}) {
        std::vector<std::string> args = {"memory", command, "--pid", pid};
        // Puts the table name right after the command, ahead of --pid.
        if (std::string(command) == "dump") args.insert(args.begin() + 2, "General");
        const ProgramRun run = Cli(args);
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_NE(run.err.find("has exited"), std::string::npos) << command << ": " << run.err;
    }
    // Reaping collects the exit status and frees the process id, which moves the expected message
    // from "has exited" to "does not exist".
    ASSERT_EQ(game->Reap(), 0);
    // Reaped, the id names no process; Wine lets go of an ended process a moment after the last
    // handle closes, and until then it is still the exited game.
    ProgramRun gone;
    // The wait is bounded, so a process that is never let go fails the test after about ten
    // seconds instead of hanging it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        gone = Cli({"memory", "attach", "--pid", pid});
        ASSERT_EQ(gone.exitCode, 2) << gone.err;
        if (gone.err.find("does not exist") != std::string::npos) break;
        // While waiting, "has exited" is the only other message allowed; anything else fails at
        // once.
        ASSERT_NE(gone.err.find("has exited"), std::string::npos) << gone.err;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    } while (std::chrono::steady_clock::now() < deadline);
    // Checked again because the loop may have ended at the deadline instead of at the break.
    EXPECT_NE(gone.err.find("does not exist"), std::string::npos) << gone.err;
}

TEST_F(MemoryCommandsTest, DiffAndPatchWorkBetweenAFileAndTheGame) {
    auto game = Game("7");
    const std::string file = samples_->Japanese();
    const std::string index = std::to_string(kGeneralIndex);
    // Compares the General table alone, from the file to the game. The same arguments are used
    // three times: before the edit, after it, and once it has been undone.
    const std::vector<std::string> diffGeneral = {"diff", file, "game", "--table", "General", "--lang", "ja",
                                                  "--pid", Pid(*game)};
    const ProgramRun same = Cli(diffGeneral);
    ASSERT_EQ(same.exitCode, 0) << same.err;
    EXPECT_EQ(same.out, "{\"changes\":[]}\n");

    ASSERT_EQ(Cli({"memory", "set", "General", index, Id(GF::Valour), "77", "--pid", Pid(*game)}).exitCode, 0);
    const json changes = json::parse(Cli(diffGeneral).out)["changes"];
    ASSERT_EQ(changes.size(), 1u) << changes.dump();
    EXPECT_EQ(changes[0]["index"], kGeneralIndex);
    EXPECT_EQ(changes[0]["field"], GF::Valour);
    // "to" is the value on the second side of the diff, here the game.
    EXPECT_EQ(changes[0]["to"], 77);

    // The game's edit carried into a copy of the file by a patch, and a patch from the file into the
    // game (of the table compared: the game does not carry every column of every table).
    const std::string patch = samples_->Path("game.patch.json");
    const std::string copy = samples_->Path("patched.tvd");
    ASSERT_EQ(Cli({"patch", "make", file, "game", "-o", patch, "--table", "General", "--lang", "ja", "--pid", Pid(*game)}).exitCode, 0);
    // The result goes to a separate copy, so the scenario file keeps its old value and can serve
    // as the target of the reverse patch below.
    const ProgramRun toFile = Cli({"patch", "apply", file, patch, "-o", copy, "--lang", "ja"});
    ASSERT_EQ(toFile.exitCode, 0) << toFile.err;
    EXPECT_EQ(Cli({"get", copy, "General", index, Id(GF::Valour), "--lang", "ja"}).out, "77\t77\n");

    const std::string back = samples_->Path("back.patch.json");
    // Made from the copy back to the file, this patch holds the edit in reverse: from 77 to the
    // value the file has held all along.
    ASSERT_EQ(Cli({"patch", "make", copy, file, "-o", back, "--lang", "ja"}).exitCode, 0);
    const ProgramRun toGame = Cli({"patch", "apply", "game", back, "--pid", Pid(*game)});
    ASSERT_EQ(toGame.exitCode, 0) << toGame.err;
    // An empty diff shows that the second patch brought the game's General table back to what the
    // file holds.
    EXPECT_EQ(Cli(diffGeneral).out, "{\"changes\":[]}\n");
}
