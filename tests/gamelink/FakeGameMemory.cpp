/*
 * Keeps a sparse map of pages and answers the reader interface from it, so guarded access can be
 * tested without a real process. A read or write first checks its whole range and then copies page
 * by page, so a refused range moves no byte. The window set by Unprotect is shared state: ReadAt
 * and WriteAt honour it, while the vectored transfers ignore it and leave a refused range to a
 * guarded single transfer. The copying helpers check nothing and need every page of their range
 * mapped.
 */
#include "FakeGameMemory.h"

#include <algorithm>
#include <cstring>

#include "gamelink/BatchedTransfer.h"

namespace tavrin::test {

namespace {

// Masking works because the page size is a power of two: 0x10FFE gives 0x10000.
uint32_t PageBase(uint32_t address) { return address & ~(FakeGameMemory::kPageSize - 1); }

}  // namespace

FakeGameMemory::Page* FakeGameMemory::PageAt(uint32_t address) {
    auto it = pages_.find(PageBase(address));
    return it == pages_.end() ? nullptr : it->second.get();
}

const FakeGameMemory::Page* FakeGameMemory::PageAt(uint32_t address) const {
    auto it = pages_.find(PageBase(address));
    return it == pages_.end() ? nullptr : it->second.get();
}

void FakeGameMemory::Map(uint32_t address, uint32_t size, PageAccess access) {
    // The counter has 64 bits so that a range ending at the top of the address space still ends
    // the loop instead of wrapping to 0.
    for (uint64_t a = PageBase(address); a < uint64_t{address} + size; a += kPageSize) {
        auto& page = pages_[static_cast<uint32_t>(a)];
        if (!page) page = std::make_unique<Page>();
        page->access = access;
    }
}

void FakeGameMemory::SetAccess(uint32_t address, uint32_t size, PageAccess access) {
    for (uint64_t a = PageBase(address); a < uint64_t{address} + size; a += kPageSize) {
        if (Page* page = PageAt(static_cast<uint32_t>(a))) page->access = access;
    }
}

bool FakeGameMemory::Accessible(uint32_t address, size_t size, bool write, bool unprotectedToo) const {
    const uint64_t end = uint64_t{address} + size;
    // A range may end exactly at 2^32 but not run past it.
    if (end > (uint64_t{1} << 32)) return false;
    for (uint64_t a = PageBase(address); a < end; a += kPageSize) {
        const Page* page = PageAt(static_cast<uint32_t>(a));
        // Tested before the window, so that unprotecting cannot open a Fault page.
        if (page == nullptr || page->access == PageAccess::Fault) return false;
        // The window opens whole pages: one from 0x10FFE to 0x11002 opens both page 0x10000 and
        // page 0x11000.
        const bool open = unprotectedToo && a + kPageSize > unprotected_.begin && a < unprotected_.end;
        if (open) continue;
        if (page->access == PageAccess::NoAccess) return false;
        if (write && page->access == PageAccess::ReadOnly) return false;
    }
    return true;
}

void FakeGameMemory::CopyOut(uint32_t address, uint8_t* buffer, size_t size) const {
    for (size_t done = 0; done < size;) {
        const uint32_t a = static_cast<uint32_t>(address + done);
        // Each step ends at a page boundary, since neighbouring pages are separate allocations: 4
        // bytes at 0x10FFE are copied as 2 and 2.
        const size_t inPage = std::min<size_t>(size - done, kPageSize - (a - PageBase(a)));
        std::memcpy(buffer + done, PageAt(a)->bytes.data() + (a - PageBase(a)), inPage);
        done += inPage;
    }
}

void FakeGameMemory::CopyIn(uint32_t address, const uint8_t* buffer, size_t size) {
    for (size_t done = 0; done < size;) {
        const uint32_t a = static_cast<uint32_t>(address + done);
        const size_t inPage = std::min<size_t>(size - done, kPageSize - (a - PageBase(a)));
        std::memcpy(PageAt(a)->bytes.data() + (a - PageBase(a)), buffer + done, inPage);
        done += inPage;
    }
}

bool FakeGameMemory::Unprotect(uint32_t address, size_t size) {
    // Saved before the pages are checked, so that after a refusal both windows are equal and a
    // following Reprotect changes nothing.
    saved_ = unprotected_;
    // Unmapped pages cannot be given another protection.
    for (uint64_t a = PageBase(address); a < uint64_t{address} + size; a += kPageSize) {
        const Page* page = PageAt(static_cast<uint32_t>(a));
        if (page == nullptr || page->access == PageAccess::Fault) return false;
    }
    unprotected_ = {address, uint64_t{address} + size};
    return true;
}

bool FakeGameMemory::Reprotect(uint32_t, size_t) {
    // Brings back the window from before the last Unprotect. Only one earlier window is kept, so
    // the two calls must come in pairs.
    std::swap(unprotected_, saved_);
    return true;
}

bool FakeGameMemory::ReadAt(uint32_t address, void* buffer, size_t size) {
    // Counted and logged before the check, so refused reads show up as well.
    ++readCalls;
    readAddresses.push_back(address);
    if (!Accessible(address, size, false, true)) return false;
    CopyOut(address, static_cast<uint8_t*>(buffer), size);
    return true;
}

bool FakeGameMemory::WriteAt(uint32_t address, const void* buffer, size_t size) {
    ++writeCalls;
    if (!Accessible(address, size, true, true)) return false;
    CopyIn(address, static_cast<const uint8_t*>(buffer), size);
    return true;
}

void FakeGameMemory::Store(uint32_t address, std::span<const uint8_t> bytes) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint32_t a = static_cast<uint32_t>(address + i);
        // Only missing pages are mapped; mapping an existing one would reset its access to
        // ReadWrite.
        if (PageAt(a) == nullptr) Map(a, 1);
    }
    CopyIn(address, bytes.data(), bytes.size());
}

