#pragma once

#include <cstdint>
#include <span>

#include "database/TextPool.h"
#include "database/layouts/LabelSlot.h"

namespace tavrin {

class CGameDataMgr;

// Answers the label of a value, or null when the value has none.
class StrArrayInfoBase {
public:
    StrArrayInfoBase(uint32_t count, int32_t maxLength) : count_(count), maxLength_(maxLength) {}
    virtual ~StrArrayInfoBase() = default;

    // When a label is answered and outIndex is given, the value is written to it.
    virtual const char16_t* Label(uint32_t value, uint32_t* outIndex) const = 0;

    uint32_t Count() const { return count_; }
    int32_t MaxLength() const { return maxLength_; }

protected:
    uint32_t count_;
    int32_t maxLength_;
};

// Labels are the fixed-stride slots of one text pool segment.
template <uint32_t N>
class StrArrayInfo_Array final : public StrArrayInfoBase {
public:
    StrArrayInfo_Array(const char16_t* segmentStart, uint32_t count)
        : StrArrayInfoBase(count, static_cast<int32_t>(N) - 1), start_(segmentStart) {}

    const char16_t* Label(uint32_t value, uint32_t* outIndex) const override {
        if (value >= count_) return nullptr;
        if (outIndex != nullptr) *outIndex = value;
        return start_ + static_cast<size_t>(value) * N;
    }

private:
    const char16_t* start_;
};

// Labels from a static table of strings.
class StrArrayInfo_Ptr final : public StrArrayInfoBase {
public:
    explicit StrArrayInfo_Ptr(std::span<const char16_t* const> labels);

    const char16_t* Label(uint32_t value, uint32_t* outIndex) const override {
        if (value >= count_) return nullptr;
        if (outIndex != nullptr) *outIndex = value;
        return labels_[value];
    }

private:
    const char16_t* const* labels_;
};

// Labels computed from the data by a functor.
template <class Functor>
class StrArrayInfo_Fun final : public StrArrayInfoBase {
public:
    explicit StrArrayInfo_Fun(CGameDataMgr* mgr) : StrArrayInfoBase(Functor::kCount, Functor::kMaxLength), mgr_(mgr) {}

    const char16_t* Label(uint32_t value, uint32_t* outIndex) const override {
        if (value >= count_) return nullptr;
        const char16_t* text = Functor{}(*mgr_, value);
        if (text != nullptr && outIndex != nullptr) *outIndex = value;
        return text;
    }

private:
    CGameDataMgr* mgr_;
};

// "index:name" of a general.
struct GameStrFunctor_CharName {
    static constexpr uint32_t kCount = 2600;
    static constexpr int32_t kMaxLength = 26;
    const char16_t* operator()(CGameDataMgr& mgr, uint32_t value) const;
};

// A corps in use, named after its commanding general.
struct GameStrFunctor_MForceName {
    static constexpr uint32_t kCount = 100;
    static constexpr int32_t kMaxLength = 12;
    const char16_t* operator()(CGameDataMgr& mgr, uint32_t value) const;
};

// The decimal digits of any value but 0xFFFFFFFF.
struct GameStrFunctor_Digit {
    static constexpr uint32_t kCount = 0xFFFFFFFFu;
    static constexpr int32_t kMaxLength = 8;
    const char16_t* operator()(CGameDataMgr& mgr, uint32_t value) const;
};

// Width of a label in list units: 2 for a character code of 128 or more, else 1.
int32_t LabelDisplayWidth(const char16_t* text);

}  // namespace tavrin
