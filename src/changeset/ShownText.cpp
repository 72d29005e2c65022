/*
 * Holds the out-of-line part of ShownText, mainly the heap form for longer texts. The address of
 * the block lies in the bytes of local_ and size_ marks that form, so the two must change
 * together.
 */
#include "changeset/ShownText.h"

namespace tavrin::changeset {

namespace {

constexpr size_t kLengthUnits = sizeof(uint32_t) / sizeof(char16_t);

}  // namespace

void ShownText::CopyToHeap(std::u16string_view text) {
    auto* block = new char16_t[kLengthUnits + text.size()];
    const auto length = static_cast<uint32_t>(text.size());
    std::memcpy(block, &length, sizeof length);
    std::memcpy(block + kLengthUnits, text.data(), text.size() * sizeof(char16_t));
    std::memcpy(local_, &block, sizeof block);
    size_ = kOnHeap;
}

ShownText& ShownText::operator=(const ShownText& other) {
    // The copy is made before the old text is released, so a failed allocation leaves this text as
    // it was.
    if (this != &other) *this = ShownText(other.View());
    return *this;
}

ShownText& ShownText::operator=(ShownText&& other) noexcept {
    // Without this test a self-move would free the block and then take its address again.
    if (this != &other) {
        if (OnHeap()) FreeHeap();
        Take(other);
    }
    return *this;
}

char16_t* ShownText::Heap() const {
    char16_t* block = nullptr;
    std::memcpy(&block, local_, sizeof block);
    return block;
}

void ShownText::FreeHeap() {
    delete[] Heap();
    size_ = 0;
}

std::u16string_view ShownText::HeapView() const {
    const char16_t* block = Heap();
    uint32_t length = 0;
    std::memcpy(&length, block, sizeof length);
    return {block + kLengthUnits, length};
}

}  // namespace tavrin::changeset
