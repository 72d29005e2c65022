// A field's shown text as a change keeps it: inside for up to seven characters (numbers and most
// names), on the heap beyond, so that a long list of changes stays small.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

namespace tavrin::changeset {

class ShownText {
public:
    ShownText() = default;
    ShownText(std::u16string_view text) {
        if (text.size() > kLocal) {
            CopyToHeap(text);
        } else {
            std::memcpy(local_, text.data(), text.size() * sizeof(char16_t));
            size_ = static_cast<uint16_t>(text.size());
        }
    }
    ShownText(const char16_t* text) : ShownText(std::u16string_view(text)) {}
    ShownText(const std::u16string& text) : ShownText(std::u16string_view(text)) {}
    ShownText(const ShownText& other) : ShownText(other.View()) {}
    ShownText(ShownText&& other) noexcept { Take(other); }
    ShownText& operator=(const ShownText& other);
    ShownText& operator=(ShownText&& other) noexcept;
    ~ShownText() {
        if (OnHeap()) FreeHeap();
    }

    std::u16string_view View() const { return OnHeap() ? HeapView() : std::u16string_view(local_, size_); }
    std::u16string String() const { return std::u16string(View()); }

    bool operator==(const ShownText& other) const { return View() == other.View(); }

private:
    static constexpr uint16_t kLocal = 7;
    static constexpr uint16_t kOnHeap = 0xFFFF;

    bool OnHeap() const { return size_ == kOnHeap; }
    // The heap block: the length in its first two units, then the characters.
    char16_t* Heap() const;
    std::u16string_view HeapView() const;
    void CopyToHeap(std::u16string_view text);
    void FreeHeap();
    void Take(ShownText& other) {
        std::memcpy(local_, other.local_, sizeof local_);
        size_ = std::exchange(other.size_, 0);
    }

    char16_t local_[kLocal] = {};  // or the heap block's address
    uint16_t size_ = 0;
};

}  // namespace tavrin::changeset
