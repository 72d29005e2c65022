/*
 * Holds the lists, maps and vectors of a database and hands them out by number. Create appends a
 * container and answers its position plus one, so the first is handle 1 and 0 stays free for
 * "none"; Get takes the one off again. The store is a vector, so a later Create may move its
 * elements and invalidate pointers that Get gave out.
 */
#include "database/Containers.h"

#include <algorithm>

namespace tavrin {

void IndexList::SortedInsert(uint32_t value) {
    const uint32_t v = Narrow(value);
    const uint16_t key = static_cast<uint16_t>(v);
    auto it = values_.begin();
    while (it != values_.end() && static_cast<uint16_t>(*it) < key) ++it;
    // Order goes by the low 16 bits even in a wide list, but duplicates are judged on the full
    // value: 0x20005 is inserted just before 0x10005.
    if (it != values_.end() && *it == v) return;
    values_.insert(it, v);
}

void IndexList::RemoveFirst(uint32_t value) {
    const uint16_t key = static_cast<uint16_t>(value);
    auto it = std::find_if(values_.begin(), values_.end(),
                           [key](uint32_t e) { return static_cast<uint16_t>(e) == key; });
    if (it != values_.end()) values_.erase(it);
}

bool IndexList::Contains(uint32_t value) const {
    return std::find(values_.begin(), values_.end(), Narrow(value)) != values_.end();
}

std::optional<uint32_t> IndexMap::Find(uint16_t key) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}

uint32_t ContainerStore::Create(ContainerKind kind) {
    switch (kind) {
        case ContainerKind::IndexList: containers_.emplace_back(IndexList(false)); break;
        case ContainerKind::ValueList32: containers_.emplace_back(IndexList(true)); break;
        case ContainerKind::IndexVector: containers_.emplace_back(IndexVector(false)); break;
        case ContainerKind::ValueVector32: containers_.emplace_back(IndexVector(true)); break;
        case ContainerKind::IndexMap: containers_.emplace_back(IndexMap()); break;
        case ContainerKind::PairVector: containers_.emplace_back(PairVector()); break;
        case ContainerKind::FlagVector: containers_.emplace_back(FlagVector()); break;
    }
    return static_cast<uint32_t>(containers_.size());
}

// Old handles answer null from here on, until Create issues the same numbers again from 1.
void ContainerStore::Clear() { containers_.clear(); }

Container* ContainerStore::Get(uint32_t handle) {
    return handle != 0 && handle <= containers_.size() ? &containers_[handle - 1] : nullptr;
}

const Container* ContainerStore::Get(uint32_t handle) const {
    return handle != 0 && handle <= containers_.size() ? &containers_[handle - 1] : nullptr;
}

}  // namespace tavrin
