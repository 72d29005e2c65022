// A change set as the change window lists it: one row per change with the page, the record's
// name and the column's caption, and the filters by table and column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/view/ChangeSetPorts.h"
#include "changeset/ChangeSet.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::app {

// The menu text of a page's command, which names its table; empty for a page without one.
UiText PageMenuText(uint32_t page);

// The rows of the changes, the records named as names shows them.
std::vector<ChangeRow> ChangeRows(CGameDataMgr& names, const changeset::ChangeSet& changes);
// Adds the texts the target shows now and marks the rows whose fields show neither side.
void MarkCurrent(CGameDataMgr& target, const changeset::ChangeSet& changes, std::span<ChangeRow> rows);
// The changes of the rows at the positions given.
changeset::ChangeSet SelectedChanges(const changeset::ChangeSet& changes, std::span<const size_t> positions);

// The tables of the rows, in order, each once.
std::vector<uint32_t> TablesOf(std::span<const ChangeRow> rows);
// The fields of one table's rows, in identifier order, each once.
std::vector<uint32_t> FieldsOf(std::span<const ChangeRow> rows, uint32_t table);
// The positions of the rows the filter shows.
std::vector<size_t> FilteredRows(std::span<const ChangeRow> rows, const ChangeFilter& filter);

}  // namespace tavrin::app
