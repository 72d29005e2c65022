/*
 * Keeps edits as before and after differences of the database image, the text pool and the
 * containers, and moves the data back and forth through them. A shadow of all three holds the
 * state last seen: Record compares the live data with it, and Undo and Redo write to both. Entries
 * below position_ are in effect and those from it on are undone. clean_ is the position of the
 * last save, or empty once that state can no longer be reached.
 */
#include "journal/EditJournal.h"

#include <cstring>
#include <type_traits>
#include <utility>

#include "database/GameDataMgr.h"
#include "journal/ChangesSinceSave.h"

namespace tavrin::journal {
namespace {

constexpr size_t kPoolBytes = size_t{kTextPoolUnits} * sizeof(char16_t);

std::span<const uint8_t> ImageOf(const CGameDataMgr& mgr) { return {mgr.Database().Bytes(), kDatabaseBytes}; }
std::span<uint8_t> ImageOf(CGameDataMgr& mgr) { return {mgr.Database().Bytes(), kDatabaseBytes}; }
std::span<const uint8_t> PoolOf(const CGameDataMgr& mgr) {
    return {reinterpret_cast<const uint8_t*>(mgr.Pool().Data()), kPoolBytes};
}
std::span<uint8_t> PoolOf(CGameDataMgr& mgr) { return {reinterpret_cast<uint8_t*>(mgr.Pool().Data()), kPoolBytes}; }

size_t ContainerBytes(const Container& container) {
    return std::visit([](const auto& c) -> size_t {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, IndexMap>) {
            // a map node: the pair and about four words of tree links
            return sizeof(T) + c.Entries().size() * (sizeof(std::pair<const uint16_t, uint32_t>) + 4 * sizeof(void*));
        } else {
            // The sizeof doesn't evaluate front(), so an empty container is fine here.
            return sizeof(T) + c.Values().capacity() * sizeof(c.Values().front());
        }
    }, container);
}

}  // namespace

size_t JournalEntry::MemoryBytes() const {
    size_t bytes = sizeof(*this) + image.MemoryBytes() + pool.MemoryBytes() +
                   fieldSets.capacity() * sizeof(FieldChange) + containers.capacity() * sizeof(ContainerChange);
    for (const FieldChange& set : fieldSets) {
        // Only text sets own memory outside the FieldChange itself, which the capacity above has
        // already counted.
        if (const auto* text = std::get_if<std::u16string>(&set.value)) bytes += text->capacity() * sizeof(char16_t);
    }
    for (const ContainerChange& c : containers) bytes += ContainerBytes(c.before) + ContainerBytes(c.after);
    return bytes;
}

EditJournal::EditJournal(CGameDataMgr& mgr)
    : mgr_(mgr), log_(mgr), imageShadow_(new uint8_t[kDatabaseBytes]), poolShadow_(new uint8_t[kPoolBytes]) {
    mgr_.SetFieldSetObserver(&log_);
    // The shadow buffers start uninitialised; filling them now makes the first Record see only
    // edits made after this point.
    SyncShadow();
}

// The manager holds a pointer to log_, which must be withdrawn before log_ is destroyed.
EditJournal::~EditJournal() { mgr_.SetFieldSetObserver(nullptr); }

void EditJournal::SyncShadow() {
    std::memcpy(imageShadow_.get(), mgr_.Database().Bytes(), kDatabaseBytes);
    std::memcpy(poolShadow_.get(), mgr_.Pool().Data(), kPoolBytes);
    const ContainerStore& store = mgr_.Database().Containers();
    containerShadow_.clear();
    containerShadow_.reserve(store.Count());
    // Handles start at 1, so the container with handle h has its shadow at h - 1.
    for (uint32_t h = 1; h <= store.Count(); ++h) containerShadow_.push_back(*store.Get(h));
}

// Makes the present data the new starting point, which counts as clean. Pending field sets are
// dropped and the shadow is copied afresh, so that earlier changes don't turn up in the next
// entry.
void EditJournal::Clear() {
    entries_.clear();
    position_ = 0;
    clean_ = 0;
    log_.Take();
    SyncShadow();
}

std::vector<ContainerChange> EditJournal::TakeContainerChanges() {
    std::vector<ContainerChange> changes;
    const ContainerStore& store = mgr_.Database().Containers();
    for (uint32_t h = 1; h <= store.Count() && h <= containerShadow_.size(); ++h) {
        const Container& now = *store.Get(h);
        Container& shadow = containerShadow_[h - 1];
        if (now == shadow) continue;
        // The shadow still holds the old container here; it may be overwritten only after this
        // copy.
        changes.push_back({h, shadow, now});
        shadow = now;
    }
    return changes;
}

