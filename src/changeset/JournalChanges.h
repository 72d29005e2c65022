// The changes the journal's entries made since the last save, as a change set.
#pragma once

#include "changeset/ChangeSet.h"

namespace tavrin {
class CGameDataMgr;
}
namespace tavrin::journal {
class EditJournal;
}

namespace tavrin::changeset {

// What turns the data as last saved into the data now, over the records the entries between the
// clean point and the present point touched; none when the journal lost its clean point. It reads
// the saved side by going to the clean point and back: the data end as they were, byte for byte.
ChangeSet ChangesSinceSave(journal::EditJournal& journal, CGameDataMgr& mgr);

}  // namespace tavrin::changeset
