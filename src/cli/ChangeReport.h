// How the command line shows change sets, refusals and bad patches.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "changeset/ApplyChanges.h"
#include "changeset/ChangeSet.h"
#include "changeset/PatchFile.h"

namespace tavrin::cli {

// {"changes":[...]} as JSON, or a CSV of the same members with a header row.
void WriteChanges(const changeset::ChangeSet& changes, bool csv, std::ostream& out);
// One line on stderr for each refused change, with its reason.
void PrintRefusals(const std::vector<changeset::Refusal>& refused);
std::string PatchErrorText(const changeset::PatchRead& patch);

}  // namespace tavrin::cli
