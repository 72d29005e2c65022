/*
 * Fixes where the values of nine kinds of catalogue record sit, and numbers the fields by which
 * they are addressed. Each kind has a pair of structs: one with byte offsets, widths and the
 * record size, one with small identifiers. The two are numbered independently, so going from an
 * identifier to an offset takes an explicit mapping. The assertions at the end tie every record
 * size to kTables and check some joints between neighbouring fields, so many slips in an offset
 * stop the build.
 */
#pragma once

// Record layouts and field identifiers of the catalogue records: castle styles, offices, court
// ranks, facilities, troop types, tactics, technologies, other forces and cultures.
//
// Words named lpXX are shown under that caption, words named kWordXX are at hex offset XX; the
// meaning of either is not known.

#include <cstdint>

#include "database/TableId.h"

namespace tavrin {

// Byte offsets in a castle style record.
struct CastleTypeLayout {
    // Texts are packed without alignment: the name takes bytes 4 to 14, the reading 15 to 35 and
    // the description 36 to 84. Widening one moves everything behind it. The name and description
    // widths, 11 and 49, also equal the strides of the matching segments in TextPool.h.
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 11;
    static constexpr uint16_t kReading = 15;
    static constexpr uint16_t kReadingBytes = 21;
    static constexpr uint16_t kDescription = 36;
    static constexpr uint16_t kDescriptionBytes = 49;
    // The description ends before byte 85; bytes 85 to 87 have no constant, and the words start at
    // the next multiple of four.
    static constexpr uint16_t kPart = 88;
    static constexpr uint16_t kDifficulty = 92;
    static constexpr uint16_t kCost = 96;
    static constexpr uint16_t kTechnology = 100;
    static constexpr uint16_t kSize = 104;
};

// The enum is unscoped, so its values convert to uint32_t without a cast, while the struct around
// it keeps names such as Name apart between record kinds. Index has no offset constant in the
// layout.
struct CastleTypeField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Description = 3,
        Part = 4,
        Difficulty = 5,
        Cost = 6,
        Technology = 7,
    };
};

// Byte offsets in an office record.
struct OfficeLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 13;
    static constexpr uint16_t kReading = 17;
    static constexpr uint16_t kReadingBytes = 23;
    static constexpr uint16_t kForce = 40;    // the holding force
    static constexpr uint16_t kGeneral = 44;  // the holding general
    static constexpr uint16_t kRankLevel = 48;
    // Spans the last 12 bytes of the record, 52 to 63, where the fields before it are 4 bytes
    // apart.
    static constexpr uint16_t kProvinces = 52;  // the provinces the office asks for
    static constexpr uint16_t kSize = 64;
};

struct OfficeField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Force = 3,
        General = 4,
        RankLevel = 5,
        Provinces = 6,
    };
};

// Byte offsets in a court rank record.
struct CourtRankLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 15;
    static constexpr uint16_t kReading = 19;
    static constexpr uint16_t kReadingBytes = 27;
    // The reading ends before byte 46, so two unnamed bytes precede this word.
    static constexpr uint16_t kForce = 48;    // the holding force
    static constexpr uint16_t kGeneral = 52;  // the holding general
    static constexpr uint16_t kRankLevel = 56;
    static constexpr uint16_t kSize = 60;
};

struct CourtRankField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Force = 3,
        General = 4,
        RankLevel = 5,
    };
};

// Byte offsets in a facility record.
struct FacilityLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 15;
    static constexpr uint16_t kReading = 19;
    static constexpr uint16_t kReadingBytes = 27;
    static constexpr uint16_t kDescription = 46;
    static constexpr uint16_t kDescriptionBytes = 39;
    // The next named offset is 108, which leaves 20 bytes for the vector.
    static constexpr uint16_t kTownKinds = 88;  // flag vector
    static constexpr uint16_t kKind = 108;
    static constexpr uint16_t kMaxDurability = 112;
    static constexpr uint16_t kCostKind = 116;
    static constexpr uint16_t kCost = 120;
    static constexpr uint16_t kProduction = 124;
    static constexpr uint16_t kLp80 = 128;
    static constexpr uint16_t kSizeX = 132;
    static constexpr uint16_t kSizeY = 136;
    static constexpr uint16_t kTechnology = 140;
    static constexpr uint16_t kCulture = 144;
    // A 32-bit access here would also take in kLp91 and the two unnamed bytes at 150 and 151.
    static constexpr uint16_t kRemovable = 148;  // a byte
    // The digits are the caption, not the position: offset 149 is hex 95.
    static constexpr uint16_t kLp91 = 149;       // a byte
    static constexpr uint16_t kSize = 152;
};

