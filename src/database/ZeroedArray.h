#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

namespace tavrin {

struct FreeMemory {
    void operator()(void* block) const { std::free(block); }
};

// An array of zero bytes from calloc: the system hands large blocks out as fresh zero pages, so
// nothing is written, and no page is touched, before its first use.
template <class T>
using ZeroedArray = std::unique_ptr<T[], FreeMemory>;

template <class T>
ZeroedArray<T> AllocateZeroed(std::size_t count) {
    void* block = std::calloc(count, sizeof(T));
    if (block == nullptr) throw std::bad_alloc();
    return ZeroedArray<T>(static_cast<T*>(block));
}

}  // namespace tavrin
