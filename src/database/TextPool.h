#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "database/ZeroedArray.h"

namespace tavrin {

// Fixed-stride slots of wide text holding every converted game name and description.
enum class TextSegment : uint8_t {
    ScenarioName,
    ScenarioDescription,
    GeneralFullName,
    RenameFullName,
    BaseName,
    ForceName,
    DistrictName,
    RenameFamilyName,
    RenameGivenName,
    TroopTypeName,
    TroopTypeDescription,
    TacticName,
    TacticDescription,
    TechnologyName,
    TechnologyDescription,
    RegionName,
    CastleTypeName,
    CastleTypeDescription,
    FacilityName,
    FacilityDescription,
    CourtRankName,
    OfficeName,
    OtherForceName,
    OtherForceDescription,
    GeneralFamilyName,
    GeneralGivenName,
    GeneralBiography,
    ItemName,
    ItemDescription,
    ProvinceName,
    Block28Name,
    Block29Name,
    CultureName,
    CultureDescription,
    Count
};

struct TextSegmentInfo {
    uint32_t start;   // in UTF-16 units from the start of the pool
    uint32_t slotCount;
    uint32_t stride;  // units per slot, terminator included
};

inline constexpr std::array<TextSegmentInfo, static_cast<size_t>(TextSegment::Count)> kTextSegments = {{
    {0, 1, 23},
    {23, 1, 425},
    {448, 2600, 21},
    {55048, 142, 21},
    {58030, 264, 13},
    {61462, 66, 13},
    {62320, 568, 11},
    {68568, 142, 11},
    {70130, 142, 11},
    {71692, 31, 11},
    {72033, 31, 37},
    {73180, 72, 11},
    {73972, 72, 43},
    {77068, 85, 11},
    {78003, 85, 41},
    {81488, 12, 7},
    {81572, 11, 11},
    {81693, 11, 49},
    {82232, 59, 15},
    {83117, 59, 39},
    {85418, 250, 15},
    {89168, 60, 13},
    {89948, 20, 11},
    {90168, 20, 41},
    {90988, 2600, 11},
    {119588, 2600, 11},
    {148188, 2600, 153},
    {545988, 453, 15},
    {552783, 453, 153},
    {622092, 66, 11},
    {622818, 6, 9},
    {622872, 4, 9},
    {622908, 32, 9},
    {623196, 32, 41},
}};

inline constexpr uint32_t kTextPoolUnits = 624508;

constexpr bool TextSegmentsAreContiguous() {
    uint32_t next = 0;
    for (const auto& s : kTextSegments) {
        if (s.start != next) return false;
        next = s.start + s.slotCount * s.stride;
    }
    return next == kTextPoolUnits;
}
static_assert(TextSegmentsAreContiguous(), "text pool segments must follow each other and end at 624,508");

constexpr const TextSegmentInfo& SegmentInfo(TextSegment s) { return kTextSegments[static_cast<size_t>(s)]; }

// The pool itself: one allocation of kTextPoolUnits wide characters.
class TextPool {
public:
    TextPool();

    char16_t* Data() {
        written_ = true;
        return units_.get();
    }
    const char16_t* Data() const { return units_.get(); }

    // Slot i of a segment, or null when i is beyond the segment.
    char16_t* Slot(TextSegment segment, uint32_t i);
    const char16_t* Slot(TextSegment segment, uint32_t i) const;

    // Writes a NUL-terminated copy of text, cut to the slot's stride - 1 units.
    void SetSlot(TextSegment segment, uint32_t i, const char16_t* text);

    // Empties every slot; a pool that nothing was written to since it was made or emptied is
    // left untouched.
    void Clear();

private:
    ZeroedArray<char16_t> units_;
    bool written_ = false;  // a writable slot or the data was handed out
};

}  // namespace tavrin
