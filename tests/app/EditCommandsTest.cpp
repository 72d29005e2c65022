// The editing commands of the main view, the dialogs they run and the help texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ViewFakes.h"
#include "app/view/DialogTexts.h"
#include "app/view/MenuTables.h"
#include "database/GameDataMgr.h"
#include "database/GameDatabase.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "samplegen/SampleScenario.h"
#include "platform/DataPaths.h"
#include "support/TempFolder.h"
#include "ui/controls/editlogic/EditForms.h"
#include "editorfiles/ColumnOrderFile.h"

namespace apptest {
namespace {

using namespace tavrin;
using M = MessageId;
using Messages = std::vector<MessageId>;
using GF = GeneralField;

// A view with a generated expansion scenario open (Chinese: version 8).
class SampleViewTest : public ViewTest {
protected:
    // The data is generated straight into the view's manager and not through a command, so
    // DataChanged is still false when a test begins. The tests of failing commands rely on that. A
    // failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        Open(kSourceExpansionScenario);
        ASSERT_EQ(GenerateSampleScenario(view->DataMgr(), SampleOptions{true, kLanguageChinese, 7}).status,
                  SampleStatus::Generated);
    }

    CGameDataMgr& Mgr() { return view->DataMgr(); }

    // The first records in use of a table.
    std::vector<uint32_t> RecordsInUse(uint32_t table, size_t count) {
        // Returns record numbers in ascending order. If the table holds fewer than asked for, the
        // test is marked as failed but goes on with the shorter list.
        std::vector<uint32_t> records;
        for (uint32_t i = 0; i < Mgr().RecordCount(table) && records.size() < count; ++i) {
            if (Mgr().IsRecordValid(table, i)) records.push_back(i);
        }
        EXPECT_EQ(records.size(), count);
        return records;
    }

    size_t CountInUse(uint32_t table) {
        size_t count = 0;
        // Goes through the whole table, since records in use need not lie next to each other.
        for (uint32_t i = 0; i < Mgr().RecordCount(table); ++i) count += Mgr().IsRecordValid(table, i) ? 1 : 0;
        return count;
    }

    bool Listed(uint32_t table, uint32_t index, uint32_t listOffset, uint32_t general) {
        // The offset is in bytes from the start of the record and names one of its lists. Where
        // ListAt gives no list, the answer is that the general is not in it.
        const IndexList* list = Mgr().Database().ListAt(Mgr().GetRecord(table, index) + listOffset);
        return list != nullptr && list->Contains(general);
    }
};

SearchState Search(std::u16string text, bool initialised = true) {
    SearchState state;
    state.column = 2;
    state.text = std::move(text);
    state.findAll = true;
    // Differs from the two flags around it, so a mix-up with either of them on the way to the list
    // would show in the find test.
    state.exact = false;
    state.inSelection = true;
    state.initialised = initialised;
    return state;
}

}  // namespace

// ---- Multi-item edit and its modes ----

TEST_F(ViewTest, MultiItemEditRefreshesAfterAnyChangeAndMarksOnlySuccess) {
    struct Case {
        EditDialogOutcome answer;
        bool refreshed;
        bool changed;
    };
    // The first value says whether the dialog was confirmed, the number how the edit went. 1
    // refreshes the rows and sets the changed flag, -1 refreshes them without setting it, and 0
    // does neither. An unconfirmed dialog does nothing, even with a 1 beside it.
    const Case cases[] = {
        {{true, 1}, true, true},
        {{true, -1}, true, false},
        {{true, 0}, false, false},
        {{false, 1}, false, false},
    };
    for (const Case& c : cases) {
        // Opening again in each round starts with a clear changed flag; the first case sets it and
        // the following ones expect it to be false.
        Open(kSourceScenario);
        view->Execute(kCmdPageGeneral);
        // Picks a mode other than the initial one, so the request below shows that the current
        // setting is passed on.
        view->Execute(kCmdEditModeAdd);
        list.Select({4, 9});
        // Drops whatever was recorded while the page was being shown; from here on it is the edit
        // that counts.
        list.refreshed.clear();
        dialogs.editAnswers = {c.answer};
        ASSERT_TRUE(view->Execute(kCmdEditSelection));

        ASSERT_EQ(dialogs.edits.size(), 1u);
        const EditDialogRequest& call = dialogs.edits.back();
        EXPECT_EQ(call.page, kGeneral);
        EXPECT_EQ(call.mode, kEditFields);
        EXPECT_EQ(call.records, (std::vector<uint32_t>{4, 9}));
        EXPECT_EQ(call.version, 4u);
        EXPECT_EQ(call.sourceKind, kSourceScenario);
        EXPECT_EQ(call.textBoxEditMode, kEditModeAdd);
        // Refreshing goes by row in the list and not by record: records 4 and 9 are the selection,
        // rows 0 and 1 are what gets refreshed.
        const std::vector<uint32_t> refreshed = c.refreshed ? std::vector<uint32_t>{0, 1} : std::vector<uint32_t>{};
        EXPECT_EQ(list.refreshed, refreshed);
        EXPECT_EQ(view->DataChanged(), c.changed);
        // Has to stay at the end of the round, because call refers to an element of this vector.
        // It also lets the next round expect exactly one request.
        dialogs.edits.clear();
    }
}