// Turns everything that changed since the shadow was last in step into one entry, and brings the
// shadow up to date on the way.
bool EditJournal::Record(EditKind kind, uint32_t table) {
    JournalEntry entry;
    entry.fieldSets = log_.Take();
    entry.image = ByteChanges::TakeAndSync({imageShadow_.get(), kDatabaseBytes}, ImageOf(std::as_const(mgr_)));
    entry.pool = ByteChanges::TakeAndSync({poolShadow_.get(), kPoolBytes}, PoolOf(std::as_const(mgr_)));
    entry.containers = TakeContainerChanges();
    // With nothing changed, the taken field sets are discarded and the undone entries stay
    // available to Redo.
    if (entry.image.Empty() && entry.pool.Empty() && entry.containers.empty()) return false;
    // RecordsTouched reads the entry's image runs and field sets, so both must be filled in by
    // now.
    const auto changed = static_cast<uint32_t>(RecordsTouched(table, entry).size());
    entry.facts = SummariseEdit(kind, table, changed, entry.fieldSets);
    // Must come before the push: it cuts the list to position_ entries, so the new entry lands
    // exactly at that index.
    DropUndone();
    entries_.push_back(std::move(entry));
    ++position_;
    return true;
}

void EditJournal::DropUndone() {
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position_), entries_.end());
    // With the clean point at 5 and the position at 3, the entries leading to the saved state have
    // just gone. A clean point at or before the position stays valid.
    if (clean_ && *clean_ > position_) clean_.reset();
}

bool EditJournal::Undo() {
    if (!CanUndo()) return false;
    const JournalEntry& entry = entries_[--position_];
    // Writing the shadow too keeps the undo itself from looking like a new edit to the next
    // Record. An unrecorded change outside the entry's runs stays in the data and is still found
    // then.
    entry.image.WriteBefore(ImageOf(mgr_), {imageShadow_.get(), kDatabaseBytes});
    entry.pool.WriteBefore(PoolOf(mgr_), {poolShadow_.get(), kPoolBytes});
    ContainerStore& store = mgr_.Database().Containers();
    for (const ContainerChange& c : entry.containers) {
        *store.Get(c.handle) = c.before;
        containerShadow_[c.handle - 1] = c.before;
    }
    return true;
}

bool EditJournal::Redo() {
    if (!CanRedo()) return false;
    // The entry at position_ is the first undone one; stepping past it puts it in effect.
    const JournalEntry& entry = entries_[position_++];
    entry.image.WriteAfter(ImageOf(mgr_), {imageShadow_.get(), kDatabaseBytes});
    entry.pool.WriteAfter(PoolOf(mgr_), {poolShadow_.get(), kPoolBytes});
    ContainerStore& store = mgr_.Database().Containers();
    for (const ContainerChange& c : entry.containers) {
        *store.Get(c.handle) = c.after;
        containerShadow_[c.handle - 1] = c.after;
    }
    return true;
}

// At most one of the loops does any work. A target out of reach ends the walk as soon as Undo or
// Redo returns false.
void EditJournal::JumpTo(size_t position) {
    while (position_ > position && Undo()) {
    }
    while (position_ < position && Redo()) {
    }
}

// Differences not yet recorded go into the shadow without an entry and so become part of the clean
// state; Undo won't take them back. Entries already undone are kept.
void EditJournal::MarkClean() {
    log_.Take();
    ByteChanges::TakeAndSync({imageShadow_.get(), kDatabaseBytes}, ImageOf(std::as_const(mgr_)));
    ByteChanges::TakeAndSync({poolShadow_.get(), kPoolBytes}, PoolOf(std::as_const(mgr_)));
    TakeContainerChanges();
    clean_ = position_;
}

size_t EditJournal::MemoryBytes() const {
    size_t bytes = entries_.capacity() * sizeof(JournalEntry);
    // The capacity above already counts the entry objects, spare room included, so each entry adds
    // only what it holds beyond its own size.
    for (const JournalEntry& entry : entries_) bytes += entry.MemoryBytes() - sizeof(JournalEntry);
    return bytes;
}

}  // namespace tavrin::journal
