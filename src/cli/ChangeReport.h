// How the command line shows change sets, refusals and bad patches.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "changeset/ApplyChanges.h"
#include "changeset/ChangeSet.h"
#include "changeset/PatchFile.h"
#include "changeset/TableEdits.h"

namespace tavrin::cli {

// {"changes":[...]} as JSON, or a CSV of the same members with a header row.
void WriteChanges(const changeset::ChangeSet& changes, bool csv, std::ostream& out);
// One line on stderr for each refused change, with its reason.
void PrintRefusals(const std::vector<changeset::Refusal>& refused);
std::string PatchErrorText(const changeset::PatchRead& patch);
std::string TableEditsErrorText(const changeset::TableEdits& edits);
// "row N: the index names no record of the table"
std::string UnreadRowText(size_t row);

}  // namespace tavrin::cli
