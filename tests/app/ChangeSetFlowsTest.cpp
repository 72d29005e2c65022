// The change-set commands of the view: compare each pair of sources, apply the selected changes
// as one entry, refused and stale changes, patch files, and spreadsheet exports and imports.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ViewFakes.h"
#include "app/view/ChangeList.h"
#include "app/view/ChangeSetTexts.h"
#include "changeset/CsvText.h"
#include "changeset/PatchFile.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "support/TempFolder.h"
#include "textenc/Utf.h"

namespace apptest {
namespace {

using namespace tavrin::scenario;
using tavrin::kGeneral;
using tavrin::changeset::ChangeSet;

using M = MessageId;
using Messages = std::vector<MessageId>;

// Field numbers within the general table. The tests rely on kBiography being the lower one: a
// record's biography change is expected before its valour change, and FieldsOf is expected to
// answer {2, 44}. One patch document below also writes the field as a literal 44.
constexpr uint32_t kValour = 44, kBiography = 2;

// Copies the file byte for byte, so expectations can spell out the byte-order mark and the CRLF
// line ends exactly.
std::string ReadText(const std::filesystem::path& file) {
    const std::vector<uint8_t> bytes = tavrin::test::ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

// Every file holds general 1 with its own valour, general 2 with valour 40; the game has its own.
struct ChangeRig : ViewRig {
    // Both callbacks capture this, so a rig has to stay where it was constructed; a copied or
    // moved one would still read the old object's valours.
    ChangeRig() {
        files.onLoad = [this](tavrin::CGameDataMgr& mgr, const std::filesystem::path& file) {
            // The lookup runs at load time and by exact path. A file that was never registered
            // still loads with valour 50 for general 1, so only tests that need another value have
            // to name one.
            const auto it = fileValours.find(file);
            mgr.SetFieldValue(kGeneral, 1, kValour, it != fileValours.end() ? it->second : 50);
            mgr.SetFieldValue(kGeneral, 2, kValour, 40);
        };
        game.onRead = [this](tavrin::CGameDataMgr& mgr) {
            // gameValour is read when the game is read, not when the rig is built, so a test may
            // change it up to that moment.
            mgr.SetFieldValue(kGeneral, 1, kValour, gameValour);
            mgr.SetFieldValue(kGeneral, 2, kValour, 40);
        };
    }
    void OpenFile(const std::filesystem::path& file, int32_t valour) {
        // The valour is stored before Open because the load callback looks it up while the file is
        // being opened.
        fileValours[file] = valour;
        Open(kExpansionScenario, file);
    }
    // Makes a file loadable without opening it in the view. A path without an entry in
    // loadResults, such as "missing.tvd" below, is the case that ends in CannotOpenFile.
    void AddFile(const std::filesystem::path& file, int32_t valour) {
        fileValours[file] = valour;
        files.loadResults[file] = kExpansionScenario;
    }
    void ChooseToOpen(const std::filesystem::path& file) { prompts.openChoices.push_back(ChosenFile{file, 1}); }
    // Choices are used up in the order they were queued, one per file prompt. The filter number
    // picks the format on export: 1 goes with CSV and 2 with JSON.
    void ChooseToSave(const std::filesystem::path& file, uint32_t filter = 1) {
        prompts.saveChoices.push_back(ChosenFile{file, filter});
    }
    // The answer must be in place before Execute, as the command asks for the source while it
    // runs. A failed ASSERT here leaves only this helper; the calling test goes on.
    void Compare(CompareSource source) {
        changes.compareAnswer = source;
        ASSERT_TRUE(view->Execute(kCmdCompare));
    }
    int32_t Valour(uint32_t general) { return view->DataMgr().GetFieldValue(kGeneral, general, kValour); }
    // Sets a general's valour as an edit of the user, one journal entry.
    void Edit(uint32_t general, int32_t value) {
        list.Select({general});
        // The edit dialog's callback makes the change, so it lands inside the command and is
        // journalled as a user's edit. General and value are captured by copy because the callback
        // outlives this call. Tests show the general page before they call Edit.
        dialogs.onEdit = [=, this] { view->DataMgr().SetFieldValue(kGeneral, general, kValour, value); };
        dialogs.editAnswers = {{true, 1}};
        ASSERT_TRUE(view->Execute(kCmdEditSelection));
    }
    // The rows of the latest review. Call it only after a list has been shown, since back() needs
    // at least one entry.
    const std::vector<ChangeRow>& LastRows() { return changes.reviews.back().rows; }

    std::map<std::filesystem::path, int32_t> fileValours;
    // Differs from the 50, 60 and 65 used for files, so a row that came from the game can be told
    // by its number.
    int32_t gameValour = 80;
    tavrin::test::TempFolder folder;
};

// Tests use the inherited rig directly. Those that loop over independent cases build a ChangeRig
// of their own for each pass, so journal, prompts and reviews start empty.
class ChangeSetFlowTest : public ::testing::Test, public ChangeRig {};

TEST_F(ChangeSetFlowTest, CompareListsTheDifferencesOfEachPairOfSources) {
    struct Case {
        const char* name;
        std::function<void(ChangeRig&)> run;
        // What the compare window may offer depends on what is open: all three sources with a file
        // open, only the first with the game open, and none when nothing is open.
        CompareOffer offer;
        std::u16string fromText, toText;
        bool canApply;
    };
    const Case cases[] = {
        {"the open file and another file",
         [](ChangeRig& t) {
             t.OpenFile("a.tvd", 50);
             t.AddFile("b.tvd", 60);
             t.ChooseToOpen("b.tvd");
             t.Compare(CompareSource::OtherFile);
         },
         {true, true, true}, u"50", u"60", true},
        {"the open file and itself on disk",
         [](ChangeRig& t) {
             t.OpenFile("a.tvd", 50);
             t.view->Execute(kCmdPageGeneral);
             // The edit changes only the data in memory; fileValours still holds 50 for the disk.
             // The row therefore reads 70 to 50: "from" is the open data and "to" is the source it
             // is compared with.
             t.Edit(1, 70);
             t.Compare(CompareSource::OwnFile);
         },
         {true, true, true}, u"70", u"50", true},
        {"the open file and the game",
         [](ChangeRig& t) {
             t.OpenFile("a.tvd", 50);
             // The game was not attached before, so the comparison opens it for the read and has
             // to close it again. The next case attaches first and expects it to stay open.
             t.Compare(CompareSource::Game);
             EXPECT_FALSE(t.game.open) << "the game is left as it was found";
         },
         {true, true, true}, u"50", u"80", true},
        {"the game and a file",
         [](ChangeRig& t) {
             t.Attach();
             t.AddFile("b.tvd", 60);
             t.ChooseToOpen("b.tvd");
             t.Compare(CompareSource::OtherFile);
             EXPECT_TRUE(t.game.open);
         },
         {true, false, false}, u"80", u"60", true},
        {"two files, neither open",
         [](ChangeRig& t) {
             t.AddFile("a.tvd", 50);
             t.AddFile("b.tvd", 65);
             // The first file chosen becomes "from" and the second "to", giving 50 to 65. Nothing
             // is open to receive the changes, hence canApply is false.
             t.ChooseToOpen("a.tvd");
             t.ChooseToOpen("b.tvd");
             t.Compare(CompareSource::TwoFiles);
         },
         {false, false, false}, u"50", u"65", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeRig rig;
        c.run(rig);
        ASSERT_EQ(rig.changes.offers.size(), 1u);
        EXPECT_EQ(rig.changes.offers[0].otherFile, c.offer.otherFile);
        EXPECT_EQ(rig.changes.offers[0].ownFile, c.offer.ownFile);
        EXPECT_EQ(rig.changes.offers[0].game, c.offer.game);
        ASSERT_EQ(rig.changes.reviews.size(), 1u);
        const FakeChangeWindows::Shown& shown = rig.changes.reviews[0];
        EXPECT_EQ(shown.canApply, c.canApply);
        // General 2 has valour 40 in every file and in the game, so only general 1 can differ and
        // exactly one row is right.
        ASSERT_EQ(shown.rows.size(), 1u);
        const ChangeRow& row = shown.rows[0];
        EXPECT_EQ(row.table, kGeneral);
        EXPECT_EQ(row.record, 1u);
        EXPECT_EQ(row.field, kValour);
        EXPECT_EQ(row.column, u"武勇");
        EXPECT_STREQ(row.tableText.source, "历史武将(&H)");
        EXPECT_EQ(row.from, c.fromText);
        EXPECT_EQ(row.to, c.toText);
        EXPECT_EQ(rig.changes.progressBegun, 1);
        EXPECT_EQ(rig.changes.progressEnded, 1);
        // The ASSERT guards the back() calls below. The last progress report must have its two
        // numbers equal, meaning that the work done has reached the total.
        ASSERT_FALSE(rig.changes.progress.empty());
        EXPECT_EQ(rig.changes.progress.back().first, rig.changes.progress.back().second) << "ends complete";
        EXPECT_TRUE(rig.prompts.shown.empty());
    }
}

TEST_F(ChangeSetFlowTest, CompareOfEqualDataOrAnUnreadableFileShowsNoList) {
    OpenFile("a.tvd", 50);
    AddFile("same.tvd", 50);
    ChooseToOpen("same.tvd");
    Compare(CompareSource::OtherFile);
    // Shown messages pile up over the whole test, so each later expectation repeats the earlier
    // ones and adds its own at the end.
    EXPECT_EQ(prompts.shown, Messages({M::NoDifferences}));
    ChooseToOpen("missing.tvd");
    Compare(CompareSource::OtherFile);
    EXPECT_EQ(prompts.shown, Messages({M::NoDifferences, M::CannotOpenFile}));
    game.running = false;
    Compare(CompareSource::Game);
    EXPECT_EQ(prompts.shown, Messages({M::NoDifferences, M::CannotOpenFile, M::GameNotFound}));
    EXPECT_TRUE(changes.reviews.empty());
}

TEST_F(ChangeSetFlowTest, TheSelectedDifferencesAreAppliedAsOneEntryThatUndoes) {
    AddFile("a.tvd", 50);
    AddFile("b.tvd", 60);
    // Replaces the rig's load callback, so fileValours plays no part here. Generals 1 to 3 get 10,
    // 20 and 30 from a.tvd and 15, 25 and 35 from b.tvd, which gives three differences to choose
    // from.
    files.onLoad = [](tavrin::CGameDataMgr& mgr, const std::filesystem::path& file) {
        const bool other = file == "b.tvd";
        for (uint32_t general = 1; general <= 3; ++general) {
            mgr.SetFieldValue(kGeneral, general, kValour, static_cast<int32_t>(general * 10 + (other ? 5 : 0)));
        }
    };
    view->OpenScenario("a.tvd");
    view->Execute(kCmdPageGeneral);
    ChooseToOpen("b.tvd");
    // The indices are positions in the rows shown: 0 and 2 are generals 1 and 3. The answer is
    // queued before Compare because the review opens inside that command.
    changes.reviewAnswers.push_back({ReviewAction::Apply, {0, 2}});
    Compare(CompareSource::OtherFile);
    ASSERT_EQ(LastRows().size(), 3u);
    EXPECT_EQ(Valour(1), 15);
    EXPECT_EQ(Valour(2), 20) << "not selected";
    EXPECT_EQ(Valour(3), 35);
    // Two cells changed but one entry was made, so the single undo below takes both back and
    // leaves the data unchanged again.
    ASSERT_EQ(view->Journal().Count(), 1u);
    EXPECT_EQ(view->Journal().Entry(0).facts.kind, tavrin::journal::EditKind::ApplyChanges);
    EXPECT_TRUE(view->DataChanged());
    EXPECT_EQ(list.marked.size(), 2u) << "the list marks the applied cells";

    ASSERT_TRUE(view->Execute(kCmdUndo));
    EXPECT_EQ(Valour(1), 10);
    EXPECT_EQ(Valour(3), 30);
    EXPECT_FALSE(view->DataChanged());
}

TEST_F(ChangeSetFlowTest, RefusedAndStaleChangesAreListedAndTheUserChoosesAllOrTheRest) {
    const std::filesystem::path patch = folder / "edits.json";
    const ChangeSet edits = {
        {kGeneral, 1, kValour, 50, 90, u"50", u"90"},
        {kGeneral, 2, kValour, 33, 99, u"33", u"99"},  // general 2 has 40: stale
    };
    // Written once into the fixture's folder and read by both inner rigs; applying a patch does
    // not use it up.
    tavrin::test::WriteText(patch, tavrin::changeset::WritePatch(edits));
    // No gives up the whole apply, Yes applies what was not refused. With Yes general 1 goes from
    // 50 to 90; general 2 stays at 40 either way.
    for (const MessageAnswer answer : {MessageAnswer::No, MessageAnswer::Yes}) {
        SCOPED_TRACE(answer == MessageAnswer::Yes ? "the rest" : "nothing");
        ChangeRig rig;
        rig.OpenFile("a.tvd", 50);
        rig.ChooseToOpen(patch);
        rig.changes.reviewAnswers.push_back({ReviewAction::Apply, {0, 1}});
        rig.prompts.answers = {answer};
        ASSERT_TRUE(rig.view->Execute(kCmdApplyPatch));

        const FakeChangeWindows::Shown& preview = rig.changes.reviews.at(0);
        EXPECT_TRUE(preview.showsCurrent);
        ASSERT_EQ(preview.rows.size(), 2u);
        // A change is stale when its "from" is not the present value. The first has 50 against 50
        // and is current; the second has 33 against 40. The preview already marks this, before
        // anything is applied.
        EXPECT_FALSE(preview.rows[0].stale);
        EXPECT_EQ(preview.rows[0].current, u"50");
        EXPECT_TRUE(preview.rows[1].stale);
        EXPECT_EQ(preview.rows[1].current, u"40");

        EXPECT_EQ(rig.prompts.shown, Messages({M::ChangesRefused}));
        ASSERT_EQ(rig.prompts.lines.size(), 1u);
        ASSERT_EQ(rig.prompts.lines[0].size(), 2u) << "the change, then its reason";
        EXPECT_EQ(rig.prompts.lines[0][0].literal, u"General 2 武勇: 33 -> 99");
        EXPECT_STREQ(rig.prompts.lines[0][1].text.source,
                     tavrin::app::RefusalReasonText(tavrin::changeset::RefusalReason::Stale).source);
        const bool rest = answer == MessageAnswer::Yes;
        EXPECT_EQ(rig.Valour(1), rest ? 90 : 50);
        EXPECT_EQ(rig.Valour(2), 40);
        EXPECT_EQ(rig.view->Journal().Count(), rest ? 1u : 0u);
        // Checked for both answers: an apply that was given up must not remain as an undone entry
        // which the user could redo.
        EXPECT_FALSE(rig.view->IsCommandEnabled(kCmdRedo)) << "a refused apply leaves nothing to redo";
        EXPECT_EQ(rig.view->DataChanged(), rest);
    }
}

TEST_F(ChangeSetFlowTest, ABadPatchFileIsNamedAndChangesNothing) {
    struct Case {
        const char* name;
        std::string document;
        tavrin::changeset::PatchError error;
    };
    const Case cases[] = {
        {"not JSON", "{\"version\":1,", tavrin::changeset::PatchError::NotJson},
        {"no version", "{\"changes\":[]}", tavrin::changeset::PatchError::NotAPatch},
        {"another version", "{\"version\":2,\"changes\":[]}", tavrin::changeset::PatchError::UnknownVersion},
        {"a change without its texts",
         "{\"version\":1,\"changes\":[{\"table_id\":5,\"index\":1,\"field\":44,\"from\":50,\"to\":60}]}",
         tavrin::changeset::PatchError::BadChange},
    };
    OpenFile("a.tvd", 50);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path patch = folder / "bad.json";
        tavrin::test::WriteText(patch, c.document);
        // Cleared on each pass so that the exact comparison below sees only this document's
        // message and lines.
        prompts.shown.clear();
        prompts.lines.clear();
        ChooseToOpen(patch);
        ASSERT_TRUE(view->Execute(kCmdApplyPatch));
        EXPECT_EQ(prompts.shown, Messages({M::PatchUnreadable}));
        ASSERT_EQ(prompts.lines.size(), 1u);
        ASSERT_EQ(prompts.lines[0].size(), 2u);
        // The first line names the file and the second gives the reason, which is what sets the
        // cases apart; the message id is the same for all of them.
        EXPECT_EQ(prompts.lines[0][0].literal, patch.u16string());
        EXPECT_STREQ(prompts.lines[0][1].text.source, tavrin::app::PatchErrorText(c.error).source);
    }
    // A file that does not exist is reported with the same message as one that cannot be
    // understood.
    ChooseToOpen(folder / "missing.json");
    ASSERT_TRUE(view->Execute(kCmdApplyPatch));
    EXPECT_EQ(prompts.shown.back(), M::PatchUnreadable);
    EXPECT_TRUE(changes.reviews.empty());
    EXPECT_EQ(Valour(1), 50);
    EXPECT_EQ(view->Journal().Count(), 0u);
}

TEST_F(ChangeSetFlowTest, TheSelectedDifferencesAndTheUnsavedEditsSaveAsPatches) {
    OpenFile("a.tvd", 50);
    view->Execute(kCmdPageGeneral);
    AddFile("b.tvd", 60);
    ChooseToOpen("b.tvd");
    const std::filesystem::path compared = folder / "compared.json";
    ChooseToSave(compared);
    const tavrin::app::ChangeFilter filter{kGeneral, kValour};
    // Only one answer is queued. Saving a patch brings the list up a second time, which lets the
    // test see that the filter and the selection were carried over; that second showing ends the
    // command.
    changes.reviewAnswers.push_back({ReviewAction::SavePatch, {0}, filter});
    Compare(CompareSource::OtherFile);
    ASSERT_EQ(changes.reviews.size(), 2u) << "the list stays after a save";
    EXPECT_EQ(changes.reviews[0].filter, tavrin::app::ChangeFilter{});
    EXPECT_TRUE(changes.reviews[0].selected.empty());
    EXPECT_EQ(changes.reviews[1].filter, filter) << "as the user left it";
    EXPECT_EQ(changes.reviews[1].selected, std::vector<size_t>({0}));
    // The patch is compared after reading it back, so the test depends on the changes it holds and
    // not on how the JSON is laid out.
    EXPECT_EQ(tavrin::changeset::ReadPatch(ReadText(compared)).changes,
              ChangeSet({{kGeneral, 1, kValour, 50, 60, u"50", u"60"}}));

    EXPECT_FALSE(view->IsCommandEnabled(kCmdPatchFromJournal)) << "nothing unsaved";
    // General 2 is edited first, yet the expected patch lists general 1 first: the changes come in
    // record order, not in the order of the edits.
    Edit(2, 47);
    Edit(1, 55);
    const std::filesystem::path unsaved = folder / "unsaved.json";
    ChooseToSave(unsaved);
    ASSERT_TRUE(view->Execute(kCmdPatchFromJournal));
    const ChangeSet expected = {{kGeneral, 1, kValour, 50, 55, u"50", u"55"}, {kGeneral, 2, kValour, 40, 47, u"40", u"47"}};
    EXPECT_EQ(tavrin::changeset::ReadPatch(ReadText(unsaved)).changes, expected);
    EXPECT_EQ(Valour(1), 55) << "the journal went back to the save and forth again";
    // Both edits must still be in force after the patch was built, so the journal position has to
    // be back at 2.
    EXPECT_EQ(view->Journal().Position(), 2u);

    // The patch brings the edits to the file as it is on disk.
    ChangeRig fresh;
    // Starts from the saved values 50 and 40, which match the "from" values in the patch, so
    // neither change is stale and both arrive in one entry.
    fresh.OpenFile("a.tvd", 50);
    fresh.ChooseToOpen(unsaved);
    fresh.changes.reviewAnswers.push_back({ReviewAction::Apply, {0, 1}});
    ASSERT_TRUE(fresh.view->Execute(kCmdApplyPatch));
    EXPECT_EQ(fresh.Valour(1), 55);
    EXPECT_EQ(fresh.Valour(2), 47);
    EXPECT_EQ(fresh.view->Journal().Count(), 1u);
}

// ---- Spreadsheets ----

TEST_F(ChangeSetFlowTest, ExportWritesTheRowsTheListShowsInItsOrder) {
    OpenFile("a.tvd", 50);
    view->Execute(kCmdPageGeneral);
    view->ColumnLists().Replace(kGeneral, std::vector<int32_t>{0, kValour});
    // The list shows general 2 before general 1, and the file must follow that order rather than
    // the record numbers.
    list.shownRecords = {2, 1};
    changes.exportAnswer = ExportScope{false, false};
    const std::filesystem::path csv = folder / "generals.csv";
    ChooseToSave(csv);
    ASSERT_TRUE(view->Execute(kCmdExportPage));
    // The index column is written ahead of the page's own columns, here fields 0 and 44. For
    // general 2 that makes index 2, field 0 with 2, and valour 40.
    EXPECT_EQ(ReadText(csv), "\xEF\xBB\xBFindex,序号,武勇\r\n2,2,40\r\n1,1,50\r\n");
    EXPECT_EQ(changes.progressEnded, 1);

    changes.exportAnswer = ExportScope{true, true};
    const std::filesystem::path json = folder / "generals.json";
    ChooseToSave(json, 2);
    ASSERT_TRUE(view->Execute(kCmdExportPage));
    const std::string document = ReadText(json);
    EXPECT_NE(document.find("\"table\": \"General\""), std::string::npos);
    // Only a lower bound, far above what the two listed rows could fill, so the test does not
    // depend on the exact number of records.
    EXPECT_GT(std::count(document.begin(), document.end(), '\n'), 1000) << "every record";
}

TEST_F(ChangeSetFlowTest, AnExportedPageReadsBackAsNoChangesAndItsEditsAsAChangeSet) {
    OpenFile("a.tvd", 50);
    view->Execute(kCmdPageGeneral);
    // Only three records are exported. Reading them back must give no differences, so records
    // missing from a sheet do not count as changed.
    list.shownRecords = {1, 2, 3};
    for (const bool json : {false, true}) {
        SCOPED_TRACE(json ? "JSON" : "CSV");
        const std::filesystem::path file = folder / (json ? "page.json" : "page.csv");
        changes.exportAnswer = ExportScope{false, false};
        ChooseToSave(file, json ? 2 : 1);
        ASSERT_TRUE(view->Execute(kCmdExportPage));
        // The import's message is checked alone, so whatever the export or the previous pass
        // showed is dropped first.
        prompts.shown.clear();
        ChooseToOpen(file);
        ASSERT_TRUE(view->Execute(kCmdImportTable));
        EXPECT_EQ(prompts.shown, Messages({M::NoDifferences}));
    }

    // A spreadsheet program saves the sheet with the valour of general 1 raised.
    const std::filesystem::path edited = folder / "edited.csv";
    changes.exportAnswer = ExportScope{false, false};
    ChooseToSave(edited);
    ASSERT_TRUE(view->Execute(kCmdExportPage));
    std::string text = ReadText(edited);
    const std::vector<tavrin::changeset::CsvRow> before = [&] {
        std::vector<tavrin::changeset::CsvRow> rows;
        tavrin::changeset::ParseCsv(text, rows);
        return rows;
    }();
    // The column is found by its heading, so the order of the page's columns does not matter. The
    // page must list valour, as the position is used to index the row below.
    const auto valourColumn = std::find(before[0].begin(), before[0].end(), "武勇") - before[0].begin();
    std::vector<tavrin::changeset::CsvRow> rows = before;
    // Row 0 is the heading and the list shows general 1 first, so row 1 is general 1.
    rows[1][static_cast<size_t>(valourColumn)] = "77";
    std::string sheet = "\xEF\xBB\xBF";
    for (const auto& row : rows) {
        // Each cell goes through CsvField again, because the parsed cells hold plain text and a
        // comma or quote inside one would otherwise split the row.
        for (size_t c = 0; c < row.size(); ++c) sheet += (c > 0 ? "," : "") + tavrin::changeset::CsvField(row[c]);
        sheet += "\r\n";
    }
    tavrin::test::WriteText(edited, sheet);
    ChooseToOpen(edited);
    changes.reviewAnswers.push_back({ReviewAction::Apply, {0}});
    ASSERT_TRUE(view->Execute(kCmdImportTable));
    ASSERT_EQ(LastRows().size(), 1u);
    EXPECT_EQ(LastRows()[0].from, u"50");
    EXPECT_EQ(LastRows()[0].to, u"77");
    EXPECT_EQ(Valour(1), 77);
    EXPECT_EQ(view->Journal().Count(), 1u);
}

TEST_F(ChangeSetFlowTest, ACsvAsASpreadsheetProgramSavesItIsImported) {
    OpenFile("a.tvd", 50);
    view->Execute(kCmdPageGeneral);
    // A byte-order mark, CRLF, and a quoted field with a comma, quotes and a line break.
    const std::string sheet =
        "\xEF\xBB\xBF" "index,列伝,武勇\r\n"
        "1,\"甲, \"\"乙\"\"\r\n丙\",51\r\n"
        "2,,40\r\n"
        "9999,,1\r\n";
    const std::filesystem::path file = folder / "sheet.csv";
    tavrin::test::WriteText(file, sheet);
    ChooseToOpen(file);
    changes.reviewAnswers.push_back({ReviewAction::Apply, {0, 1}});
    ASSERT_TRUE(view->Execute(kCmdImportTable));
    // Index 9999 is no general, so that one row is skipped and counted while the rest of the sheet
    // is still imported. General 2's row repeats what it already has and adds no change.
    EXPECT_EQ(prompts.shown, Messages({M::TableRowsSkipped}));
    EXPECT_EQ(prompts.numbers.back(), std::vector<uint32_t>({1}));
    ASSERT_EQ(LastRows().size(), 2u);
    EXPECT_EQ(LastRows()[0].field, kBiography);
    // The doubled quotes are read as single ones, while the comma and the line break inside the
    // quoted field are kept.
    EXPECT_EQ(LastRows()[0].to, u"甲, \"乙\"\r\n丙");
    EXPECT_EQ(LastRows()[1].to, u"51");
    // A reset ends the life of texts handed out from the arena earlier, so only the pointer
    // fetched below may be read after it.
    view->DataMgr().Arena().Reset();
    const char16_t* biography = nullptr;
    view->DataMgr().GetFieldText(kGeneral, 1, kBiography, nullptr, biography);
    EXPECT_EQ(std::u16string(biography), u"甲, \"乙\"\r\n丙");
    EXPECT_EQ(Valour(1), 51);
}

TEST_F(ChangeSetFlowTest, ASheetThatCannotBeReadIsNamedAndChangesNothing) {
    struct Case {
        const char* name;
        std::string document;
        tavrin::changeset::TableEditsError error;
    };
    // Each of these refuses the whole sheet before any list is shown, unlike a row with an unknown
    // index, which is merely skipped.
    const Case cases[] = {
        {"no index column", "名,武勇\r\n1,2\r\n", tavrin::changeset::TableEditsError::NoIndexColumn},
        {"a column of another table", "index,兵粮\r\n1,2\r\n", tavrin::changeset::TableEditsError::UnknownColumn},
        {"an open quote", "index,列伝\r\n1,\"abc\r\n", tavrin::changeset::TableEditsError::UnclosedQuote},
    };
    OpenFile("a.tvd", 50);
    view->Execute(kCmdPageGeneral);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path file = folder / "bad.csv";
        tavrin::test::WriteText(file, c.document);
        prompts.lines.clear();
        ChooseToOpen(file);
        ASSERT_TRUE(view->Execute(kCmdImportTable));
        // The shown messages are not cleared between passes, so only the latest one is looked at.
        EXPECT_EQ(prompts.shown.back(), M::TableUnreadable);
        ASSERT_GE(prompts.lines.size(), 1u);
        EXPECT_STREQ(prompts.lines[0][1].text.source, tavrin::app::TableEditsErrorText(c.error).source);
    }
    EXPECT_TRUE(changes.reviews.empty());
    EXPECT_EQ(view->Journal().Count(), 0u);
}

// ---- The change list's filters ----

TEST(ChangeListTest, FiltersByTableAndColumn) {
    tavrin::CGameDataMgr mgr;
    // The third change has equal numbers and differs only in its texts, as a text field does. A
    // row's position equals its change's position in the set, which is what the indices below
    // refer to.
    const ChangeSet set = {
        {tavrin::kForce, 1, 5, 0, 1, u"0", u"1"},
        {kGeneral, 1, kValour, 1, 2, u"1", u"2"},
        {kGeneral, 2, kBiography, 0, 0, u"a", u"b"},
        {kGeneral, 3, kValour, 1, 2, u"1", u"2"},
    };
    const std::vector<ChangeRow> rows = ChangeRows(mgr, set);
    EXPECT_EQ(TablesOf(rows), (std::vector<uint32_t>{tavrin::kForce, kGeneral}));
    // Valour comes first among the general rows, yet biography is expected first: the fields are
    // listed by number and without repeats, although valour occurs twice.
    EXPECT_EQ(FieldsOf(rows, kGeneral), (std::vector<uint32_t>{kBiography, kValour}));
    // An empty filter lets every row through; naming a table, then a field as well, narrows it
    // step by step. The answers are positions in the unfiltered rows, so they can be passed on as
    // a selection.
    EXPECT_EQ(FilteredRows(rows, {}), (std::vector<size_t>{0, 1, 2, 3}));
    EXPECT_EQ(FilteredRows(rows, {kGeneral, std::nullopt}), (std::vector<size_t>{1, 2, 3}));
    EXPECT_EQ(FilteredRows(rows, {kGeneral, kValour}), (std::vector<size_t>{1, 3}));
    // The changes come back in the order of the selection, 3 before 0, not in the order of the
    // set.
    EXPECT_EQ(SelectedChanges(set, std::vector<size_t>{3, 0}), (ChangeSet{set[3], set[0]}));
}

}  // namespace
}  // namespace apptest
