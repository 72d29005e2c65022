// The edit journal: every user action on the open data as one entry that can be undone and
// redone. It keeps one shadow copy of the data as of the last journal point; when an action
// ends, the image, the text pool and the containers are compared with the shadow and only what
// changed goes into the entry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "database/Containers.h"
#include "journal/ByteChanges.h"
#include "journal/EditFacts.h"
#include "journal/FieldSetLog.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::journal {

struct ContainerChange {
    uint32_t handle;
    Container before;
    Container after;
};

struct JournalEntry {
    EditFacts facts;
    FieldChanges fieldSets;
    ByteChanges image;
    ByteChanges pool;
    std::vector<ContainerChange> containers;

    size_t MemoryBytes() const;
};

class EditJournal {
public:
    // Watches the manager's field sets; the data as they are now are the first journal point.
    explicit EditJournal(CGameDataMgr& mgr);
    ~EditJournal();
    EditJournal(const EditJournal&) = delete;
    EditJournal& operator=(const EditJournal&) = delete;

    // Forgets every entry; the data as they are now are the journal point and the clean point.
    void Clear();
    // Ends a user action on table: what changed since the last journal point becomes one entry,
    // and any entries undone before are dropped. False when nothing changed.
    bool Record(EditKind kind, uint32_t table);

    size_t Count() const { return entries_.size(); }
    // The entries before this position are in effect.
    size_t Position() const { return position_; }
    const JournalEntry& Entry(size_t i) const { return entries_[i]; }
    bool CanUndo() const { return position_ > 0; }
    bool CanRedo() const { return position_ < entries_.size(); }
    bool Undo();
    bool Redo();
    // Undoes or redoes entries until position entries are in effect.
    void JumpTo(size_t position);
    // Forgets the entries undone, which redo would bring back.
    void DropUndone();

    // The data as they are now were saved; changes made by the save itself are taken as they are.
    void MarkClean();
    bool IsAtCleanPoint() const { return clean_ == position_; }
    // The position at the last save; none once the entries that led to it were dropped.
    std::optional<size_t> CleanPosition() const { return clean_; }

    size_t MemoryBytes() const;

private:
    std::vector<ContainerChange> TakeContainerChanges();
    void SyncShadow();

    CGameDataMgr& mgr_;
    FieldSetLog log_;
    std::unique_ptr<uint8_t[]> imageShadow_;
    std::unique_ptr<uint8_t[]> poolShadow_;
    std::vector<Container> containerShadow_;
    std::vector<JournalEntry> entries_;
    size_t position_ = 0;
    std::optional<size_t> clean_ = 0;
};

}  // namespace tavrin::journal