TEST_F(ViewTest, SpecialModesOpenTheDialogForTheSelection) {
    struct Case {
        uint32_t pageCommand;
        uint32_t command;
        uint32_t mode;
    };
    const Case cases[] = {
        {kCmdPageForce, kCmdForceRelations, kEditForceRelations},
        {kCmdPageGeneral, kCmdPersonRelations, kEditPersonRelations},
        {kCmdPageForce, kCmdForceTechnologies, kEditForceTechnologies},
        {kCmdPageForce, kCmdForceCultures, kEditForceCultures},
    };
    Open(kSourceExpansionScenario);
    for (const Case& c : cases) {
        // The page decides what the selected number means: record 2 is a general in the second
        // case and a force in the others.
        view->Execute(c.pageCommand);
        list.Select({2});
        ASSERT_TRUE(view->Execute(c.command)) << c.command;
        // Stops the test before back() is used on an empty vector, which would be undefined.
        ASSERT_FALSE(dialogs.edits.empty());
        EXPECT_EQ(dialogs.edits.back().mode, c.mode) << c.command;
        EXPECT_EQ(dialogs.edits.back().records, std::vector<uint32_t>{2});
    }
    // Without a selection nothing opens.
    list.Select({});
    // The last case has left the force page open, so the empty selection is the one thing that
    // keeps the dialog from opening.
    const size_t runs = dialogs.edits.size();
    view->Execute(kCmdForceRelations);
    EXPECT_EQ(dialogs.edits.size(), runs);
}

TEST_F(ViewTest, DoubleClickEditsTheSelection) {
    Open(kSourceScenario);
    list.Select({1});
    // Calls the method directly and not through a command. The request has to be the ordinary
    // field edit, the same mode that kCmdEditSelection asks for.
    view->EditSelection();
    ASSERT_EQ(dialogs.edits.size(), 1u);
    EXPECT_EQ(dialogs.edits[0].mode, kEditFields);
}

// ---- Maximise abilities ----

TEST_F(SampleViewTest, MaximiseAbilitiesSetsNineFieldsInEverySelectedGeneral) {
    view->Execute(kCmdPageGeneral);
    const std::vector<uint32_t> generals = RecordsInUse(kGeneral, 3);
    list.Select(generals);
    ASSERT_TRUE(view->Execute(kCmdMaximiseAbilities));
    for (uint32_t general : generals) {
        // Four abilities go to 120 and the five troop skills below to 4, which makes the nine
        // fields of the test's name. The old values do not matter, as both are set and not added.
        for (uint32_t field : {GF::Leadership, GF::Valour, GF::Intellect, GF::Politics}) {
            EXPECT_EQ(Mgr().GetFieldValue(kGeneral, general, field), 120);
        }
        for (uint32_t field : {GF::Infantry, GF::Cavalry, GF::Archery, GF::Gunnery, GF::Siege}) {
            EXPECT_EQ(Mgr().GetFieldValue(kGeneral, general, field), 4);
        }
    }
    EXPECT_EQ(list.refreshed, (std::vector<uint32_t>{0, 1, 2}));
    // Three rows are refreshed but the list is redrawn once, after all the generals are done.
    EXPECT_EQ(list.redraws, 1);
    EXPECT_TRUE(view->DataChanged());
}

// ---- Affiliation ----

TEST_F(SampleViewTest, AffiliationAssignsEverySelectedGeneral) {
    view->Execute(kCmdPageGeneral);
    // Two generals, so that a command which stops after the first one would fail in the loop
    // below.
    const std::vector<uint32_t> generals = RecordsInUse(kGeneral, 2);
    const uint32_t force = RecordsInUse(kForce, 1)[0];
    const uint32_t base = RecordsInUse(kBase, 1)[0];
    list.Select(generals);
    // The choices travel in the third member, and the number before it stays 0. The command still
    // marks the data as changed, so unlike the field edit it does not go by that number. Force
    // setting 1 leads to kCharList2 and city setting 2 to kRonin.
    dialogs.editAnswers = {{true, 0, {.forceSetting = 1, .force = force, .citySetting = 2, .base = base}}};
    ASSERT_TRUE(view->Execute(kCmdAffiliation));

    ASSERT_EQ(dialogs.edits.size(), 1u);
    EXPECT_EQ(dialogs.edits[0].page, kGeneral);
    EXPECT_EQ(dialogs.edits[0].mode, kEditPicker);
    // The picker is not given the selection; it collects the choices, and the command applies them
    // to the selected generals afterwards.
    EXPECT_TRUE(dialogs.edits[0].records.empty());
    for (uint32_t general : generals) {
        EXPECT_TRUE(Listed(kForce, force, ForceLayout::kCharList2, general));
        EXPECT_TRUE(Listed(kBase, base, BaseLayout::kRonin, general));
    }
    EXPECT_TRUE(view->DataChanged());
    EXPECT_TRUE(list.refreshed.empty());
}

