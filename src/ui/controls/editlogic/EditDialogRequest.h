// What the multi-item edit dialog is asked to edit, set anew for every opening, and what it answers.
#pragma once

#include <cstdint>
#include <vector>

#include "database/TableId.h"
#include "database/Versions.h"
#include "ui/controls/editlogic/EditForms.h"
#include "ui/controls/editlogic/NumberBox.h"
#include "ui/controls/editlogic/PickerResults.h"

namespace tavrin {

struct EditDialogRequest {
    uint32_t page = kNoPage;
    uint32_t mode = kEditFields;          // EditDialogMode
    std::vector<uint32_t> records;        // selected record indices in list order; empty for a picker
    uint32_t version = kNoVersion;
    uint32_t sourceKind = 0;              // 0 game memory, otherwise the file kind
    uint32_t textBoxEditMode = kEditSet;  // TextBoxEditMode of the numeric boxes

    bool FileMode() const { return sourceKind != 0; }
    bool Expansion() const { return VersionIsExpansion(version); }
    bool OneRecord() const { return records.size() == 1; }
};

struct EditDialogOutcome {
    bool accepted = false;     // closed with OK
    int result = 0;            // 1 changed, 0 nothing, -1 an apply failed and nothing changed
    PickerResults picks = {};  // what a picker form's controls held at OK
};

}  // namespace tavrin