// Identifiers do not follow the record order. Lp80 is 12 although its word lies before kSizeX, and
// TownKinds is 15 although it comes directly after the description in the record.
struct FacilityField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Description = 3,
        Kind = 4,
        MaxDurability = 5,
        CostKind = 6,
        Cost = 7,
        Production = 8,
        SizeX = 9,
        SizeY = 10,
        Technology = 11,
        Lp80 = 12,
        Removable = 13,
        Lp91 = 14,
        TownKinds = 15,
        Culture = 16,
    };
};

// Byte offsets in a troop type record.
struct TroopTypeLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 11;
    static constexpr uint16_t kReading = 15;
    static constexpr uint16_t kReadingBytes = 19;
    static constexpr uint16_t kDescription = 34;
    static constexpr uint16_t kDescriptionBytes = 37;
    // Spans 12 bytes, 72 to 83, and ends where the first statistic begins.
    static constexpr uint16_t kTactics = 72;
    // Twelve statistics, a word each.
    static constexpr uint16_t kMobility = 84;
    static constexpr uint16_t kRange = 88;
    static constexpr uint16_t kDirectAttack = 92;
    static constexpr uint16_t kIndirectAttack = 96;
    static constexpr uint16_t kDestruction = 100;
    static constexpr uint16_t kDefence = 104;
    static constexpr uint16_t kTacticLink = 108;
    static constexpr uint16_t kTacticDefence = 112;
    static constexpr uint16_t kBeforeAttack = 116;
    static constexpr uint16_t kAfterAttack = 120;
    static constexpr uint16_t kAttackInterval = 124;
    static constexpr uint16_t kLp80 = 128;
    // Statistic n, counted from 0 in record order, is at kMobility + 4 * n: n = 11 gives 84 + 44 =
    // 128, which is kLp80. The twelve words reach exactly to the record size, so there is no room
    // behind them.
    static constexpr uint16_t kStatCount = 12;
    static constexpr uint16_t kSize = 132;
};

// The statistics are numbered differently here than in the record: DirectAttack comes first with 4
// but is the third word, and Mobility is 9 but is the first word. An identifier therefore cannot
// be turned into an offset by subtraction.
struct TroopTypeField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Description = 3,
        DirectAttack = 4,
        IndirectAttack = 5,
        Destruction = 6,
        Defence = 7,
        Range = 8,
        Mobility = 9,
        TacticLink = 10,
        TacticDefence = 11,
        BeforeAttack = 12,
        AfterAttack = 13,
        AttackInterval = 14,
        Lp80 = 15,
        Tactics = 16,
    };
};

// Byte offsets in a tactic record.
struct TacticLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 11;
    static constexpr uint16_t kReading = 15;
    static constexpr uint16_t kReadingBytes = 21;
    static constexpr uint16_t kDescription = 36;
    static constexpr uint16_t kDescriptionBytes = 43;
    static constexpr uint16_t kTroopTypes = 80;   // vector of the troop types that may use it
    // Both troop type vectors span 16 bytes, 80 to 95 and 96 to 111.
    static constexpr uint16_t kTroopList2 = 96;   // vector of troop types
    static constexpr uint16_t kKind = 112;
    static constexpr uint16_t kSpirit = 116;
    static constexpr uint16_t kPower = 120;
    // The flag bytes begin only three bytes further on, so a 32-bit access here would include the
    // first flag.
    static constexpr uint16_t kLp7C = 124;
    // Thirteen flag bytes, one after the other.
    static constexpr uint16_t kFlags = 127;
    static constexpr uint16_t kFlagCount = 13;
    // Does no range check. Valid flags are 0 to 12, at bytes 127 to 139; n = 13 gives 140, the
    // start of the tail, which the assertion below relies on.
    static constexpr uint16_t Flag(uint16_t n) { return kFlags + n; }
    static constexpr uint16_t kFlagsTail = 140;  // 16 bits: a byte, then the against-base flag
    // The second byte of the 16-bit tail, so a 16-bit write at kFlagsTail changes this flag as
    // well.
    static constexpr uint16_t kAgainstBase = 141;
    static constexpr uint16_t kSize = 144;
};