TEST_F(SampleViewTest, AffiliationWithoutChoicesOrSelectionChangesNothing) {
    view->Execute(kCmdPageGeneral);
    const uint32_t general = RecordsInUse(kGeneral, 1)[0];
    const uint32_t force = RecordsInUse(kForce, 1)[0];

    // A combo box without a choice: nothing assigned, but the selection counts as a change.
    list.Select({general});
    // The force side is complete and the city setting is missing. One gap is enough to keep the
    // force from being assigned as well.
    dialogs.editAnswers = {{true, 0, {.forceSetting = 1, .force = force, .citySetting = std::nullopt, .base = 3}}};
    view->Execute(kCmdAffiliation);
    EXPECT_FALSE(Listed(kForce, force, ForceLayout::kCharList2, general));
    EXPECT_TRUE(view->DataChanged());

    // No selection: the flag stays as it was.
    prompts.answers = {MessageAnswer::Discard};
    // Reloading clears the changed flag that the first part has left behind; the Discard answer is
    // for the question about unsaved changes. Without this step the next check could not tell an
    // old flag from a new one.
    view->Execute(kCmdReload);
    list.Select({});
    dialogs.editAnswers = {{true, 0, {.forceSetting = 1, .force = force, .citySetting = 2, .base = 3}}};
    view->Execute(kCmdAffiliation);
    EXPECT_FALSE(view->DataChanged());

    // Cancel: nothing.
    list.Select({general});
    // The general is selected again, so what prevents the assignment now is the cancelled dialog
    // and not an empty selection.
    dialogs.editAnswers = {{false, 0}};
    view->Execute(kCmdAffiliation);
    EXPECT_FALSE(Listed(kForce, force, ForceLayout::kCharList2, general));
    EXPECT_FALSE(view->DataChanged());
}

// ---- Import ----

TEST_F(ViewTest, ImportAsksForTheFileThenTheTablesAndShowsWhatCameOver) {
    Open(kSourceScenario);
    // A page other than the first is shown, so the check further down can tell that the import
    // comes back to the page it started from.
    view->Execute(kCmdPageItem);
    prompts.openChoices = {ChosenFile{"other/sceda02.tvd", 1}};
    // Categories 0 and 3 are ticked and the two between are not, so a shifted or reversed
    // selection would show.
    dialogs.editAnswers = {{true, 0, {.categories = {true, false, false, true}}}};
    // The two numbers are told apart by their values: they have to reach the summary message in
    // this order, 120 and then 3.
    files.importSummary = {120, 3};
    ASSERT_TRUE(view->Execute(kCmdImportScenario));

    ASSERT_EQ(prompts.openDialogs.size(), 1u);
    const FileDialogSpec& form = prompts.openDialogs.back();
    ASSERT_EQ(form.filters.size(), 1u);
    EXPECT_STREQ(form.filters[0].description.source, "云岚剧本文件(sceda??.tvd)");
    EXPECT_STREQ(form.filters[0].patterns, "sceda??.tvd");
    EXPECT_STREQ(form.defaultSuffix, "tvd");

    ASSERT_EQ(dialogs.edits.size(), 1u);
    // The import picker is asked for under kGlobalInfo, although the item page is the one on
    // screen.
    EXPECT_EQ(dialogs.edits[0].page, kGlobalInfo);
    EXPECT_EQ(dialogs.edits[0].mode, kEditPicker);
    EXPECT_EQ(dialogs.edits[0].textBoxEditMode, kEditModeSet);

    ASSERT_EQ(files.imports.size(), 1u);
    EXPECT_EQ(files.imports[0].file, std::filesystem::path("other/sceda02.tvd"));
    // Starts with nothing selected, so the comparison also fails if a category beyond the four
    // answers were switched on.
    ImportSelection expected{};
    expected[0] = expected[3] = true;
    EXPECT_EQ(files.imports[0].selection, expected);
    EXPECT_EQ(files.imports[0].sourceLanguage, 0u) << "the file's language is told from its texts";
    EXPECT_TRUE(prompts.languageOffers.empty());
    EXPECT_EQ(list.pagesShown.back(), kItem);
    EXPECT_TRUE(view->DataChanged());
    // Saving was bound to the changed flag in a scenario file, so the import has to make it
    // available.
    EXPECT_TRUE(view->IsCommandEnabled(kCmdSave));
    EXPECT_EQ(prompts.shown, Messages{M::ImportSummary});
    EXPECT_EQ(prompts.numbers, (std::vector<std::vector<uint32_t>>{{120, 3}}));
}

