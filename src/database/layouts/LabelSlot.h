#pragma once

#include <cstdint>

namespace tavrin {

// The label providers' slots: what the labels of a value are.
enum class LabelSlot : uint8_t {
    YesNo = 0,
    GeneralIndexName = 1,  // "index:name" of a general
    GeneralName = 2,
    Sex = 3,
    GeneralStatus = 4,
    Health = 5,
    BirthClass = 6,
    Religion = 7,
    Compatibility = 8,
    Voice = 9,
    RenameName = 10,
    ForceName = 11,
    CorpsName = 12,  // a corps in use, named after its commander
    Policy = 13,
    Focus = 14,
    BaseName = 15,
    Morale = 16,
    RegionName = 17,
    Weather = 18,
    ProvinceName = 19,
    DistrictName = 20,
    ItemName = 21,
    ItemDescription = 22,
    ItemKind = 23,
    Appearance = 24,
    Origin = 25,
    ItemGrade = 26,
    CourtRankName = 27,
    RankLevel = 28,
    OfficeName = 29,
    FacilityName = 30,
    FacilityDescription = 31,
    FacilityKind = 32,
    Resource = 33,
    TownKind = 34,
    Quarter = 35,
    CastleTypeName = 36,
    CastleTypeDescription = 37,
    CastlePart = 38,
    Keep = 39,
    Gate = 40,
    Wall = 41,
    TroopTypeName = 42,
    TroopTypeDescription = 43,
    TacticName = 44,
    TacticDescription = 45,
    TacticKind = 46,
    TechnologyName = 47,
    TechnologyDescription = 48,
    TechField = 49,
    Aptitude = 50,
    OtherForceName = 51,
    OtherForceDescription = 52,
    OtherForceKind = 53,
    CultureName = 54,
    CultureDescription = 55,
    BaseKind = 56,
    ForceGrade = 57,
    GradeCToS = 58,
    Event = 59,
    TacticClass = 60,
    CultureFamily = 61,
    AddRemove = 62,
    PeopleList = 63,
    ServiceState = 64,
    Digit = 65,  // the decimal digits of the value
    ImportCategory = 66,
};

// Slots 67 and 68 hold no provider.
inline constexpr uint32_t kLabelSlotCount = 69;

constexpr uint8_t SlotIndex(LabelSlot slot) { return static_cast<uint8_t>(slot); }

static_assert(SlotIndex(LabelSlot::ImportCategory) < kLabelSlotCount);

}  // namespace tavrin