struct TacticField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Description = 3,
        Kind = 4,
        Spirit = 5,
        Power = 6,
        Lp7C = 7,
        FirstFlag = 8,  // the flag bytes, TacticLayout::Flag(id - FirstFlag)
        // Identifier 20 gives Flag(12), byte 139.
        LastFlag = 20,
        // Does not continue the flag formula: Flag(21 - 8) would be byte 140, while this flag is
        // at 141 and needs its own case.
        AgainstBase = 21,
        // The two vectors are numbered last although they precede kKind in the record.
        TroopTypes = 22,
        TroopList2 = 23,
    };
};

// Byte offsets in a technology record.
struct TechnologyLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 11;
    static constexpr uint16_t kReading = 15;
    static constexpr uint16_t kReadingBytes = 21;
    static constexpr uint16_t kDescription = 36;
    static constexpr uint16_t kDescriptionBytes = 41;
    static constexpr uint16_t kField = 80;
    static constexpr uint16_t kRequired = 84;
    static constexpr uint16_t kLevel = 88;
    static constexpr uint16_t kDifficulty = 92;
    static constexpr uint16_t kCost = 96;
    // Ten effects, a word each.
    static constexpr uint16_t kAttack = 100;
    static constexpr uint16_t kDefence = 104;
    static constexpr uint16_t kDestruction = 108;
    static constexpr uint16_t kRange = 112;
    static constexpr uint16_t kAttackInterval = 116;
    static constexpr uint16_t kMobility = 120;
    static constexpr uint16_t kSpiritGain = 124;
    static constexpr uint16_t kTacticPower = 128;
    static constexpr uint16_t kTacticEffectChance = 132;
    // The tenth effect: 100 + 4 * 9 = 136. The single bytes start right behind it at 140.
    static constexpr uint16_t kLinkChance = 136;
    // Four bytes: tactics of infantry, cavalry, archers and gunners do half damage.
    static constexpr uint16_t kHalvedDamage = 140;
    static constexpr uint16_t kHalvedDamageCount = 4;
    static constexpr uint16_t kPreventsHalt = 144;    // a byte
    static constexpr uint16_t kPreventsWaver = 145;   // a byte
    // One byte in spite of its name, whose digits are the hex offset. It has no identifier in
    // TechnologyField. Byte 147 is unnamed, and words resume at 148.
    static constexpr uint16_t kWord92 = 146;          // a byte
    // Incomes and outputs, a word each.
    static constexpr uint16_t kMarketIncome = 148;
    static constexpr uint16_t kTradeHouseIncome = 152;
    static constexpr uint16_t kFieldIncome = 156;
    static constexpr uint16_t kFisheryIncome = 160;
    static constexpr uint16_t kPaddyIncome = 164;
    static constexpr uint16_t kLpA8 = 168;
    static constexpr uint16_t kLpAC = 172;
    static constexpr uint16_t kSmithyGuns = 176;
    static constexpr uint16_t kRanchHorses = 180;
    // Leaves 20 bytes before kLpCC, the same span as the flag vector kTownKinds in FacilityLayout.
    static constexpr uint16_t kTroopTypes = 184;  // flag vector of the troop types it equips
    static constexpr uint16_t kLpCC = 204;
    // Takes the last 12 bytes, 216 to 227.
    static constexpr uint16_t kCrests = 216;  // list of 32-bit values
    static constexpr uint16_t kSize = 228;
};