TEST_F(ViewTest, ImportAsksTheFileLanguageWhenItsTextsDoNotTellIt) {
    struct Case {
        uint32_t openLanguage;  // the default game language the open file was read with
        std::optional<uint32_t> answer;
        std::vector<uint32_t> importedWith;  // the source language of each import call
    };
    // The first import call goes out with 0, language not known. When that does not settle it, the
    // user is asked and the call is repeated with the answer, so an answer of Japanese gives {0,
    // kLanguageJapanese}. A cancelled question leaves the list at {0}.
    const Case cases[] = {
        {kLanguageChinese, kLanguageJapanese, {0, kLanguageJapanese}},
        {kLanguageChinese, kLanguageChinese, {0, kLanguageChinese}},
        {kLanguageJapanese, kLanguageJapanese, {0, kLanguageJapanese}},
        {kLanguageJapanese, std::nullopt, {0}},
    };
    for (const Case& c : cases) {
        // A rig of its own for each case, so recorded calls, queued answers and the changed flag
        // do not carry over.
        ViewRig rig;
        // Switched before opening, as the question later offers the language the open file was
        // read with.
        rig.view->Execute(c.openLanguage == kLanguageJapanese ? kCmdLanguageJapanese : kCmdLanguageChinese);
        rig.Open(kSourceExpansionScenario);
        rig.prompts.openChoices = {ChosenFile{"sceda05.tvd", 1}};
        rig.dialogs.editAnswers = {{true, 0}};
        // Makes the fake leave the language undecided, which is what brings up the question.
        rig.files.fileLanguage = 0;
        rig.files.importSummary = {40, 0};
        rig.prompts.languageAnswers = {c.answer};
        rig.view->Execute(kCmdImportScenario);

        const std::string name = "open language " + std::to_string(c.openLanguage);
        // The offer follows the open file and not the answer: in the first case Chinese is offered
        // and Japanese chosen.
        EXPECT_EQ(rig.prompts.languageOffers, std::vector<uint32_t>{c.openLanguage}) << name;
        std::vector<uint32_t> importedWith;
        for (const FakeFiles::Import& call : rig.files.imports) importedWith.push_back(call.sourceLanguage);
        EXPECT_EQ(importedWith, c.importedWith) << name;
        if (c.answer) {
            EXPECT_EQ(rig.prompts.shown, Messages{M::ImportSummary}) << name;
            EXPECT_EQ(rig.prompts.numbers, (std::vector<std::vector<uint32_t>>{{40, 0}})) << name;
            EXPECT_TRUE(rig.view->DataChanged()) << name;
        } else {
            EXPECT_TRUE(rig.prompts.shown.empty()) << "a cancelled question ends the command";
            EXPECT_FALSE(rig.view->DataChanged());
        }
    }
}

TEST_F(ViewTest, ImportStopsOnCancelAndReportsFailure) {
    Open(kSourceScenario);
    // The file dialog cancelled.
    view->Execute(kCmdImportScenario);
    EXPECT_TRUE(dialogs.edits.empty());
    // The picker cancelled.
    prompts.openChoices = {ChosenFile{"sceda03.tvd", 1}};
    view->Execute(kCmdImportScenario);
    // The file was chosen this time, so the picker did open; with no answer prepared for it, it
    // counts as cancelled and no import call follows.
    EXPECT_EQ(dialogs.edits.size(), 1u);
    EXPECT_TRUE(files.imports.empty());
    // The import fails.
    prompts.openChoices = {ChosenFile{"sceda03.tvd", 1}};
    dialogs.editAnswers = {{true, 0}};
    files.importStatus = ImportStatus::OtherEdition;
    // Taken just before the command: a failed import must not show the page again.
    const size_t shown = list.pagesShown.size();
    view->Execute(kCmdImportScenario);
    EXPECT_EQ(files.imports.size(), 1u);
    // The list has one entry, so the two cancelled attempts before ended without a message.
    EXPECT_EQ(prompts.shown, Messages{M::ImportFailed});
    EXPECT_EQ(list.pagesShown.size(), shown);
    EXPECT_FALSE(view->DataChanged());
}

// ---- Corps and buildings ----

// The commander of the first corps in use, and the first general in use who commands none.

uint32_t CommanderOfACorps(CGameDataMgr& mgr) {
    for (uint32_t c = 0; c < mgr.RecordCount(kCorps); ++c) {
        // The commander is read from the raw record as a general's number. Unused corps are passed
        // over, since their bytes do not name anyone in office.
        if (mgr.IsRecordValid(kCorps, c)) return LoadU32(mgr.GetRecord(kCorps, c) + CorpsLayout::kCommander);
    }
    // A plain failure does not leave the function, so a number has to be returned all the same; 0
    // is a stopgap in a test that has already failed.
    ADD_FAILURE() << "no corps in use";
    return 0;
}

uint32_t GeneralWithoutCorps(CGameDataMgr& mgr) {
    for (uint32_t g = 0; g < mgr.RecordCount(kGeneral); ++g) {
        if (!mgr.IsRecordValid(kGeneral, g)) continue;
        bool commands = false;
        for (uint32_t c = 0; c < mgr.RecordCount(kCorps); ++c) {
            // Validity is asked first and && stops there, so the commander field of an unused
            // corps is not even read. The |= keeps a match found earlier.
            commands |= mgr.IsRecordValid(kCorps, c) &&
                        LoadU32(mgr.GetRecord(kCorps, c) + CorpsLayout::kCommander) == g;
        }
        if (!commands) return g;
    }
    ADD_FAILURE() << "every general commands a corps";
    return 0;
}

TEST_F(SampleViewTest, AddCorpsCreatesOneAndShowsTheCorps) {
    view->Execute(kCmdPageCorps);
    const size_t corpsBefore = CountInUse(kCorps);
    const uint32_t force = RecordsInUse(kForce, 1)[0];
    // Has to be someone without a corps: a general who already commands one is refused, as the
    // next test shows.
    const uint32_t general = GeneralWithoutCorps(Mgr());
    const uint32_t base = RecordsInUse(kBase, 1)[0];
    dialogs.editAnswers = {{true, 0, {.force = force, .base = base, .commander = general}}};
    ASSERT_TRUE(view->Execute(kCmdAddCorps));

    ASSERT_EQ(dialogs.edits.size(), 1u);
    EXPECT_EQ(dialogs.edits[0].page, kCorps);
    EXPECT_EQ(dialogs.edits[0].mode, kEditPicker);
    EXPECT_EQ(dialogs.edits[0].textBoxEditMode, kEditModeSet);
    // Success is silent; the new record and the page shown again are what the user gets to see.
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_TRUE(view->DataChanged());
    EXPECT_EQ(list.pagesShown.back(), kCorps);
    EXPECT_EQ(CountInUse(kCorps), corpsBefore + 1);
}

