#pragma once

// Record layouts and field identifiers of generals, rename records and items.

#include <cstdint>

#include "database/TableId.h"

namespace tavrin {

// The names and their readings that general and rename records begin with.
struct PersonNameLayout {
    static constexpr uint16_t kFamilyName = 4;
    static constexpr uint16_t kGivenName = 15;
    static constexpr uint16_t kNameBytes = 11;
    static constexpr uint16_t kFamilyNameReading = 26;
    static constexpr uint16_t kGivenNameReading = 45;
    static constexpr uint16_t kReadingBytes = 19;
};

// Byte offsets in a general record.
struct GeneralLayout : PersonNameLayout {
    static constexpr uint16_t kBiography = 64;
    static constexpr uint16_t kBiographyBytes = 153;
    static constexpr uint16_t kFavoured = 220;  // vector of three generals
    static constexpr uint16_t kDisliked = 236;  // vector of three generals
    static constexpr uint16_t kGameWords = 252;  // words only the running game's copy carries
    static constexpr uint16_t kTactics = 276;
    static constexpr uint16_t kItems = 288;
    static constexpr uint16_t kFather = 300;
    static constexpr uint16_t kAdoptiveFather = 304;
    static constexpr uint16_t kSpouse = 308;
    static constexpr uint16_t kProvince = 312;
    static constexpr uint16_t kCourtRank = 316;
    static constexpr uint16_t kOffice = 320;
    static constexpr uint16_t kCorps = 324;
    static constexpr uint16_t kRefusedForce = 328;
    static constexpr uint16_t kStayingForce = 332;
    // Five aptitudes (infantry, cavalry, archery, gunnery, siege), each a word; the shown ones are a
    // copy of the settable ones that a set moves along.
    static constexpr uint16_t kShownAptitudes = 336;
    static constexpr uint16_t kAptitudes = 356;
    static constexpr uint16_t kAptitudeCount = 5;
    static constexpr uint16_t ShownAptitude(uint16_t n) { return kShownAptitudes + 4 * n; }
    static constexpr uint16_t Aptitude(uint16_t n) { return kAptitudes + 4 * n; }
    static constexpr uint16_t kLocationBase = 376;
    static constexpr uint16_t kLocationMode = 384;
    static constexpr uint16_t kClan = 388;
    static constexpr uint16_t kAppearance = 392;
    static constexpr uint16_t kVoice = 396;
    static constexpr uint16_t kHealth = 400;
    static constexpr uint16_t kBirthClass = 404;
    static constexpr uint16_t kReligion = 408;
    static constexpr uint16_t kFace = 412;
    static constexpr uint16_t kCompatibility = 416;
    static constexpr uint16_t kBirthYear = 420;
    static constexpr uint16_t kAppearanceYear = 424;
    static constexpr uint16_t kDeathYear = 428;
    static constexpr uint16_t kServiceYear = 432;
    static constexpr uint16_t kMerit = 436;
    static constexpr uint16_t kLeadership = 440;
    static constexpr uint16_t kValour = 444;
    static constexpr uint16_t kIntellect = 448;
    static constexpr uint16_t kPolitics = 452;
    static constexpr uint16_t kGrade = 456;
    static constexpr uint16_t kDuty = 460;
    static constexpr uint16_t kLoyalty = 464;
    static constexpr uint16_t kStipend = 468;
    static constexpr uint16_t kTeaching = 472;
    static constexpr uint16_t kGrowth = 476;
    static constexpr uint16_t kFlags = 480;
    static constexpr uint8_t kRetiredBit = 0;
    static constexpr uint8_t kSexBit = 2;
    static constexpr uint8_t kDiesOfIllnessBit = 3;
    static constexpr uint16_t kSize = 504;
};

// The appearance states of a general (labels "GeneralStatus").
struct GeneralAppearance {
    enum : int32_t {
        Unborn = 0,
        Youth = 1,
        Undiscovered = 2,
        Ronin = 3,
        Prisoner = 4,
        Hostage = 5,
        Princess = 6,
        Serving = 7,
        NotAppearing = 8,
    };
};

// The location modes of a general: the word at kLocationBase is a base only when staying at it.
struct LocationMode {
    enum : int32_t { None = 0, StayingAtBase = 3 };
};

// Field identifiers of the General table.
struct GeneralField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Biography = 2,
        FamilyName = 3,
        GivenName = 4,
        Number = 5,
        Father = 6,
        AdoptiveFather = 7,
        Spouse = 8,
        Province = 9,
        CourtRank = 10,
        Office = 11,
        Corps = 12,
        RefusedForce = 13,
        StayingForce = 14,
        OwnTactic = 15,
        ShownInfantry = 16,
        ShownCavalry = 17,
        ShownArchery = 18,
        ShownGunnery = 19,
        ShownSiege = 20,
        Infantry = 21,
        Cavalry = 22,
        Archery = 23,
        Gunnery = 24,
        Siege = 25,
        FirstBlank = 26,
        LastBlank = 29,
        Clan = 30,
        Appearance = 31,
        Voice = 32,
        Health = 33,
        BirthClass = 34,
        Religion = 35,
        Face = 36,
        Compatibility = 37,
        BirthYear = 38,
        AppearanceYear = 39,
        DeathYear = 40,
        ServiceYear = 41,
        Merit = 42,
        Leadership = 43,
        Valour = 44,
        Intellect = 45,
        Politics = 46,
        Grade = 47,
        Duty = 48,
        Loyalty = 49,
        Stipend = 50,
        FlagsByte = 51,
        Lp15C = 52,
        Lp160 = 53,
        Tactics = 54,
        Retired = 55,
        Sex = 56,
        DiesOfIllness = 57,
        LocationMode = 58,
        Location = 59,
        Force = 60,
        Teaching = 61,
        Growth = 62,
        Lp161 = 63,
        Favoured1 = 64,
        Favoured2 = 65,
        Favoured3 = 66,
        Disliked1 = 67,
        Disliked2 = 68,
        Disliked3 = 69,
    };
};

