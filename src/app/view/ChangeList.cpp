/*
 * Turns a change set into the rows of the change window and turns the user's choice of rows back
 * into changes. ChangeRows makes one row per change in the same order, and MarkCurrent and
 * SelectedChanges rely on that: position i means the same change in both lists. Filtering
 * therefore returns positions and leaves the rows where they are. Field texts are read through the
 * data manager's arena, which is reset before each read, and are copied into strings that the rows
 * own.
 */
#include "app/view/ChangeList.h"

#include <algorithm>

#include "app/view/MenuTables.h"
#include "changeset/FieldMatch.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"

namespace tavrin::app {

namespace {

constexpr uint32_t kNameField = 1;

// Searches depth first: a popup is never a match itself, but its items are searched before the
// entry after it. Null when no command entry has the number.
const MenuEntry* FindCommandEntry(std::span<const MenuEntry> items, uint32_t command) {
    for (const MenuEntry& entry : items) {
        if (entry.kind == MenuEntry::Kind::Command && entry.command == command) return &entry;
        if (entry.kind == MenuEntry::Kind::Popup) {
            if (const MenuEntry* found = FindCommandEntry(entry.items, command)) return found;
        }
    }
    return nullptr;
}

// A record has a name when its page lists the index and then field 1.
bool HasName(uint32_t table) {
    // Columns starting 0, 1 pass; 0, 2, 1 do not, although field 1 is among them.
    const std::span<const int32_t> columns = Page(table).defaultColumns;
    return columns.size() >= 2 && columns[0] == 0 && columns[1] == static_cast<int32_t>(kNameField);
}

std::u16string RecordName(CGameDataMgr& mgr, uint32_t table, uint32_t record) {
    // The record count is checked first because a change may point past the end of this data's
    // table; such a record simply has no name.
    if (!HasName(table) || record >= mgr.RecordCount(table)) return {};
    mgr.Arena().Reset();
    return std::u16string(changeset::ReadField(mgr, table, record, kNameField).text);
}

}  // namespace

UiText PageMenuText(uint32_t page) {
    // The range check must come first, as Page is asked only for tables below kTableCount. Command
    // 0 stands for a page without a menu command.
    if (page >= kTableCount || Page(page).command == 0) return {};
    const MenuEntry* entry = FindCommandEntry(MainMenu(), Page(page).command);
    return entry != nullptr ? entry->text : UiText{};
}

std::vector<ChangeRow> ChangeRows(CGameDataMgr& names, const changeset::ChangeSet& changes) {
    std::vector<ChangeRow> rows;
    rows.reserve(changes.size());
    // Changes come in table and record order: the page's text and the record's name are looked
    // up once for each run of them.
    uint32_t lastTable = kTableCount;
    // The start value does not matter: lastTable begins at kTableCount, which no real table has,
    // so the first change always looks up both texts.
    uint32_t lastRecord = 0;
    UiText pageText;
    std::u16string name;
    for (const changeset::Change& change : changes) {
        if (change.table != lastTable) pageText = PageMenuText(change.table);
        if (change.table != lastTable || change.index != lastRecord) name = RecordName(names, change.table, change.index);
        lastTable = change.table;
        lastRecord = change.index;
        const char16_t* caption = ColumnCaption(change.table, change.field);
        rows.push_back({change.table, change.index, change.field, pageText, name, caption != nullptr ? caption : u"",
                        change.fromText.String(), change.toText.String(), {}, false});
    }
    return rows;
}

void MarkCurrent(CGameDataMgr& target, const changeset::ChangeSet& changes, std::span<ChangeRow> rows) {
    // Pairs change i with row i, so the rows must still be in the order ChangeRows gave them. The
    // shorter of the two lists sets the end.
    for (size_t i = 0; i < changes.size() && i < rows.size(); ++i) {
        const changeset::Change& change = changes[i];
        // A record the target lacks is stale, and its current text stays empty.
        if (change.index >= target.RecordCount(change.table)) {
            rows[i].stale = true;
            continue;
        }
        target.Arena().Reset();
        const changeset::FieldState now = changeset::ReadField(target, change.table, change.index, change.field);
        rows[i].current = std::u16string(now.text);
        // For a change 50 -> 130, a target showing 50 or 130 is not stale, while one showing 90
        // is. Both calls still use the state read above, so the arena must not be reset in
        // between.
        rows[i].stale = !changeset::SameState(change.table, change.field, now, change.from, change.fromText.View()) &&
                        !changeset::SameState(change.table, change.field, now, change.to, change.toText.View());
    }
}

changeset::ChangeSet SelectedChanges(const changeset::ChangeSet& changes, std::span<const size_t> positions) {
    changeset::ChangeSet selected;
    selected.reserve(positions.size());
    for (const size_t position : positions) {
        // Positions outside the change set are dropped; the others keep the order they were given
        // in.
        if (position < changes.size()) selected.push_back(changes[position]);
    }
    return selected;
}

bool ChangeFilter::Shows(const ChangeRow& row) const {
    // A part of the filter that is not set lets every row pass. Field numbers count within a
    // table, so a field says little without its table.
    return (!table || row.table == *table) && (!field || row.field == *field);
}

std::vector<uint32_t> TablesOf(std::span<const ChangeRow> rows) {
    std::vector<uint32_t> tables;
    for (const ChangeRow& row : rows) {
        // Keeps the order of first appearance, unlike FieldsOf, which sorts.
        if (std::find(tables.begin(), tables.end(), row.table) == tables.end()) tables.push_back(row.table);
    }
    return tables;
}

std::vector<uint32_t> FieldsOf(std::span<const ChangeRow> rows, uint32_t table) {
    std::vector<uint32_t> fields;
    for (const ChangeRow& row : rows) {
        if (row.table == table) fields.push_back(row.field);
    }
    // unique removes only neighbouring duplicates, so the sort has to come first: 7, 3, 7 becomes
    // 3, 7, 7 and then 3, 7.
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return fields;
}

std::vector<size_t> FilteredRows(std::span<const ChangeRow> rows, const ChangeFilter& filter) {
    std::vector<size_t> shown;
    for (size_t i = 0; i < rows.size(); ++i) {
        // Stores the position in the full list: if only rows 1 and 3 pass, the result is 1, 3,
        // which SelectedChanges can use directly.
        if (filter.Shows(rows[i])) shown.push_back(i);
    }
    return shown;
}

}  // namespace tavrin::app