TEST_F(SampleViewTest, AddCorpsAndBuildingReportFailuresWithTheirReason) {
    struct Case {
        uint32_t command;
        PickerResults picks;
        MessageId message;
        std::string reason;
    };
    const auto force = static_cast<int32_t>(RecordsInUse(kForce, 1)[0]);
    const auto base = static_cast<int32_t>(RecordsInUse(kBase, 1)[0]);
    // This general is already taken, which the third case needs. The second case uses the same one
    // with a force that does not exist and still expects the message about the force, so the force
    // is checked before the commander.
    const auto commander = static_cast<int32_t>(CommanderOfACorps(Mgr()));
    // A building in use and the facility it is: a second one on the same tile is refused.
    const uint32_t building = RecordsInUse(kBuilding, 1)[0];
    const uint32_t facility = LoadU32(Mgr().GetRecord(kBuilding, building) + BuildingLayout::kFacility);
    // The tile is one number, y * kMapWidth + x. The last case takes it apart again: tile 2 *
    // kMapWidth + 5 gives x = 5 from the remainder and y = 2 from the division.
    const uint32_t tile = LoadU32(Mgr().GetRecord(kBuilding, building) + BuildingLayout::kTile);
    // Incomplete choices come first for both commands: the first case has no commander, the fourth
    // no x. The others are complete, so they get past that check and fail on what the values stand
    // for.
    const Case cases[] = {
        {kCmdAddCorps, {.force = force, .base = base}, M::AddCorpsFailed, "请选择势力、军团长和主城。"},
        {kCmdAddCorps, {.force = 9999, .base = base, .commander = commander}, M::AddCorpsFailed, "选定的势力不存在。"},
        {kCmdAddCorps, {.force = force, .base = base, .commander = commander}, M::AddCorpsFailed,
         "选定的武将已是其它军团的军团长。"},
        {kCmdAddBuilding, {.base = -1, .buildingKind = 0, .y = 5}, M::AddBuildingFailed,
         "请选择建筑类型，并输入范围内的X坐标和Y坐标。"},
        {kCmdAddBuilding, {.base = -1, .buildingKind = 9999, .x = 10, .y = 10}, M::AddBuildingFailed,
         "选定的建筑类型不存在。"},
        {kCmdAddBuilding,
         {.base = -1, .buildingKind = static_cast<int32_t>(facility), .x = tile % kMapWidth, .y = tile / kMapWidth},
         M::AddBuildingFailed, "建筑的占地中已有其它建筑。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // Messages and details add up over the commands, so both are emptied to let each case
        // expect exactly one.
        prompts.shown.clear();
        prompts.details.clear();
        dialogs.editAnswers = {{true, 0, c.picks}};
        const size_t shown = list.pagesShown.size();
        ASSERT_TRUE(view->Execute(c.command));
        EXPECT_EQ(prompts.shown, Messages{c.message});
        ASSERT_EQ(prompts.details.size(), 1u);
        ASSERT_EQ(prompts.details[0].size(), 1u);
        EXPECT_EQ(prompts.details[0][0].source, c.reason);
        EXPECT_EQ(list.pagesShown.size(), shown);
        // A refused command leaves the flag alone, and as nothing before has set it, it stays
        // false through all the cases.
        EXPECT_FALSE(view->DataChanged());
    }
    // A cancelled picker ends the command quietly.
    prompts.shown.clear();
    dialogs.editAnswers = {{false, 0}};
    view->Execute(kCmdAddCorps);
    view->Execute(kCmdAddBuilding);
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(SampleViewTest, DeleteRemovesTheSelectedRecords) {
    struct Case {
        uint32_t pageCommand;
        uint32_t command;
        uint32_t table;
    };
    const Case cases[] = {
        {kCmdPageCorps, kCmdDeleteCorps, kCorps},
        {kCmdPageBuilding, kCmdDeleteBuilding, kBuilding},
    };
    for (const Case& c : cases) {
        view->Execute(c.pageCommand);
        const std::vector<uint32_t> records = RecordsInUse(c.table, 2);
        list.Select(records);
        ASSERT_TRUE(view->Execute(c.command));
        // Asks for the old record numbers after the deletion. Their slots have to be free, so
        // records behind them must not move up into the gap.
        for (uint32_t record : records) EXPECT_FALSE(Mgr().IsRecordValid(c.table, record)) << c.table;
        EXPECT_TRUE(view->DataChanged());
        EXPECT_EQ(list.pagesShown.back(), c.table);
    }
}

TEST_F(ViewTest, CorpsAndBuildingPagesOfferTheirMenus) {
    Open(kSourceScenario);
    // Filled by ContextMenuFor; its return value says whether the page has a menu, so it is
    // checked before the number is used.
    uint32_t menu = 0;
    view->Execute(kCmdPageCorps);
    ASSERT_TRUE(view->ContextMenuFor(menu));
    EXPECT_EQ(menu, kContextMenuCorps);
    view->Execute(kCmdPageBuilding);
    ASSERT_TRUE(view->ContextMenuFor(menu));
    EXPECT_EQ(menu, kContextMenuBuilding);
    // Their structural commands work on files only.
    Attach(7);
    // With a game attached the source is its memory, and these commands are off there even though
    // a file was open just before.
    for (uint32_t command : {kCmdAddCorps, kCmdDeleteCorps, kCmdAddBuilding, kCmdDeleteBuilding}) {
        EXPECT_FALSE(view->IsCommandEnabled(command)) << command;
    }
}

// ---- Find ----

TEST_F(ViewTest, FindPassesTheDialogsAnswersToTheList) {
    Open(kSourceScenario);
    view->Execute(kCmdPageGeneral);
    dialogs.findAnswer = Search(u"郎");
    ASSERT_TRUE(view->Execute(kCmdFind));
    EXPECT_EQ(dialogs.findPages, std::vector<uint32_t>{kGeneral});
    ASSERT_EQ(list.finds.size(), 1u);
    // Column, text and the three flags are the values set by Search, so the dialog's answer
    // arrives without being altered.
    EXPECT_EQ(list.finds[0].column, 2u);
    EXPECT_EQ(list.findText, u"郎");
    EXPECT_TRUE(list.finds[0].findAll);
    EXPECT_FALSE(list.finds[0].exact);
    EXPECT_TRUE(list.finds[0].inSelection);
    EXPECT_TRUE(prompts.shown.empty());

    list.findOutcome = ui::FindOutcome::NotFound;
    // The prepared answer is still in place, so the same search runs again; the list's outcome is
    // what has changed, and with it comes the message.
    view->Execute(kCmdFind);
    EXPECT_EQ(prompts.shown, Messages{M::SearchNotFound});
}

TEST_F(ViewTest, FindWithoutSomethingToSearchDoesNothing) {
    Open(kSourceScenario);
    // Three ways of having nothing to look for: a cancelled dialog, an empty text, and a text in a
    // state that was not initialised.
    const std::optional<SearchState> answers[] = {std::nullopt, Search(u"", true), Search(u"x", false)};
    for (const std::optional<SearchState>& answer : answers) {
        dialogs.findAnswer = answer;
        view->Execute(kCmdFind);
    }
    // The dialog did run three times, so the searches were dropped after the answers and not
    // before.
    EXPECT_EQ(dialogs.findPages.size(), 3u);
    EXPECT_TRUE(list.finds.empty());
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(ViewTest, FindNextRepeatsTheLastFindOnItsPageOrAsksForOne) {
    Open(kSourceScenario);
    view->Execute(kCmdPageGeneral);
    dialogs.findAnswer = Search(u"郎");
    ASSERT_TRUE(view->Execute(kCmdFindNext));
    EXPECT_EQ(dialogs.findPages.size(), 1u) << "no find yet: the dialog";
    // The search that comes out of the dialog is an ordinary find; it is not counted as a repeat.
    EXPECT_TRUE(list.findNexts.empty());

    // From here a dialog would count as cancelled. The repeats below can therefore get their text
    // from the earlier find alone.
    dialogs.findAnswer = std::nullopt;
    ASSERT_TRUE(view->Execute(kCmdFindNext));
    ASSERT_TRUE(view->Execute(kCmdFindPrevious));
    EXPECT_EQ(list.findNexts, (std::vector<ui::FindDirection>{ui::FindDirection::Next, ui::FindDirection::Previous}));
    EXPECT_EQ(list.findText, u"郎");
    EXPECT_EQ(dialogs.findPages.size(), 1u);

    list.findOutcome = ui::FindOutcome::NotFound;
    view->Execute(kCmdFindNext);
    EXPECT_EQ(prompts.shown, Messages{M::SearchNotFound});

    view->Execute(kCmdPageForce);
    view->Execute(kCmdFindNext);
    EXPECT_EQ(dialogs.findPages.size(), 2u) << "another page asks again";
    // Three repeats so far: next, previous, and the next that found nothing. The attempt on the
    // force page adds none, because the remembered find belongs to the general page.
    EXPECT_EQ(list.findNexts.size(), 3u);
}

TEST_F(ViewTest, FocusFilterNeedsAPage) {
    // Without a source there is no page whose filter could take the focus, so the command is
    // refused.
    EXPECT_FALSE(view->Execute(kCmdFocusFilter));
    Open(kSourceScenario);
    ASSERT_TRUE(view->Execute(kCmdFocusFilter));
    EXPECT_EQ(list.filterFocuses, 1);
}

// ---- Columns ----

TEST_F(ViewTest, TheHeaderShowsAndHidesOneColumnAsTheDialogWould) {
    Open(kSourceScenario);
    view->Execute(kCmdPageGeneral);
    auto shown = [&] {
        const std::span<const int32_t> columns = view->ColumnLists().Shown(kGeneral);
        // Copies the columns, because the span looks into the view's own lists and those change
        // with the next call.
        return std::vector<int32_t>(columns.begin(), columns.end());
    };
    list.pagesShown.clear();
    view->SetColumnShown(1, false);
    EXPECT_EQ(shown(), (std::vector<int32_t>{3, 2})) << "the dragged order, without 1";
    EXPECT_EQ(list.pagesShown, std::vector<uint32_t>{kGeneral});
    view->SetColumnShown(7, true);
    // Column 1 is back. The call starts from the order the list itself reports, which the fake
    // still gives as 3, 1, 2, and not from the shortened list stored a moment ago.
    EXPECT_EQ(shown(), (std::vector<int32_t>{3, 1, 2, 7})) << "added after the others";

    // With 4 as the sole column, hiding it would leave the page empty, showing it changes nothing,
    // and 9999 is no column of the page. None of the three may show the page again.
    list.folded = {4};
    list.pagesShown.clear();
    view->SetColumnShown(4, false);
    view->SetColumnShown(4, true);
    view->SetColumnShown(9999, true);
    EXPECT_TRUE(list.pagesShown.empty()) << "the last column stays; nothing changes";
}


TEST_F(ViewTest, ChosenColumnsReplaceThePagesList) {
    Open(kSourceScenario);
    view->Execute(kCmdPageGeneral);
    // Cleared so that the last check sees the folds made by the command and not those from
    // changing the page.
    list.foldedPages.clear();
    dialogs.columnAnswer = std::vector<int32_t>{1, 5, 7};
    ASSERT_TRUE(view->Execute(kCmdChooseColumns));
    // The dialog starts out from the order on screen, dragged columns included.
    EXPECT_EQ(dialogs.columnOrders, std::vector<std::vector<int32_t>>{list.folded});
    const std::span<const int32_t> shown = view->ColumnLists().Shown(kGeneral);
    EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.end()), (std::vector<int32_t>{1, 5, 7}));
    EXPECT_EQ(list.pagesShown.back(), kGeneral);
    EXPECT_TRUE(list.foldedPages.empty());  // shown again without folding the dragged order
}

TEST_F(ViewTest, ColumnsStayWhenCancelledOrTheGameHasGone) {
    Attach(7);
    view->Execute(kCmdPageGeneral);
    // A copy is needed for the comparison at the end, since a span would follow the change it is
    // meant to reveal.
    const std::vector<int32_t> before(view->ColumnLists().Shown(kGeneral).begin(),
                                      view->ColumnLists().Shown(kGeneral).end());
    view->Execute(kCmdChooseColumns);  // cancelled
    dialogs.columnAnswer = std::vector<int32_t>{1};
    // An answer is ready this time, and it would cut the list down to column 1. The missing game
    // has to stop the command before that happens.
    game.exited = true;
    view->Execute(kCmdChooseColumns);
    // One message in all: the cancelled dialog before it stayed silent.
    EXPECT_EQ(prompts.shown, Messages{M::GameExited});
    const std::vector<int32_t> after(view->ColumnLists().Shown(kGeneral).begin(),
                                     view->ColumnLists().Shown(kGeneral).end());
    EXPECT_EQ(after, before);
}

TEST_F(ViewTest, ColumnOrderIsSavedBesideTheSettingsAndLoadedAtCreation) {
    const tavrin::test::TempFolder temp;
    const std::filesystem::path& folder = temp.Path();
    // The path of the settings file also tells the view which folder the column order belongs in.
    view->OnCreate(folder / "TavrinEditor.ini");
    Open(kSourceScenario);
    view->Execute(kCmdPageGeneral);
    // An order that is not ascending, so that a sorted or default list could not pass for the
    // saved one.
    list.folded = {4, 2};
    ASSERT_TRUE(view->Execute(kCmdSaveColumnOrder));
    ASSERT_TRUE(std::filesystem::exists(folder / kSavedColumnOrderFile));

    ViewRig second;
    // A second view that has opened nothing: the order has to come from the file, at creation.
    second.view->OnCreate(folder / "TavrinEditor.ini");
    const std::span<const int32_t> shown = second.view->ColumnLists().Shown(kGeneral);
    EXPECT_EQ(std::vector<int32_t>(shown.begin(), shown.end()), (std::vector<int32_t>{4, 2}));
}

TEST_F(ViewTest, RestoreDefaultColumnsShowsThePageUnfolded) {
    Open(kSourceScenario);
    view->Execute(kCmdPageGeneral);
    // Cuts the page down to one column, so that the larger count below proves the defaults are
    // back without fixing how many there are.
    view->ColumnLists().Replace(kGeneral, std::vector<int32_t>{1});
    list.foldedPages.clear();
    ASSERT_TRUE(view->Execute(kCmdRestoreColumns));
    EXPECT_EQ(list.pagesShown.back(), kGeneral);
    EXPECT_TRUE(list.foldedPages.empty());
    EXPECT_GT(view->ColumnLists().ShownCount(kGeneral), 1u);

    // In memory mode with the game gone it stops.
    Attach(7);
    game.exited = true;
    prompts.shown.clear();
    // Counted after attaching, which may show pages of its own.
    const size_t shownPages = list.pagesShown.size();
    view->Execute(kCmdRestoreColumns);
    EXPECT_EQ(prompts.shown, Messages{M::GameExited});
    EXPECT_EQ(list.pagesShown.size(), shownPages);
}

// ---- Parameters and help ----

TEST_F(ViewTest, ParameterCommandOpensTheChosenFile) {
    view->Execute(kCmdGameParameters);  // cancelled
    // A cancelled file dialog must not lead to a parameter dialog with an empty path.
    EXPECT_TRUE(dialogs.parameterFiles.empty());
    ASSERT_EQ(prompts.openDialogs.size(), 1u);
    ASSERT_EQ(prompts.openDialogs[0].filters.size(), 1u);
    EXPECT_STREQ(prompts.openDialogs[0].filters[0].description.source, "云岚参数文件(param.tvd)");
    EXPECT_STREQ(prompts.openDialogs[0].filters[0].patterns, "param.tvd");

    prompts.openChoices = {ChosenFile{"game/param.tvd", 1}};
    view->Execute(kCmdGameParameters);
    // The path is handed on as chosen. No scenario is open here, so the command does without one.
    EXPECT_EQ(dialogs.parameterFiles, std::vector<std::filesystem::path>{"game/param.tvd"});
}

TEST_F(ViewTest, HelpCommandsShowTheirTexts) {
    struct Case {
        uint32_t command;
        const char* file;
        const char* caption;
    };
    const Case cases[] = {{kCmdHelpIntroduction, "Readme.txt", "功能介绍"},
                          {kCmdHelpHistory, "ChangeLog.txt", "更新历史"},
                          {kCmdHelpFaq, "FAQ.txt", "FAQ"}};
    for (const Case& c : cases) {
        dialogs.textFiles.clear();
        ASSERT_TRUE(view->Execute(c.command));
        ASSERT_EQ(dialogs.textFiles.size(), 1u) << c.file;
        EXPECT_STREQ(dialogs.textFiles[0].first.source, c.caption);
        EXPECT_EQ(dialogs.textFiles[0].second.filename(), c.file);
        // Looks on the disk, so the test also fails when a help text is missing from the data
        // folder.
        EXPECT_TRUE(std::filesystem::is_regular_file(dialogs.textFiles[0].second));
    }
    EXPECT_TRUE(prompts.shown.empty());

    // A help text that is not there is reported with its name.
    const std::filesystem::path faq = tavrin::platform::FindDataFile("FAQ.txt");
    const std::filesystem::path hidden = faq.string() + ".hidden";
    std::filesystem::rename(faq, hidden);
    dialogs.textFiles.clear();
    view->Execute(kCmdHelpFaq);
    // The real data file is put back before anything is checked, so that a failing ASSERT cannot
    // leave it under its hidden name.
    std::filesystem::rename(hidden, faq);
    EXPECT_TRUE(dialogs.textFiles.empty());
    EXPECT_EQ(prompts.shown, std::vector<MessageId>{MessageId::HelpFileMissing});
    ASSERT_EQ(prompts.lines.size(), 1u);
    // The file name arrives as literal text, whereas captions and reasons arrive as source
    // strings.
    EXPECT_EQ(prompts.lines[0][0].literal, u"FAQ.txt");
}

// ---- Set-up and attach ----

TEST_F(ViewTest, InitialUpdateSetsTheDialogsUp) {
    view->OnInitialUpdate();
    // Compares addresses: the dialogs have to work on the view's own manager and not on a copy.
    EXPECT_EQ(dialogs.setUpWith, &view->DataMgr());
}

TEST_F(ViewTest, DeniedAttachSaysWhyAndWhatHelps) {
    struct Case {
        AttachStatus status;
        AccessRemedy remedy;
        size_t detailLines;  // 0: the plain message
    };
    // A denied access gives its reason as the first line. A remedy, where there is one, adds a
    // second line, so None stays at one line and the four others have two.
    const Case cases[] = {
        {AttachStatus::GameNotFound, AccessRemedy::None, 0},
        {AttachStatus::AccessDenied, AccessRemedy::None, 1},
        {AttachStatus::AccessDenied, AccessRemedy::RelaxPtraceScope, 2},
        {AttachStatus::AccessDenied, AccessRemedy::GrantPtraceCapability, 2},
        {AttachStatus::AccessDenied, AccessRemedy::Reboot, 2},
        {AttachStatus::AccessDenied, AccessRemedy::RunAsProcessOwner, 2},
    };
    game.running = false;
    for (const Case& c : cases) {
        prompts.shown.clear();
        prompts.details.clear();
        game.failure = c.status;
        game.remedy = c.remedy;
        view->Execute(kCmdAttach);
        // The headline is the same for all the cases; what differs is in the detail lines.
        EXPECT_EQ(prompts.shown, Messages{M::GameNotFound});
        if (c.detailLines == 0) {
            EXPECT_TRUE(prompts.details.empty());
            continue;
        }
        ASSERT_EQ(prompts.details.size(), 1u);
        ASSERT_EQ(prompts.details[0].size(), c.detailLines);
        EXPECT_STREQ(prompts.details[0][0].source, kAccessDeniedReason.source);
        if (c.detailLines == 2) {
            EXPECT_STREQ(prompts.details[0][1].source, AccessRemedyText(c.remedy).source);
        }
        // A failed attach leaves the view without a source.
        EXPECT_EQ(view->SourceKind(), kSourceNone);
    }
    // The advice has to name the kernel setting itself, or the user would not know what to change.
    EXPECT_NE(std::string(AccessRemedyText(AccessRemedy::RelaxPtraceScope).source).find("ptrace_scope"),
              std::string::npos);
}

}  // namespace apptest
