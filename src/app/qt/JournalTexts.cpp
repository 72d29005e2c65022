/*
 * Words a journal entry from its facts: an action text that counts the records, followed by the
 * field and its change where they are known. JournalEntryText joins ActionText, which searches two
 * constant tables, with FieldPart, which looks up the field's caption and adds the step or the
 * value. The history panel and the undo and redo actions show the result.
 */
#include "app/qt/JournalTexts.h"

#include "app/qt/QtTexts.h"
#include "database/FieldTable.h"
#include "database/TableId.h"
#include "ui/qt/QtUtf16.h"

namespace tavrin::app {
namespace {

using journal::EditKind;

struct KindText {
    EditKind kind;
    UiText text;  // "%n": the number of records
};

constexpr KindText kKindTexts[] = {
    {EditKind::FieldEdit, TAVRIN_TR_N_NOOP("Journal", "修改 %n 条记录")},
    {EditKind::FieldAdjust, TAVRIN_TR_N_NOOP("Journal", "修改 %n 条记录")},
    {EditKind::MaximiseAbilities, TAVRIN_TR_N_NOOP("Journal", "能力全满: %n 名武将")},
    {EditKind::Affiliation, TAVRIN_TR_N_NOOP("Journal", "所属设定: %n 名武将")},
    {EditKind::Import, TAVRIN_TR_NOOP("Journal", "导入剧本数据")},
    {EditKind::AddCorps, TAVRIN_TR_NOOP("Journal", "增加军团")},
    {EditKind::DeleteCorps, TAVRIN_TR_N_NOOP("Journal", "删除 %n 个军团")},
    {EditKind::AddBuilding, TAVRIN_TR_NOOP("Journal", "增加建筑")},
    {EditKind::DeleteBuilding, TAVRIN_TR_N_NOOP("Journal", "删除 %n 个建筑")},
    {EditKind::ApplyKeptEdits, TAVRIN_TR_NOOP("Journal", "重新应用未保存的修改")},
    {EditKind::ApplyChanges, TAVRIN_TR_NOOP("Journal", "应用修改")},
};

struct TableEditText {
    uint32_t table;
    UiText text;
};

// Field edits of these tables count their records by name.
constexpr TableEditText kTableEditTexts[] = {
    {kGeneral, TAVRIN_TR_N_NOOP("Journal", "修改 %n 名武将")},
    {kForce, TAVRIN_TR_N_NOOP("Journal", "修改 %n 个势力")},
    {kCorps, TAVRIN_TR_N_NOOP("Journal", "修改 %n 个军团")},
    {kBase, TAVRIN_TR_N_NOOP("Journal", "修改 %n 个据点")},
    {kItem, TAVRIN_TR_N_NOOP("Journal", "修改 %n 件物品")},
};

// Field edits try the table of named records first: 23 records of kGeneral give "修改 23 名武将", while
// a table without a row there falls through to "修改 23 条记录". Other kinds skip the first table. A
// kind with no row in kKindTexts gives an empty text.
UiText ActionText(const journal::EditFacts& facts) {
    const bool fieldEdit = facts.kind == EditKind::FieldEdit || facts.kind == EditKind::FieldAdjust;
    for (const TableEditText& row : kTableEditTexts) {
        if (fieldEdit && row.table == facts.table) return row.text;
    }
    for (const KindText& row : kKindTexts) {
        if (row.kind == facts.kind) return row.text;
    }
    return {};
}

// ": 武勇 +5" for an adjusted field, ": 武勇 = 90" for a field set to one value, ": 武勇" otherwise.
QString FieldPart(const journal::EditFacts& facts) {
    if (!facts.field) return {};
    const FieldDesc* field = FindField(facts.table, *facts.field);
    if (field == nullptr || field->caption == nullptr) return {};
    QString part = QStringLiteral(": ") + ToQString(std::u16string_view(field->caption));
    // A minus sign comes with the number itself, so just the plus is added: 5 gives " +5", -3
    // gives " -3" and 0 gives " 0". An adjustment without a delta goes on to the value, if there
    // is one.
    if (facts.kind == EditKind::FieldAdjust && facts.delta) {
        part += QStringLiteral(" %1%2").arg(*facts.delta > 0 ? QStringLiteral("+") : QString()).arg(*facts.delta);
    } else if (facts.value) {
        part += QStringLiteral(" = %1").arg(*facts.value);
    }
    return part;
}

}  // namespace

QString JournalEntryText(const journal::EditFacts& facts) {
    return Tr(ActionText(facts), static_cast<int>(facts.records)) + FieldPart(facts);
}

}  // namespace tavrin::app
