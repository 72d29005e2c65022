/*
 * Tests the edit forms from their static tables up to the results of the picker dialogs. The first
 * tests walk the form tables and match the controls against the field tables. The FormResolver
 * tests then turn a request (page, mode, version, source, selected records) into a list of items
 * and compare it, mostly as short text codes made by Describe. The PickerResults tests feed values
 * in the order the resolved controls appear and check which named result gets each one.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "EditTestDatabase.h"
#include "database/FieldTable.h"
#include "database/layouts/ScenarioLayout.h"
#include "ui/controls/editlogic/FormResolver.h"
#include "ui/controls/editlogic/PickerResults.h"
#include "ui/controls/editlogic/RecordFields.h"

using namespace tavrin;
using namespace tavrin::testing_support;

namespace {

// The container a list kind works on, as the alternative of the Container variant, and its width.
bool ListContainerFits(uint32_t kind, const Container& c) {
    // Wide() tells apart kinds that share a container type, so a list kind on the right type with
    // the wrong width is refused. Flags have no width to compare, and a kind not listed here fits
    // nothing.
    switch (kind) {
        case kCheckIndexList:
        case kShowIndexList: return std::holds_alternative<IndexList>(c) && !std::get<IndexList>(c).Wide();
        case kShowValueList: return std::holds_alternative<IndexList>(c) && std::get<IndexList>(c).Wide();
        case kCheckIndexVector:
        case kShowIndexVector: return std::holds_alternative<IndexVector>(c) && !std::get<IndexVector>(c).Wide();
        case kCheckValueVector: return std::holds_alternative<IndexVector>(c) && std::get<IndexVector>(c).Wide();
        case kCheckFlags: return std::holds_alternative<FlagVector>(c);
        default: return false;
    }
}

// A Hook read passes on its kind alone; what the hook yields is not examined here.
bool ReadsANumber(const FieldDesc& f) {
    return f.read.kind == ReadKind::I32 || f.read.kind == ReadKind::U8 || f.read.kind == ReadKind::Bits ||
           f.read.kind == ReadKind::Hook;
}

// Checks one control against the field table of its page; answers what is wrong, or "".
std::string FieldProblem(CGameDataMgr& mgr, uint32_t page, const FormControl& c, uint32_t field) {
    // This must come first, since the lines below read through f.
    const FieldDesc* f = FindField(page, field);
    if (f == nullptr) return "unknown field";
    const bool writable = f->write.kind != WriteKind::ReadOnly;
    switch (c.kind) {
        case FormControlKind::Number:
        case FormControlKind::EachForce:
            return writable && ReadsANumber(*f) ? "" : "not a writable number";
        case FormControlKind::Combo:
        case FormControlKind::Check: return writable && ReadsANumber(*f) ? "" : "not a writable value";
        case FormControlKind::Date:
            return f->read.kind == ReadKind::Value12 && writable ? "" : "not a date";
        case FormControlKind::String: {
            // A hook does its own writing, so there is no byte width to hold the limit against.
            if (f->write.kind == WriteKind::Hook) return "";
            if (f->write.kind != WriteKind::Text) return "not a text";
            // A slot with a label provider overrides the limit written in the form table; c.limit
            // counts only when there is no slot or no provider for it.
            const StrArrayInfoBase* labels = c.slot != kNoSlot ? mgr.GetLabelProvider(c.slot) : nullptr;
            const uint32_t limit = labels != nullptr ? static_cast<uint32_t>(labels->MaxLength()) : c.limit;
            // One byte beyond the limit has to fit too: a limit of 12 needs a field of at least 13
            // bytes.
            return limit + 1 <= f->write.width ? "" : "limit beyond the field's bytes";
        }
        case FormControlKind::List: {
            if (f->read.kind != ReadKind::Container) return "not a container";
            // Record 0 stands in for the whole page, so the test database must give it a container
            // for each list field.
            const Container* container = RecordContainer(mgr, page, 0, field);
            return container != nullptr && ListContainerFits(c.listKind, *container) ? "" : "wrong container";
        }
        // Kinds without a case above, such as Label or RowBreak, must not carry a field at all.
        default: return "a field on a control that takes none";
    }
}

TEST(EditFormsTest, EveryFormControlNamesAFieldOfItsPageThatItCanEdit) {
    EditTestDatabase db;
    for (const FormTable& table : FormTables()) {
        for (const FormControl& c : table.controls) {
            SCOPED_TRACE(testing::Message() << "page " << table.page << " mode " << table.mode << " field "
                                            << c.field);
            // The slot is checked apart from the field, because picker controls have a slot but no
            // field.
            if (c.slot != kNoSlot) {
                EXPECT_NE(db.mgr.GetLabelProvider(c.slot), nullptr) << "slot " << int(c.slot);
            }
            // One EachForce entry stands for a run of consecutive fields, one per force record.
            // The field of force 3 is c.field + 3, so the whole run must exist in the field table
            // and be writable.
            if (c.kind == FormControlKind::EachForce) {
                for (uint32_t force = 0; force < db.mgr.RecordCount(kForce); ++force) {
                    EXPECT_EQ(FieldProblem(db.mgr, table.page, c, c.field + force), "");
                }
            } else if (c.field != kNoField) {
                EXPECT_EQ(FieldProblem(db.mgr, table.page, c, c.field), "");
            }
        }
    }
}

TEST(EditFormsTest, EveryPageWithRecordsHasAnEditFormAndTheSpecialModesTheirs) {
    for (uint32_t page = 0; page < kTableCount; ++page) {
        // kBaseName is the one page below kTableCount that must have no form in mode 0; a new
        // table without a form fails here.
        EXPECT_EQ(FindFormTable(page, 0) != nullptr, page != kBaseName) << page;
    }
    // Pairs of page and mode. The two lookups after the loop make sure that an undefined mode and
    // kNoPage give null instead of some other form.
    const std::pair<uint32_t, uint32_t> special[] = {{0, 1}, {1, 1}, {1, 4}, {1, 5}, {2, 1}, {5, 1}, {5, 2}, {17, 1}};
    for (const auto& [page, mode] : special) EXPECT_NE(FindFormTable(page, mode), nullptr) << page << "," << mode;
    EXPECT_EQ(FindFormTable(3, 1), nullptr);
    EXPECT_EQ(FindFormTable(kNoPage, 0), nullptr);
}

// Packs the properties under test into one short code, so that a whole form compares as a list of
// strings. "N9<=99999999" is a number box on field 9 with that maximum, and "C4/11+" is a combo
// box on field 4 with slot 11 and an added none entry. An unbound control leaves its field number
// out, as in "C/11".
std::string Describe(const FormItem& item) {
    const std::string field = item.Bound() ? std::to_string(item.field) : "";
    switch (item.kind) {
        case FormControlKind::Number:
            return "N" + field + "<=" + std::to_string(item.maximum) + (item.allowBlank ? " blank" : "");
        case FormControlKind::String:
            return "S" + field + "(" + std::to_string(item.byteLimit) + ")x" + std::to_string(item.shape.lines);
        case FormControlKind::Combo:
            return "C" + field + "/" + std::to_string(item.slot) + (item.addNone ? "+" : "");
        case FormControlKind::Check: return "B" + field + (item.startChecked ? " ticked" : "");
        case FormControlKind::Date: return "D" + field + (item.allowBlank ? " blank" : "");
        case FormControlKind::List:
            return "L" + field + "/" + std::to_string(item.slot) + " k" + std::to_string(item.listKind) +
                   (item.readOnly ? " ro" : "");
        case FormControlKind::Label: return "Label";
        case FormControlKind::Note: return "Note";
        case FormControlKind::ClearAll: return "ClearAll" + std::to_string(item.group);
        case FormControlKind::RowBreak: return "|";
        default: return "?";
    }
}

std::vector<std::string> Describe(const std::vector<FormItem>& items) {
    std::vector<std::string> out;
    for (const FormItem& item : items) out.push_back(Describe(item));
    return out;
}

// The two values of sourceKind used by these tests: scenario data in memory or in a file.
constexpr uint32_t kMemory = 0;
constexpr uint32_t kFile = 3;

// A form's request in short: as many selected records as `records` says, from record 7 on.
struct BriefRequest {
    uint32_t page;
    uint32_t mode;
    uint32_t version;
    uint32_t sourceKind;
    uint32_t records;
    uint32_t textBoxEditMode = kEditSet;

    EditDialogRequest Request() const {
        // The empty braces are the record list, filled below: three records give 7, 8 and 9, and
        // zero leaves the list empty, as the picker cases need.
        EditDialogRequest request{page, mode, {}, version, sourceKind, textBoxEditMode};
        for (uint32_t i = 0; i < records; ++i) request.records.push_back(7 + i);
        return request;
    }
};

EditDialogRequest Form(uint32_t page, uint32_t mode, uint32_t version, uint32_t sourceKind, uint32_t records,
                       uint32_t textBoxEditMode = kEditSet) {
    return BriefRequest{page, mode, version, sourceKind, records, textBoxEditMode}.Request();
}

struct FormCase {
    const char* name;
    BriefRequest form;
    std::vector<std::string> controls;
};

TEST(FormResolverTest, ConditionsChooseTheControlsOfAForm) {
    // Neighbouring rows often differ in a single condition. For an office, changing the source
    // from memory to file adds "C3/11+" and drops " ro" from the list. Row breaks stay when the
    // controls around them are left out, so the force relations in memory come down to three bare
    // breaks. An empty list is expected both for a form whose only control is left out and for a
    // page or mode that has no form.
    const FormCase cases[] = {
        {"corps, one record from a file",
         {kCorps, 0, kChineseExpansion, kFile, 1},
         {"C4/11+", "C3/1", "|", "N9<=99999999", "N10<=99999999", "|", "D25", "D26", "D27", "|", "L23/2 k4 ro",
          "L24/14 k3"}},
        {"corps, several records in memory",
         {kCorps, 0, kJapaneseExpansion, kMemory, 2},
         {"C3/1", "|", "N9<=99999999", "N10<=99999999", "|", "D25", "D26", "D27", "|"}},
        {"force of the base edition",
         {kForce, 0, kChineseBase, kFile, 2},
         {"S1(12)x1", "C3/1", "C14/15", "|", "C4/57", "N5<=1000", "N6<=1000", "N7<=5000", "N8<=5000", "N26<=5000", "|",
          "D24 blank", "D25 blank", "|", "|", "N33<=10000", "N34<=10000000 blank", "N35<=10 blank", "|", "Note"}},
        {"global record",
         {kGlobalInfo, 0, kJapaneseExpansion, kMemory, 1},
         {"N8<=100", "|", "S1(22)x1", "|", "S2(424)x9", "|", "D29", "D30", "|", "D31 blank", "D32 blank", "|",
          "D33 blank", "D34 blank", "|", "C4/11+", "N12<=1200"}},
        {"office in memory", {kOffice, 0, kJapaneseExpansion, kMemory, 1},
         {"S1(12)x1", "|", "C4/1+", "C5/28", "|", "L6/19 k0 ro"}},
        {"office from a file", {kOffice, 0, kJapaneseExpansion, kFile, 1},
         {"S1(12)x1", "|", "C3/11+", "C4/1+", "C5/28", "|", "L6/19 k0"}},
        {"item of the base edition", {kItem, 0, kChineseBase, kFile, 3},
         {"S1(14)x1", "C8/24", "|", "C3/11+", "C4/1+", "|", "N5<=71", "C6/26", "C7/23", "C9/25", "|"}},
        {"item description of the expansion", {kItem, 0, kChineseExpansion, kMemory, 3},
         {"S1(14)x1", "C8/24", "|", "|", "N5<=71", "C6/26", "C7/23", "C9/25", "|", "S10(152)x3"}},
        {"technologies of a force", {kForce, 4, kJapaneseExpansion, kMemory, 1}, {"L17/47 k0 ro"}},
        {"technologies of several forces", {kForce, 4, kJapaneseExpansion, kFile, 2}, {}},
        {"cultures of a force", {kForce, 5, kJapaneseExpansion, kFile, 1}, {"L37/54 k0"}},
        {"cultures of a base-edition force", {kForce, 5, kChineseBase, kFile, 1}, {}},
        {"force relations in memory", {kForce, 1, kJapaneseExpansion, kMemory, 1}, {"|", "|", "|"}},
        {"general relations in memory", {kGeneral, 2, kJapaneseExpansion, kMemory, 2},
         {"C6/1+", "C7/1+", "|", "C8/1+", "|", "|", "C66/1+", "|", "C67/1+", "C68/1+", "|", "C69/1+"}},
        {"add corps picker", {kCorps, 1, kJapaneseExpansion, kFile, 0},
         {"C/11", "C/1", "C/15", "|", "Note", "|", "Note", "|", "Note"}},
        {"affiliation picker", {kGeneral, 1, kJapaneseExpansion, kMemory, 0},
         {"Note", "|", "C/63", "C/11+", "|", "Note", "|", "C/64", "C/15+"}},
        {"add building picker", {kBuilding, 1, kJapaneseExpansion, kFile, 0},
         {"C/30", "|", "N<=383", "N<=191", "|", "Note", "|", "C/15+"}},
        {"building", {kBuilding, 0, kJapaneseExpansion, kFile, 4}, {"C1/30", "N3<=65534"}},
        {"a mode without a form", {kBase, 2, kJapaneseExpansion, kFile, 1}, {}},
        {"no page", {kNoPage, 0, kJapaneseExpansion, kFile, 1}, {}},
    };
    EditTestDatabase db;
    for (const FormCase& c : cases) {
        EXPECT_EQ(Describe(ResolveForm(db.mgr, c.form.Request())), c.controls) << c.name;
    }
}

TEST(FormResolverTest, TheTacticListOfAGeneralNeedsOneRecordFromAFile) {
    EditTestDatabase db;
    // Searches by kind instead of comparing the whole form, so the other controls of the page can
    // change without touching this test.
    auto hasList = [&](uint32_t source, uint32_t records) {
        for (const FormItem& item : ResolveForm(db.mgr, Form(kGeneral, 0, kJapaneseExpansion, source, records))) {
            if (item.kind == FormControlKind::List) return true;
        }
        return false;
    };
    // The list needs both conditions, and each of the two false cases breaks just one of them.
    EXPECT_TRUE(hasList(kFile, 1));
    EXPECT_FALSE(hasList(kMemory, 1));
    EXPECT_FALSE(hasList(kFile, 2));
}

TEST(FormResolverTest, CaptionsComeFromTheFormOrTheColumnHeadersAndTurnBlueAfterANote) {
    EditTestDatabase db;
    // Captions arrive in two members: dataCaption holds UTF-16 text, while caption.source, used by
    // the picker below, holds a narrow string.
    const std::vector<FormItem> corps = ResolveForm(db.mgr, Form(kCorps, 0, kJapaneseExpansion, kFile, 1));
    EXPECT_EQ(corps[0].dataCaption, u"势力");
    EXPECT_EQ(corps[1].dataCaption, u"军团");
    EXPECT_EQ(corps.back().dataCaption, u"军团方针");
    EXPECT_TRUE(corps.back().blueCaption);
    EXPECT_FALSE(corps[corps.size() - 2].blueCaption);
    EXPECT_EQ(corps[corps.size() - 2].dataCaption, u"CharList");

    // The indexes count row breaks and notes as well: 0 is the combo box, 2 and 3 are the number
    // boxes, 5 is the note and 7 is the combo box after it. That last one is blue although both of
    // its captions are empty. A control inserted into this form shifts these numbers.
    const std::vector<FormItem> picker = ResolveForm(db.mgr, Form(kBuilding, 1, kJapaneseExpansion, kFile, 0));
    EXPECT_STREQ(picker[0].caption.source, "建筑类型");
    EXPECT_STREQ(picker[2].caption.source, "X坐标");
    EXPECT_STREQ(picker[3].caption.source, "Y坐标");
    EXPECT_STREQ(picker[5].caption.source, "作为以下城市的建物：");
    EXPECT_TRUE(picker[5].blueCaption);
    EXPECT_TRUE(picker[7].caption.IsEmpty());
    EXPECT_TRUE(picker[7].dataCaption.empty());
    EXPECT_TRUE(picker[7].blueCaption);
    EXPECT_FALSE(picker[0].blueCaption);
    for (const FormItem& item : picker) EXPECT_FALSE(item.Bound());
}

TEST(FormResolverTest, RelationsGetABoxPerForceInUseEightToARowWithAClearButtonEach) {
    EditTestDatabase db;
    db.mgr.Pool().SetSlot(TextSegment::ForceName, 3, u"武田家");
    // Ten forces with gaps between their numbers, so the test can tell a force's number from its
    // position in the row. Eight fill the first row, and 30 and 65 go to the second.
    const std::vector<uint32_t> inUse{0, 3, 5, 6, 7, 10, 11, 20, 30, 65};
    for (uint32_t f : inUse) db.SetForceInUse(f, true);

    const std::vector<FormItem> items = ResolveForm(db.mgr, Form(kForce, 1, kJapaneseExpansion, kFile, 1));
    std::vector<std::string> expected{"Label", "ClearAll1", "|"};
    // The field comes from the force number, not from the position: force 3 gives 103 in the first
    // block and 203 in the second. The single break at i == 8 is enough for up to 16 forces.
    auto boxes = [&](uint32_t first) {
        for (size_t i = 0; i < inUse.size(); ++i) {
            if (i == 8) expected.push_back("|");
            expected.push_back("N" + std::to_string(first + inUse[i]) + "<=65535 blank");
        }
    };
    boxes(100);
    expected.insert(expected.end(), {"|", "Label", "ClearAll2", "|"});
    boxes(200);
    EXPECT_EQ(Describe(items), expected);

    EXPECT_STREQ(items[0].caption.source, "同盟期间:");
    // Item 4 is the box of force 3, coming after the label, the clear button, the row break and
    // the box of force 0. Its caption is the name put in the pool above.
    EXPECT_EQ(items[4].dataCaption, u"武田家");
    for (const FormItem& item : items) {
        if (item.kind != FormControlKind::Number) continue;
        // The group number ties a box to its clear button: 1 goes with ClearAll1 and 2 with
        // ClearAll2. The highest field of the first block is 165, so 200 separates the two.
        EXPECT_EQ(item.group, item.field < 200 ? 1 : 2) << item.field;
    }
}

TEST(FormResolverTest, TheImportPickerHasATickedBoxPerCategory) {
    EditTestDatabase db;
    const std::vector<FormItem> items = ResolveForm(db.mgr, Form(kGlobalInfo, 1, kJapaneseExpansion, kMemory, 0));
    std::vector<std::u16string> captions;
    for (size_t i = 0; i < items.size(); ++i) {
        // Each category has a row of its own, so check boxes sit at even indexes and row breaks at
        // odd ones.
        if (i % 2 == 1) {
            EXPECT_EQ(items[i].kind, FormControlKind::RowBreak);
            continue;
        }
        EXPECT_EQ(Describe(items[i]), "B ticked");
        captions.push_back(items[i].dataCaption);
    }
    // The order matters as much as the texts, because NamePickerResults receives the check marks
    // by position and has no captions to go by.
    EXPECT_EQ(captions, (std::vector<std::u16string>{u"地方信息", u"国信息", u"郡信息", u"城郭信息", u"役职信息",
                                                     u"官位信息", u"设施信息", u"兵种信息", u"战法信息", u"技术信息",
                                                     u"物品信息", u"改名信息", u"文化信息"}));
}

TEST(FormResolverTest, AddAndSubtractStartAFormOfNumberBoxesWithANote) {
    EditTestDatabase db;
    struct Case {
        uint32_t page;
        uint32_t mode;
        uint32_t records;
        uint32_t textBoxEditMode;
        const char* note;  // null: no note
    };
    const char* const add = "文本框编辑模式：增加指定值（每项记录现有的值加上输入的数值）";
    const char* const subtract = "文本框编辑模式：减少指定值（每项记录现有的值减去输入的数值）";
    // The note depends on the edit mode and on the form having number boxes bound to fields. The
    // number of records plays no part: one record or two both get it.
    const Case cases[] = {
        {kGeneral, 0, 2, kEditAdd, add},
        {kGeneral, 0, 1, kEditSubtract, subtract},
        {kGeneral, 0, 2, kEditSet, nullptr},
        {kGeneral, 2, 1, kEditAdd, nullptr},   // person relations: choice lists only
        {kBuilding, 1, 0, kEditAdd, nullptr},  // the picker's boxes belong to no field
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " mode " << c.mode << " edit mode "
                                        << c.textBoxEditMode);
        const std::vector<FormItem> items =
            ResolveForm(db.mgr, Form(c.page, c.mode, kJapaneseExpansion, kFile, c.records, c.textBoxEditMode));
        // The same request with the default kEditSet, as the baseline that the other edit modes
        // are measured against.
        const std::vector<FormItem> plain =
            ResolveForm(db.mgr, Form(c.page, c.mode, kJapaneseExpansion, kFile, c.records));
        if (c.note == nullptr) {
            EXPECT_EQ(Describe(items), Describe(plain));
            continue;
        }
        // The two extra items are the note and its row break. This has to be an ASSERT, since the
        // lines below index items by position and would run past the end of a shorter list.
        ASSERT_EQ(items.size(), plain.size() + 2);
        EXPECT_EQ(items[0].kind, FormControlKind::Note);
        EXPECT_STREQ(items[0].caption.source, c.note);
        EXPECT_TRUE(items[0].blueCaption);
        EXPECT_EQ(items[1].kind, FormControlKind::RowBreak);
        // The captions after it keep their colour.
        EXPECT_EQ(Describe(std::vector<FormItem>(items.begin() + 2, items.end())), Describe(plain));
        for (size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(items[i + 2].blueCaption, plain[i].blueCaption) << i;
    }
}

TEST(FormResolverTest, TheAddCorpsPickerLeavesCommanderAndBaseUnchosen) {
    EditTestDatabase db;
    std::vector<std::pair<uint8_t, bool>> combos;
    for (const FormItem& item : ResolveForm(db.mgr, Form(kCorps, 1, kJapaneseExpansion, kFile, 0))) {
        if (item.kind == FormControlKind::Combo) combos.emplace_back(item.slot, item.startUnchosen);
    }
    // In order, the slots belong to the force, the commander and the base. Only the force starts
    // with a choice; the user has to pick the other two.
    EXPECT_EQ(combos, (std::vector<std::pair<uint8_t, bool>>{{11, false}, {1, true}, {15, true}}));
}

// The name is what the title should report as recordName; it stays empty in the rows where
// withName is false.
struct TitleCase {
    uint32_t page;
    uint32_t mode;
    uint32_t records;
    const char* text;
    bool withName;
    std::u16string name;
};

TEST(FormResolverTest, TitlesNameTheOneRecordEditedExceptOnTheGlobalAndBuildingPages) {
    EditTestDatabase db;
    // The requests select records from number 7 on, so the names have to sit in slot 7. A corps
    // has no name set here: its title takes the name of its commander, which is why the commander
    // word of corps 7 points to general 7.
    db.mgr.Pool().SetSlot(TextSegment::GeneralFullName, 7, u"真田昌幸");
    db.mgr.Pool().SetSlot(TextSegment::ForceName, 7, u"上杉家");
    db.SetWord(kCorps, 7, CorpsLayout::kCommander, 7);  // commanded by general 7
    // One record gives the plain title with a name, two or more give the plural title without one,
    // and none gives the plain title without one. The pickers of the global, corps and building
    // pages have titles of their own, while the picker of the general page keeps the plain one.
    const TitleCase cases[] = {
        {kGeneral, 0, 1, "修改", true, u"真田昌幸"},
        {kGeneral, 0, 2, "多项修改", false, u""},
        {kGeneral, 0, 0, "修改", false, u""},
        {kCorps, 0, 1, "修改", true, u"真田昌幸"},
        {kForce, 1, 1, "修改", true, u"上杉家"},
        {kForce, 1, 3, "多项修改", false, u""},
        {kGlobalInfo, 0, 1, "修改", false, u""},
        {kBuilding, 0, 1, "修改", false, u""},
        {kGeneral, 2, 1, "修改", true, u"真田昌幸"},
        {kGlobalInfo, 1, 0, "导入剧本数据", false, u""},
        {kCorps, 1, 0, "新增军团", false, u""},
        {kGeneral, 1, 0, "修改", false, u""},
        {kBuilding, 1, 0, "新增建筑", false, u""},
    };
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page " << c.page << " mode " << c.mode << " records " << c.records);
        const FormTitle title = ResolveFormTitle(db.mgr, Form(c.page, c.mode, kJapaneseExpansion, kFile, c.records));
        EXPECT_STREQ(title.text.source, c.text);
        EXPECT_EQ(title.withRecordName, c.withName);
        EXPECT_EQ(title.recordName, c.name);
    }
}

// The values of each picker form's controls, given per kind in creation order, come back under
// the names the commands read: combo boxes 10, 11, ..., numeric boxes 20, 21, ..., check marks
// alternately set.
TEST(PickerResultsTest, EachPickerFormsControlsComeBackUnderTheirNames) {
    EditTestDatabase db;
    struct Case {
        uint32_t page;
        PickerResults expected;
    };
    // The values reveal positions: a corps has commander 11 and base 12, so the commander is its
    // second combo box and the base its third, whatever the order of the members in the
    // initializer.
    const Case cases[] = {
        {kGeneral, {.forceSetting = 10, .force = 11, .citySetting = 12, .base = 13}},
        {kCorps, {.force = 10, .base = 12, .commander = 11}},
        {kBuilding, {.base = 11, .buildingKind = 10, .x = 20, .y = 21}},
        {kGlobalInfo,
         {.categories = {true, false, true, false, true, false, true, false, true, false, true, false, true}}},
    };
    for (const Case& c : cases) {
        std::vector<std::optional<int32_t>> combos;
        std::vector<std::optional<uint32_t>> numbers;
        std::vector<bool> checks;
        // The values are counted off from the resolved form itself, so adding, removing or moving
        // a picker control changes the input here and shows up as a wrong name or value.
        for (const FormItem& item : ResolveForm(db.mgr, Form(c.page, kEditPicker, kJapaneseExpansion, kFile, 0))) {
            if (item.kind == FormControlKind::Combo) combos.push_back(10 + static_cast<int32_t>(combos.size()));
            if (item.kind == FormControlKind::Number) numbers.push_back(20 + static_cast<uint32_t>(numbers.size()));
            if (item.kind == FormControlKind::Check) checks.push_back(checks.size() % 2 == 0);
        }
        EXPECT_EQ(NamePickerResults(c.page, kEditPicker, combos, numbers, checks), c.expected) << "page " << c.page;
    }
}

TEST(PickerResultsTest, MissingControlsAndOtherFormsNameNothing) {
    // The building picker has two combo boxes and two number boxes. Here the second combo box
    // holds no choice and the second number is absent, so base and y must stay unset while the
    // first of each kind still gets its name.
    const std::vector<std::optional<int32_t>> combos = {5, std::nullopt};
    const std::vector<std::optional<uint32_t>> numbers = {383};
    EXPECT_EQ(NamePickerResults(kBuilding, kEditPicker, combos, numbers, {}),
              (PickerResults{.buildingKind = 5, .x = 383}));
    // The same values are passed again, so only the mode here, and only the page in the next
    // check, can account for the empty result.
    EXPECT_EQ(NamePickerResults(kBuilding, kEditFields, combos, numbers, {true}), PickerResults{})
        << "an edit form is no picker";
    EXPECT_EQ(NamePickerResults(kForce, kEditPicker, combos, numbers, {true}), PickerResults{})
        << "the force relations share the picker's mode";
}

}  // namespace