struct TechnologyField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Description = 3,
        Field = 4,
        Required = 5,
        Level = 6,
        Difficulty = 7,
        Cost = 8,
        Attack = 9,
        Defence = 10,
        Destruction = 11,
        Range = 12,
        AttackInterval = 13,
        Mobility = 14,
        SpiritGain = 15,
        TacticPower = 16,
        TacticEffectChance = 17,
        LinkChance = 18,
        // The four identifiers run in byte order, so the offset is kHalvedDamage + (id -
        // FirstHalvedDamage): 21, the archers, gives byte 142.
        FirstHalvedDamage = 19,  // infantry, cavalry, archers, gunners
        LastHalvedDamage = 22,
        PreventsHalt = 23,
        PreventsWaver = 24,
        MarketIncome = 25,
        TradeHouseIncome = 26,
        FieldIncome = 27,
        FisheryIncome = 28,
        PaddyIncome = 29,
        LpA8 = 30,
        LpAC = 31,
        SmithyGuns = 32,
        RanchHorses = 33,
        // Crests, TroopTypes and LpCC are numbered in a different order than they are stored,
        // where the crests come last.
        Crests = 34,
        TroopTypes = 35,
        LpCC = 36,
    };
};

// Byte offsets in an other force record.
struct OtherForceLayout {
    static constexpr uint16_t kBuilding = 4;
    static constexpr uint16_t kForce = 8;
    static constexpr uint16_t kLpC = 12;
    static constexpr uint16_t kLp10 = 16;  // a byte
    // Unlike the other catalogue records, this one keeps its texts in the middle, behind the first
    // references. Bytes 17 to 27 have no constant.
    static constexpr uint16_t kName = 28;
    static constexpr uint16_t kNameBytes = 11;
    static constexpr uint16_t kReading = 39;
    static constexpr uint16_t kReadingBytes = 27;
    static constexpr uint16_t kDescription = 66;
    static constexpr uint16_t kDescriptionBytes = 41;
    static constexpr uint16_t kStrength = 108;
    static constexpr uint16_t kLp70 = 112;
    // Eight bytes lie between the value and its kind word, the same spacing as in the base
    // record's references in MapLayout.h.
    static constexpr uint16_t kRef = 116;  // a value and its kind word
    static constexpr uint16_t kRefKind = 124;
    static constexpr uint16_t kLp80 = 128;  // a corps
    static constexpr uint16_t kTactic = 132;
    static constexpr uint16_t kLp88 = 136;
    static constexpr uint16_t kLp8C = 140;
    static constexpr uint16_t kLp90 = 144;
    static constexpr uint16_t kKind = 148;
    static constexpr uint16_t kFirstList = 152;
    // Starts 12 bytes after the first list; the record ends 16 bytes after this offset.
    static constexpr uint16_t kSecondList = 164;
    static constexpr uint16_t kSize = 180;
};

// The reading, the reference with its kind word, and the two lists have offsets in the layout but
// no identifier here.
struct OtherForceField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        // Identifier 2 is the reading in the other record kinds of this header, so code shared
        // between them must not assume that here.
        Number = 2,
        Description = 3,
        Building = 4,
        Force = 5,
        LpC = 6,
        Lp10 = 7,
        Strength = 8,
        Lp70 = 9,
        Lp80 = 10,
        Tactic = 11,
        Lp88 = 12,
        Lp8C = 13,
        Lp90 = 14,
        Kind = 15,
    };
};

// Byte offsets in a culture record.
struct CultureLayout {
    static constexpr uint16_t kName = 4;
    // The narrowest name of the nine kinds, equal to the CultureName stride of 9 in TextPool.h.
    static constexpr uint16_t kNameBytes = 9;
    static constexpr uint16_t kReading = 13;
    static constexpr uint16_t kReadingBytes = 19;
    static constexpr uint16_t kDescription = 32;
    static constexpr uint16_t kDescriptionBytes = 41;
    static constexpr uint16_t kFamily = 76;
    static constexpr uint16_t kLp50 = 80;
    static constexpr uint16_t kCost = 84;
    static constexpr uint16_t kFacilityCount = 88;
    // This byte and the next share the four bytes before kRequired; 94 and 95 are unnamed.
    static constexpr uint16_t kLp5C = 92;  // a byte
    static constexpr uint16_t kLp5D = 93;  // a byte
    // Leaves 12 bytes up to the record end, whereas TechnologyLayout::kRequired has only four
    // before its neighbour.
    static constexpr uint16_t kRequired = 96;
    static constexpr uint16_t kSize = 108;
};