void FakeGameMemory::StoreU32(uint32_t address, uint32_t value) {
    uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    Store(address, bytes);
}

std::vector<uint8_t> FakeGameMemory::Load(uint32_t address, uint32_t size) const {
    std::vector<uint8_t> bytes(size);
    CopyOut(address, bytes.data(), size);
    return bytes;
}

uint32_t FakeGameMemory::LoadU32(uint32_t address) const {
    uint32_t value = 0;
    // Goes past the access check, so the page must already be mapped, whatever its protection.
    CopyOut(address, reinterpret_cast<uint8_t*>(&value), 4);
    return value;
}

void FakeBatchedMemory::ReadRanges(std::span<MemoryRange> ranges) {
    const auto vectored = [this](std::span<MemoryRange> call) {
        ++vectoredCalls;
        size_t moved = 0;
        for (MemoryRange& r : call) {
            // Stops at the first refused range and returns the number moved before it. The address
            // is logged only for a range that moves; a refused one is logged by ReadAt if the
            // guarded read gets that far.
            if (!Accessible(r.address, r.size, false, false)) break;
            readAddresses.push_back(r.address);
            CopyOut(r.address, r.buffer, r.size);
            ++moved;
        }
        return moved;
    };
    TransferInBatches(ranges, maxPerCall_, vectored,
                      [this](MemoryRange& r) { return GuardedRead(*this, r.address, r.buffer, r.size); });
}

void FakeBatchedMemory::WriteRanges(std::span<MemoryRange> ranges) {
    const auto vectored = [this](std::span<MemoryRange> call) {
        ++vectoredCalls;
        size_t moved = 0;
        for (MemoryRange& r : call) {
            // The pages' own protection decides here, so a range on a ReadOnly page ends the call
            // and is left to GuardedWrite.
            if (!Accessible(r.address, r.size, true, false)) break;
            CopyIn(r.address, r.buffer, r.size);
            ++moved;
        }
        return moved;
    };
    TransferInBatches(ranges, maxPerCall_, vectored,
                      [this](MemoryRange& r) { return GuardedWrite(*this, r.address, r.buffer, r.size); });
}

}  // namespace tavrin::test