// Byte offsets in a rename record (a name a general takes on later).
struct RenameLayout : PersonNameLayout {
    static constexpr uint16_t kYear = 64;
    static constexpr uint16_t kBase = 68;
    static constexpr uint16_t kGeneral = 72;
    static constexpr uint16_t kOtherGeneral = 76;
    static constexpr uint16_t kRename = 80;
    static constexpr uint16_t kOtherRename = 84;
    static constexpr uint16_t kLp58 = 88;
    static constexpr uint16_t kLp5C = 92;
    static constexpr uint16_t kLp60 = 96;
    static constexpr uint16_t kLp64 = 100;
    static constexpr uint16_t kLp65 = 101;
    static constexpr uint16_t kSize = 104;
};

struct RenameField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Blank = 2,
        FamilyName = 3,
        GivenName = 4,
        Year = 5,
        Base = 6,
        General = 7,
        OtherGeneral = 8,
        Rename = 9,
        OtherRename = 10,
        Lp58 = 11,
        Lp5C = 12,
        Lp60 = 13,
        Lp64 = 14,
        Lp65 = 15,
    };
};

// Byte offsets in an item record.
struct ItemLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 15;
    static constexpr uint16_t kReading = 19;
    static constexpr uint16_t kReadingBytes = 33;
    static constexpr uint16_t kDescription = 52;
    static constexpr uint16_t kDescriptionBytes = 153;
    static constexpr uint16_t kForce = 208;
    static constexpr uint16_t kGeneral = 212;
    static constexpr uint16_t kPicture = 216;
    static constexpr uint16_t kGrade = 220;
    static constexpr uint16_t kKind = 224;
    static constexpr uint16_t kStateAndOrigin = 228;  // state in bits 0-1, origin in bits 2-4
    static constexpr uint8_t kStateShift = 0;
    static constexpr uint8_t kStateBits = 2;
    static constexpr uint8_t kOriginShift = 2;
    static constexpr uint8_t kOriginBits = 3;
    static constexpr uint16_t kSize = 232;
};

struct ItemField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Force = 3,
        General = 4,
        Picture = 5,
        Grade = 6,
        Kind = 7,
        State = 8,
        Origin = 9,
        Description = 10,
    };
};

static_assert(GeneralLayout::kSize == kTables[kGeneral].imageRecordSize);
static_assert(GeneralLayout::kSize == kTables[kGeneral].gameRecordSize);
static_assert(GeneralLayout::kAptitudes + 4 * GeneralLayout::kAptitudeCount == GeneralLayout::kLocationBase);
static_assert(GeneralLayout::kShownAptitudes + 4 * GeneralLayout::kAptitudeCount == GeneralLayout::kAptitudes);
static_assert(GeneralLayout::kFlags < GeneralLayout::kSize);
static_assert(GeneralField::Siege - GeneralField::Infantry + 1 == GeneralLayout::kAptitudeCount);
static_assert(RenameLayout::kSize == kTables[kRename].imageRecordSize);
static_assert(RenameLayout::kLp65 < RenameLayout::kSize);
static_assert(ItemLayout::kSize == kTables[kItem].imageRecordSize);
static_assert(ItemLayout::kStateAndOrigin < ItemLayout::kSize);
static_assert(ItemLayout::kDescription + ItemLayout::kDescriptionBytes <= ItemLayout::kForce);

}  // namespace tavrin