// These identifiers do follow the record order from Name to Required.
struct CultureField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Reading = 2,
        Description = 3,
        Family = 4,
        Lp50 = 5,
        Cost = 6,
        FacilityCount = 7,
        Lp5C = 8,
        Lp5D = 9,
        Required = 10,
    };
};

// The sizes are compared with the table descriptions, so a record size must be changed in both
// places together.
static_assert(CastleTypeLayout::kSize == kTables[kCastleType].imageRecordSize);
static_assert(CastleTypeLayout::kName + CastleTypeLayout::kNameBytes == CastleTypeLayout::kReading);
static_assert(CastleTypeLayout::kReading + CastleTypeLayout::kReadingBytes == CastleTypeLayout::kDescription);
static_assert(OfficeLayout::kSize == kTables[kOffice].imageRecordSize);
static_assert(OfficeLayout::kReading + OfficeLayout::kReadingBytes == OfficeLayout::kForce);
static_assert(CourtRankLayout::kSize == kTables[kCourtRank].imageRecordSize);
// An inequality, because the reading ends at 46 and the force word starts at 48.
static_assert(CourtRankLayout::kReading + CourtRankLayout::kReadingBytes < CourtRankLayout::kForce);
static_assert(FacilityLayout::kSize == kTables[kFacility].imageRecordSize);
static_assert(FacilityLayout::kReading + FacilityLayout::kReadingBytes == FacilityLayout::kDescription);
// Checks only that the last named byte lies inside the record: 149 against 152.
static_assert(FacilityLayout::kLp91 < FacilityLayout::kSize);
static_assert(TroopTypeLayout::kSize == kTables[kTroopType].imageRecordSize);
static_assert(TroopTypeLayout::kReading + TroopTypeLayout::kReadingBytes == TroopTypeLayout::kDescription);
// 84 + 4 * 12 = 132: the statistics must fill the record to its end.
static_assert(TroopTypeLayout::kMobility + 4 * TroopTypeLayout::kStatCount == TroopTypeLayout::kSize);
static_assert(TacticLayout::kSize == kTables[kTactic].imageRecordSize);
// 127 + 13 = 140: no gap may open between the flags and the tail.
static_assert(TacticLayout::Flag(TacticLayout::kFlagCount) == TacticLayout::kFlagsTail);
// 20 - 8 + 1 = 13, one identifier per flag byte; adding a flag means changing both structs.
static_assert(TacticField::LastFlag - TacticField::FirstFlag + 1 == TacticLayout::kFlagCount);
static_assert(TechnologyLayout::kSize == kTables[kTechnology].imageRecordSize);
// 140 + 4 = 144: the next flag follows directly.
static_assert(TechnologyLayout::kHalvedDamage + TechnologyLayout::kHalvedDamageCount ==
              TechnologyLayout::kPreventsHalt);
static_assert(TechnologyField::LastHalvedDamage - TechnologyField::FirstHalvedDamage + 1 ==
              TechnologyLayout::kHalvedDamageCount);
static_assert(OtherForceLayout::kSize == kTables[kOtherForce].imageRecordSize);
static_assert(OtherForceLayout::kName + OtherForceLayout::kNameBytes == OtherForceLayout::kReading);
static_assert(OtherForceLayout::kReading + OtherForceLayout::kReadingBytes == OtherForceLayout::kDescription);
static_assert(CultureLayout::kSize == kTables[kCulture].imageRecordSize);
static_assert(CultureLayout::kName + CultureLayout::kNameBytes == CultureLayout::kReading);
static_assert(CultureLayout::kReading + CultureLayout::kReadingBytes == CultureLayout::kDescription);

}  // namespace tavrin
