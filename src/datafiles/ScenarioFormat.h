/*
 * Describes how the scenario stream maps onto the arrays of the game database, for a base and an
 * expansion edition. kBlocks lists the blocks in stream order; a block names a database member, a
 * record count per edition and a span of FieldItems, whose array order is the order of the bytes
 * in the file. Small constexpr builders make the items, and wrappers such as Expansion and
 * InMember adjust a copy of one. BlockInEdition, BlockRecords and FieldInEdition pick out what
 * applies to one edition. The functions in detail walk the same tables at compile time, so a
 * count, offset or tag that disagrees with the database layouts stops the build.
 */
#pragma once

// The scenario file: its header and the table stream of its payload, declared once as tables
// that both the reader and the writer walk.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "database/ContainerLayouts.h"
#include "database/GameDatabase.h"
#include "database/TableId.h"
#include "database/TextPool.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"

namespace tavrin::scenario {

// ---- File layout -------------------------------------------------------------------------

inline constexpr uint32_t kBaseKindWord = 32;
inline constexpr uint32_t kExpansionKindWord = 50;

inline constexpr uint32_t kHeaderOffset = 4;
inline constexpr uint32_t kHeaderSize = 603;
inline constexpr uint32_t kSaveMarkOffset = 10;  // "S" in a scenario, anything else in a save file
inline constexpr uint8_t kScenarioMark = 'S';
inline constexpr std::string_view kScenarioMagic = "TAVRINSCENARIOVERSION00";

// The container follows the header directly: 4 + 603 = 607.
inline constexpr uint32_t kContainerOffset = kHeaderOffset + kHeaderSize;
inline constexpr uint32_t kLwMagic = 0x1A43574C;
// Twelve bytes of container header, starting with the magic word, come before the literal table.
inline constexpr uint32_t kLiteralTableOffset = kContainerOffset + 12;
inline constexpr uint32_t kLiteralTableSize = 256;
inline constexpr uint32_t kPayloadOffset = kLiteralTableOffset + kLiteralTableSize;

// The largest payload the reader allocates and the writer produces.
inline constexpr uint32_t kMaxPayloadSize = 64u << 20;

// Pins the derived offsets: 607 + 12 + 256 = 875. Changing the header or table size moves
// everything after it, and this makes such a change fail at compile time instead of shifting the
// whole payload.
static_assert(kContainerOffset == 607 && kPayloadOffset == 875);
// The mark is a letter of the magic string itself: file offset 10 less the header offset 4 is
// index 6, the first letter after the six of TAVRIN. Editing the magic must keep that letter in
// place, or scenarios and save files could no longer be told apart by it.
static_assert(kScenarioMagic[kSaveMarkOffset - kHeaderOffset] == kScenarioMark);

// Results of LoadScenario; the caller keeps 2 or 3 as the file kind of the document.
enum ScenarioResult : int {
    // The values pair up: the expansion result is the base result plus 1, and a save file's result
    // is the matching scenario's plus 2. Keep the numbers fixed, since 2 and 3 live on in the
    // document.
    kBaseScenario = 2,
    kExpansionScenario = 3,
    kBaseSaveFile = 4,
    kExpansionSaveFile = 5,
    kNotAScenario = 6,
};

// A threshold and not an equality test: 32 gives false, 50 and any larger word give true, and so
// does nothing from 33 to 49.
constexpr bool IsExpansionKindWord(uint32_t word) { return word >= kExpansionKindWord; }

// ---- Field encodings ---------------------------------------------------------------------

enum class Enc : uint8_t {
    // For the three plain number encodings I32, U16 and U8 the field in the record is a full
    // 32-bit word whatever its size in the file, so their repeats step by 4 in the record but by
    // 4, 2 or 1 bytes in the stream.
    I32,        // 4 bytes <-> the 32-bit word
    U16,        // 2 bytes, zero-extended into the 32-bit word; written as its low 16 bits
    I16,        // 2 bytes <-> the 16-bit field
    U8,         // 1 byte, zero-extended into the 32-bit word; written as its low 8 bits
    Byte,       // 1 byte <-> the byte field
    // The test covers bits 4 and 6 only, so this is not sign extension: 0x10 becomes 0xFFFFFF10,
    // while 0x80 stays 0x00000080.
    U8Widened,  // 1 byte into the 32-bit word, upper 24 bits set when the byte has a bit of 0x50
    Raw,        // n bytes unchanged
    Text,       // n bytes of game text, also converted into the record's text pool slot
    L16,        // count, then 16-bit values of an IndexList
    L32,        // count, then 32-bit values of a list of 32-bit values
    V16,        // count, then 16-bit values of an IndexVector
    V32,        // count, then 32-bit values of a vector of 32-bit values
    VP,         // count, then pairs of a 16-bit index and a 32-bit value of a PairVector
    B,          // count, then one byte per flag of a FlagVector (1 = set)
    M,          // count, then pairs of a 16-bit key and a 32-bit value of an IndexMap
    // The kind comes first in the stream because it decides how many value bytes follow: 8 bytes
    // in all for kind 6 and 6 bytes for the others.
    K,          // 32-bit kind, then 4 value bytes for kind 6 and 2 otherwise; value at offset, kind at arg
    Flags7,     // one byte whose bits 0 to 6 are the bytes at offset to offset + 6
    TileList,   // count, then the 16-bit values of the tile's run of the tile list pool
    Constant,   // a 32-bit word ignored on reading and written as the item's value
};

// A field that is not Always takes up no bytes in a base file. The engines must therefore skip it
// without moving in the stream, or every later field would be read from the wrong place.
enum class Presence : uint8_t {
    Always,
    ExpansionOnly,             // base files: the field takes the item's value (bytes cleared, lists emptied)
    ExpansionOnlyResetOnSave,  // the same; saving a base file also stores the value into the record
};

// Fields of a record that live outside it (0: the field is in the record).
inline constexpr DbMember kInRecord = DbMember{0};

// One step of a record's encoding. Which members matter depends on enc, and arg in particular
// changes its meaning with it, so build items with the functions below and not by hand. Offsets
// count from the start of the record, not from the start of the member.
struct FieldItem {
    Enc enc;
    uint16_t offset;
    uint16_t arg = 1;  // repeats at a stride of 4 (numbers), byte count (Raw, Text), kind word offset (K)
    // Count is the default for items that are not Text; ItemFits looks the segment up for Text
    // alone.
    TextSegment segment = TextSegment::Count;
    Presence presence = Presence::Always;
    uint32_t value = 0;  // base-edition value of an expansion-only field; the word of a Constant
    DbMember side = kInRecord;  // a field outside the record: at offset + index * sideStride of this member
    // Zero suits a block with a single record, where the index never leaves 0, as with the
    // ScenarioBlock39 words in the global info.
    uint16_t sideStride = 0;
};

constexpr FieldItem I32(uint16_t offset, uint16_t repeat = 1) { return {Enc::I32, offset, repeat}; }
constexpr FieldItem U16(uint16_t offset, uint16_t repeat = 1) { return {Enc::U16, offset, repeat}; }
// The words first, first + 4, ..., last.
constexpr uint16_t WordsThrough(uint16_t first, uint16_t last) { return static_cast<uint16_t>((last - first) / 4 + 1); }
// The number of words comes from the layout's offsets. Adding a word between the two named fields
// of a layout would lengthen the run, and with it the file format, without any edit here.
constexpr FieldItem I32Run(uint16_t first, uint16_t last) { return I32(first, WordsThrough(first, last)); }
constexpr FieldItem U16Run(uint16_t first, uint16_t last) { return U16(first, WordsThrough(first, last)); }
constexpr FieldItem I16(uint16_t offset) { return {Enc::I16, offset}; }
constexpr FieldItem U8(uint16_t offset) { return {Enc::U8, offset}; }
constexpr FieldItem Byte(uint16_t offset) { return {Enc::Byte, offset}; }
constexpr FieldItem U8Widened(uint16_t offset) { return {Enc::U8Widened, offset}; }
constexpr FieldItem Raw(uint16_t offset, uint16_t bytes) { return {Enc::Raw, offset, bytes}; }
constexpr FieldItem Text(uint16_t offset, uint16_t bytes, TextSegment segment) {
    return {Enc::Text, offset, bytes, segment};
}
constexpr FieldItem L16(uint16_t offset) { return {Enc::L16, offset}; }
constexpr FieldItem L32(uint16_t offset) { return {Enc::L32, offset}; }
constexpr FieldItem V16(uint16_t offset) { return {Enc::V16, offset}; }
constexpr FieldItem V32(uint16_t offset) { return {Enc::V32, offset}; }
constexpr FieldItem VP(uint16_t offset) { return {Enc::VP, offset}; }
constexpr FieldItem B(uint16_t offset) { return {Enc::B, offset}; }
constexpr FieldItem M(uint16_t offset) { return {Enc::M, offset}; }
// The kind's offset travels in arg, which is a repeat or byte count for other encodings; K items
// therefore cannot repeat.
constexpr FieldItem K(uint16_t valueOffset, uint16_t kindOffset) { return {Enc::K, valueOffset, kindOffset}; }
constexpr FieldItem Flags7(uint16_t offset) { return {Enc::Flags7, offset}; }
constexpr FieldItem TileList() { return {Enc::TileList, 0}; }
constexpr FieldItem Constant(uint32_t word) {
    // A Constant touches no record, so its offset stays 0 and the word goes into value, the same
    // member that holds a base-edition default in other items.
    FieldItem item{Enc::Constant, 0};
    item.value = word;
    return item;
}

// Takes the item by value and returns a changed copy, so it wraps any builder. Expansion(U16(x),
// 0xFFFF) reads 2 bytes from an expansion file, and for a base file fills the word with 0xFFFF
// without reading.
constexpr FieldItem Expansion(FieldItem item, uint32_t baseValue = 0) {
    item.presence = Presence::ExpansionOnly;
    item.value = baseValue;
    return item;
}
// Has no default for baseValue, because here the value also overwrites the record in memory when a
// base file is saved.
constexpr FieldItem ExpansionResetOnSave(FieldItem item, uint32_t baseValue) {
    item.presence = Presence::ExpansionOnlyResetOnSave;
    item.value = baseValue;
    return item;
}
// The item's offset is kept and now counts within the other member: record i lies at offset + i *
// stride there. Text and container items must not be moved this way; ItemFits rejects them.
constexpr FieldItem InMember(FieldItem item, DbMember member, uint16_t stride) {
    item.side = member;
    item.sideStride = stride;
    return item;
}

// The kind of the value that K stores in 4 bytes instead of 2.
inline constexpr uint32_t kWideKind = 6;

// ---- Record encodings, in stream order -----------------------------------------------------

using TS = TextSegment;

// Each record takes 4304 + 3 * 4 = 4316 bytes in the stream but 4304 in memory, because the three
// trailing constants have no place in the record.
inline constexpr FieldItem kBlock23Fields[] = {
    Raw(0, 4304), Constant(0), Constant(0), Constant(0x00CA1420),
};
using TT = TroopTypeLayout;
inline constexpr FieldItem kTroopTypeFields[] = {
    Text(TT::kName, TT::kNameBytes, TS::TroopTypeName), Raw(TT::kReading, TT::kReadingBytes),
    Text(TT::kDescription, TT::kDescriptionBytes, TS::TroopTypeDescription), L16(TT::kTactics),
    I32(TT::kMobility, TT::kStatCount),
};
using Ta = TacticLayout;
// The two Raw items adjoin, ending at Flag(1) and Flag(9), so they carry one unbroken stretch from
// kKind up to Flag(9). Their sizes come from the layout, and moving a flag there changes how many
// bytes are read.
inline constexpr FieldItem kTacticFields[] = {
    Text(Ta::kName, Ta::kNameBytes, TS::TacticName), Raw(Ta::kReading, Ta::kReadingBytes),
    Text(Ta::kDescription, Ta::kDescriptionBytes, TS::TacticDescription), V16(Ta::kTroopTypes), V16(Ta::kTroopList2),
    Raw(Ta::kKind, Ta::Flag(1) - Ta::kKind), Raw(Ta::Flag(1), Ta::Flag(9) - Ta::Flag(1)), I32(Ta::Flag(9)),
    I16(Ta::kFlagsTail),
};
using Te = TechnologyLayout;
// kWord92 is a single byte that only expansion files hold, so a base technology record is one byte
// shorter in the stream. Readers of base files get 0 for it.
inline constexpr FieldItem kTechnologyFields[] = {
    Text(Te::kName, Te::kNameBytes, TS::TechnologyName), Raw(Te::kReading, Te::kReadingBytes),
    Text(Te::kDescription, Te::kDescriptionBytes, TS::TechnologyDescription),
    I32(Te::kField), I32(Te::kLevel), U16(Te::kRequired), I32(Te::kDifficulty), I32(Te::kCost), L32(Te::kCrests),
    Raw(Te::kAttack, Te::kHalvedDamage - Te::kAttack), I32(Te::kHalvedDamage), I16(Te::kPreventsHalt),
    Expansion(Byte(Te::kWord92), 0), Raw(Te::kMarketIncome, Te::kTroopTypes - Te::kMarketIncome), B(Te::kTroopTypes),
    L16(Te::kLpCC),
};
using CT = CastleTypeLayout;
inline constexpr FieldItem kCastleTypeFields[] = {
    Text(CT::kName, CT::kNameBytes, TS::CastleTypeName), Raw(CT::kReading, CT::kReadingBytes),
    Text(CT::kDescription, CT::kDescriptionBytes, TS::CastleTypeDescription),
    I32(CT::kPart), I32(CT::kDifficulty), I32(CT::kCost), U16(CT::kTechnology),
};
using Rn = RenameLayout;
inline constexpr FieldItem kRenameFields[] = {
    Text(Rn::kFamilyName, Rn::kNameBytes, TS::RenameFamilyName),
    Text(Rn::kGivenName, Rn::kNameBytes, TS::RenameGivenName),
    Raw(Rn::kFamilyNameReading, Rn::kReadingBytes), Raw(Rn::kGivenNameReading, Rn::kReadingBytes), I32(Rn::kYear),
    U16(Rn::kGeneral), U16(Rn::kBase), U16(Rn::kOtherGeneral), U16(Rn::kRename), U16(Rn::kOtherRename),
    I32(Rn::kLp58), I32(Rn::kLp5C), I32(Rn::kLp60), Byte(Rn::kLp64), Byte(Rn::kLp65),
};
inline constexpr FieldItem kBlock21Fields[] = {Raw(0, 10)};
// The name and its reading are adjacent in the stream but live in two arrays. The name goes to the
// record itself, and the reading goes to BaseNameTexts at the record's index times
// kBaseReadingWidth.
inline constexpr FieldItem kBaseNameFields[] = {
    Text(0, kBaseNameWidth, TS::BaseName),
    InMember(Raw(0, kBaseReadingWidth), DbMember::BaseNameTexts, kBaseReadingWidth),
};
using Di = DistrictLayout;
inline constexpr FieldItem kDistrictFields[] = {
    Text(Di::kName, Di::kNameBytes, TS::DistrictName), Raw(Di::kReading, Di::kReadingBytes), L16(Di::kBuildings),
    VP(Di::kPairs), U16(Di::kProvince), U16(Di::kBuilding),
};
// Offsets 0 to 3 are not carried. The name covers 4 to 12 and the raw bytes 13 to 31; the last
// word at 60 ends exactly at the stride of 64.
inline constexpr FieldItem kBlock28Fields[] = {
    Text(4, 9, TS::Block28Name), Raw(13, 19), L16(32), V32(44), U16(60),
};
// The stream order is not the memory order: the words at 4 to 16 come last, after the one at 56.
// Sorting these items by offset would break the format. I32(68, 16) covers the sixteen words at 68
// to 128.
inline constexpr FieldItem kBlock30Fields[] = {
    U16(28), L16(32), L16(44), I32(60), I32(64), I32(68, 16), U8(132), U16(136), I32(56),
    U16(4), U16(8), U16(12), U8(16),
};
inline constexpr FieldItem kBlock22Fields[] = {Raw(0, 9)};
using Fa = FacilityLayout;
// kCulture is the one field in these tables that is reset on save. Saving as a base file leaves
// 0xFFFF in the record, so the culture set in memory does not outlive such a save.
inline constexpr FieldItem kFacilityFields[] = {
    Text(Fa::kName, Fa::kNameBytes, TS::FacilityName), Raw(Fa::kReading, Fa::kReadingBytes),
    Text(Fa::kDescription, Fa::kDescriptionBytes, TS::FacilityDescription),
    I32(Fa::kMaxDurability), I32(Fa::kKind), I32Run(Fa::kCostKind, Fa::kSizeY), B(Fa::kTownKinds),
    U16(Fa::kTechnology), ExpansionResetOnSave(U16(Fa::kCulture), 0xFFFF), Byte(Fa::kRemovable), Byte(Fa::kLp91),
};
using It = ItemLayout;
// The description is in expansion files alone; with a base file its bytes are cleared, so text
// from a scenario loaded earlier does not linger.
inline constexpr FieldItem kItemFields[] = {
    Text(It::kName, It::kNameBytes, TS::ItemName), Raw(It::kReading, It::kReadingBytes),
    Expansion(Text(It::kDescription, It::kDescriptionBytes, TS::ItemDescription)), U16(It::kForce), U16(It::kGeneral),
    I32(It::kPicture), I32(It::kGrade), I32(It::kKind), Byte(It::kStateAndOrigin),
};
using CR = CourtRankLayout;
inline constexpr FieldItem kCourtRankFields[] = {
    Text(CR::kName, CR::kNameBytes, TS::CourtRankName), Raw(CR::kReading, CR::kReadingBytes), U16(CR::kForce),
    U16(CR::kGeneral), I32(CR::kRankLevel),
};
using P = ProvinceLayout;
// The containers come first and the name and reading last, the reverse of most records here.
inline constexpr FieldItem kProvinceFields[] = {
    L16(P::kDistricts), VP(P::kPairs), B(P::kEvents), L16(P::kBases), U16(P::kRegion), Byte(P::kLp45), Byte(P::kLp44),
    I32(P::kLp64), Text(P::kName, P::kNameBytes, TS::ProvinceName), Raw(P::kReading, P::kReadingBytes),
};
using R = RegionLayout;
inline constexpr FieldItem kRegionFields[] = {
    Text(R::kName, R::kNameBytes, TS::RegionName), Raw(R::kReading, R::kReadingBytes), I32(R::kWeather), I32(R::kLp24),
    I32(R::kLp28),
};
using O = OfficeLayout;
inline constexpr FieldItem kOfficeFields[] = {
    Text(O::kName, O::kNameBytes, TS::OfficeName), Raw(O::kReading, O::kReadingBytes), U16(O::kForce), U16(O::kGeneral),
    I32(O::kRankLevel), L16(O::kProvinces),
};
using Bu = BuildingLayout;
inline constexpr FieldItem kBuildingFields[] = {
    U16(Bu::kFacility), I32(Bu::kTile), U16(Bu::kDurability), U16(Bu::kLp10), U8Widened(Bu::kLp14), I32(Bu::kLp18),
    I32(Bu::kOwnerKind), U16(Bu::kOwner),
};
using G = GeneralLayout;
// The full name and the shown aptitudes are not in the stream; the GeneralFullName step derives
// them after the record. For a base file kTeaching and kGrowth become 0.
inline constexpr FieldItem kGeneralFields[] = {
    Text(G::kFamilyName, G::kNameBytes, TS::GeneralFamilyName),
    Text(G::kGivenName, G::kNameBytes, TS::GeneralGivenName),
    Raw(G::kFamilyNameReading, G::kReadingBytes), Raw(G::kGivenNameReading, G::kReadingBytes),
    Text(G::kBiography, G::kBiographyBytes, TS::GeneralBiography), V16(G::kFavoured), V16(G::kDisliked),
    L16(G::kTactics), L16(G::kItems), U16Run(G::kFather, G::kStayingForce),
    I32(G::kAptitudes, G::kAptitudeCount), K(G::kLocationBase, G::kLocationMode), I32Run(G::kClan, G::kMerit),
    I32Run(G::kLeadership, G::kLoyalty), I32(G::kStipend),
    Expansion(I32(G::kTeaching)), Expansion(I32(G::kGrowth)), Byte(G::kFlags),
};
using D = DateLayout;
using F = ForceLayout;
// A date is four items, one 2-byte year and three single bytes, so it takes 5 bytes in the stream
// and four 32-bit words in the record. Expansion lists such as kBuildings are emptied for a base
// file, while kCulture becomes 0xFFFF and not 0.
inline constexpr FieldItem kForceFields[] = {
    Text(F::kName, F::kNameBytes, TS::ForceName), Raw(F::kReading, F::kReadingBytes), L16(F::kTechnologies),
    V16(F::kCorpsPlaces), L16(F::kCorpsList), L16(F::kYouths), L16(F::kCharList3), L16(F::kCharList2),
    L16(F::kPrincesses), M(F::kAlliances), M(F::kTruces), L16(F::kItems), L16(F::kOffices), L16(F::kCourtRanks),
    U16(F::kDaimyo), I32Run(F::kGrade, F::kLpD4), Expansion(Raw(F::kLpD8, F::kLpD8Force - F::kLpD8)),
    U16Run(F::kLpD8Force, F::kReinforcementDefenceTarget), I32(F::kRequestPeriod),
    U16(F::kLpEC + D::kYear), U8(F::kLpEC + D::kMonth), U8(F::kLpEC + D::kDay), U8(F::kLpEC + D::kWord),
    U16(F::kLpFC + D::kYear), U8(F::kLpFC + D::kMonth), U8(F::kLpFC + D::kDay), U8(F::kLpFC + D::kWord),
    U16(F::kHomeBase), Byte(F::kLp124), U16(F::kLp110), U16(F::kLp114), L16(F::kSpareList),
    Expansion(L16(F::kBuildings)), Expansion(L16(F::kCultures)), Expansion(U16(F::kCulture), 0xFFFF),
    Expansion(Raw(F::kContribution, F::kLp158 - F::kContribution)), Expansion(I32(F::kLp158)),
};
using C = CorpsLayout;
inline constexpr FieldItem kCorpsFields[] = {
    U16(C::kCommander), U16(C::kForce), L16(C::kBases), I32(C::kAttackPolicy), I32(C::kTransportPolicy),
    U16(C::kAttackTarget), U16(C::kTransportTarget), B(C::kPolicies), B(C::kSecondFlags), L16(C::kCharList),
    I32(C::kMoney), I32(C::kFood),
    U16(C::kLp50 + D::kYear), U8(C::kLp50 + D::kMonth), U8(C::kLp50 + D::kDay), U8(C::kLp50 + D::kWord),
    U16(C::kLp60 + D::kYear), U8(C::kLp60 + D::kMonth), U8(C::kLp60 + D::kDay), U8(C::kLp60 + D::kWord),
    U16(C::kLp70 + D::kYear), U8(C::kLp70 + D::kMonth), U8(C::kLp70 + D::kDay), U8(C::kLp70 + D::kWord),
    U16(C::kLpC),
};
// The word kWord124 comes twice: the reader keeps the second, the writer writes it into both.
using Ba = BaseLayout;
// Several Raw items span from one named field to the next, such as kHorses up to kCannons, and
// carry whatever the layout places between them. I32Run ends at kWord124 and includes it, which is
// the first of its two appearances.
inline constexpr FieldItem kBaseFields[] = {
    K(Ba::kFirstRef, Ba::kFirstRefKind), K(Ba::kSecondRef, Ba::kSecondRefKind), L32(Ba::kFirstValues),
    I32(Ba::kTroops), I32(Ba::kWounded), Raw(Ba::kHorses, Ba::kCannons - Ba::kHorses), I32(Ba::kCannons),
    Raw(Ba::kMorale, Ba::kWord58 - Ba::kMorale), I32(Ba::kWord58), U16(Ba::kWord5C), U8(Ba::kWord60),
    U8(Ba::kWord64), U8(Ba::kWord68), L16(Ba::List(0)), L16(Ba::List(1)), L16(Ba::List(2)), L16(Ba::List(3)),
    L16(Ba::List(4)), L16(Ba::List(5)), L32(Ba::kSecondValues), L16(Ba::kTactics), L16(Ba::kGenerals),
    L16(Ba::kPrisoners), L16(Ba::kRonin), L16(Ba::kUndiscovered), U16Run(Ba::kName, Ba::kDistrict),
    I32Run(Ba::kKeep, Ba::kWord124), Byte(Ba::kSecondBailey), I32(Ba::kWord124), U16(Ba::kWord128),
    U8(Ba::kWord12C), U8(Ba::kWord130), U8(Ba::kWord134), U16(Ba::Post(0)), U16(Ba::Post(1)), U16(Ba::Post(2)),
    I32(Ba::kWord144), Byte(Ba::kWord148),
};
// The items cover bytes 4 to 82 of the 84-byte record without a gap. Since the U16 and U8 words
// shrink in the stream, one record takes 16 + 6 + 3 + 39 = 64 bytes there.
inline constexpr FieldItem kBlock25Fields[] = {
    I32(4), U16(8), U8(12), U8(16), U8(20), U16(24), I32(28), U16(32), I32(36), I32(40),
    Raw(44, 13), Raw(57, 13), Raw(70, 13),
};
// The two editions have records of different size, 224 and 225 bytes, and keep separate areas of
// ScenarioBlock20: the expansion area starts behind the base one at 700 * 224 = 156800.
inline constexpr FieldItem kBlock20BaseFields[] = {Raw(0, 224)};
inline constexpr FieldItem kBlock20ExpansionFields[] = {Raw(0, 225)};
// ScenarioBlock34 is split the same way: the base part at 0 to 111, the expansion part at 112 to
// 187, and the tail from 188. The tail arrives much later in the stream than the part before it,
// under tag 35.
inline constexpr FieldItem kBlock34BaseFields[] = {Raw(0, 112)};
inline constexpr FieldItem kBlock34ExpansionFields[] = {Raw(0, 76)};
inline constexpr FieldItem kBlock34TailFields[] = {Raw(0, 58246)};
using Cu = CultureLayout;
inline constexpr FieldItem kCultureFields[] = {
    Text(Cu::kName, Cu::kNameBytes, TS::CultureName), Raw(Cu::kReading, Cu::kReadingBytes),
    Text(Cu::kDescription, Cu::kDescriptionBytes, TS::CultureDescription), I32Run(Cu::kFamily, Cu::kFacilityCount),
    Byte(Cu::kLp5C), Byte(Cu::kLp5D), L16(Cu::kRequired),
};
// The fixed part of a tile takes 2 + 2 + 2 + 1 + 1 = 8 bytes, followed by the list's count and
// values. Flags7 spreads its one byte over seven bytes of the record; 0x05 sets the first and
// third.
inline constexpr FieldItem kMapTileFields[] = {
    U16(MapTileLayout::kBase), U16(MapTileLayout::kBuilding), U16(MapTileLayout::kDistrict),
    Byte(MapTileLayout::kTerrain), Flags7(MapTileLayout::kFlags), TileList(),
};
using GI = GlobalInfoLayout;
// Two words of ScenarioBlock39 arrive here, in the middle of the global info, and its first word
// only later under tag 30. The base defaults of the expansion words differ: 3, 4, 7 and 8 start at
// 1, word 1 at 0xFFFF and the rest at 0.
inline constexpr FieldItem kGlobalInfoFields[] = {
    Text(GI::kName, GI::kNameBytes, TS::ScenarioName),
    Text(GI::kDescription, GI::kDescriptionBytes, TS::ScenarioDescription),
    B(GI::kLp1C4), B(GI::kSecondForceFlags), B(GI::kRegionFlags),
    U16(GI::kStartDate + D::kYear), U8(GI::kStartDate + D::kMonth), U8(GI::kStartDate + D::kDay),
    U8(GI::kStartDate + D::kWord),
    U16(GI::kCurrentDate + D::kYear), U8(GI::kCurrentDate + D::kMonth), U8(GI::kCurrentDate + D::kDay),
    U8(GI::kCurrentDate + D::kWord),
    U16(GI::kLp204), U16(GI::kEncirclementTarget), U16(GI::kLp20C), Byte(GI::kLp210),
    I32Run(GI::kLp214, GI::kEncirclementPeriod),
    InMember(I32(Block39Layout::kSecondWord), DbMember::ScenarioBlock39, 0), I32(GI::kLp22C),
    Expansion(I32(GI::ExpansionWord(0)), 0), Expansion(U16(GI::ExpansionWord(1)), 0xFFFF),
    Expansion(U16(GI::ExpansionWord(2)), 0), Expansion(U8(GI::ExpansionWord(3)), 1),
    Expansion(U8(GI::ExpansionWord(4)), 1), Expansion(U8(GI::ExpansionWord(5)), 0),
    Expansion(U16(GI::ExpansionWord(6)), 0), Expansion(U8(GI::ExpansionWord(7)), 1),
    Expansion(U8(GI::ExpansionWord(8)), 1), Expansion(U8(GI::ExpansionWord(9)), 0),
    U16(GI::kLp25C + D::kYear), U8(GI::kLp25C + D::kMonth), U8(GI::kLp25C + D::kDay), U8(GI::kLp25C + D::kWord),
    L16(GI::kLp26C),
    U16(GI::kLp278 + D::kYear), U8(GI::kLp278 + D::kMonth), U8(GI::kLp278 + D::kDay), U8(GI::kLp278 + D::kWord),
    U16(GI::kLp288),
    U16(GI::kLp28C + D::kYear), U8(GI::kLp28C + D::kMonth), U8(GI::kLp28C + D::kDay), U8(GI::kLp28C + D::kWord),
    L16(GI::kLp29C),
    U16(GI::kLp2A8 + D::kYear), U8(GI::kLp2A8 + D::kMonth), U8(GI::kLp2A8 + D::kDay), U8(GI::kLp2A8 + D::kWord),
    L16(GI::kLp2B8), InMember(I32(Block39Layout::kThirdWord), DbMember::ScenarioBlock39, 0), L16(GI::kCorpsList),
    I32(GI::kLateWords, GI::kLateWordCount), U16(GI::kSecondCorps), Raw(GI::kLateBytes, GI::kLateByteCount),
    I32(GI::kLastWord),
    U16(GI::kLastDate + D::kYear), U8(GI::kLastDate + D::kMonth), U8(GI::kLastDate + D::kDay),
    U8(GI::kLastDate + D::kWord),
    L16(GI::kLastList),
};
// Member 37: eight reserved bytes, three words at 8, 12 and 16, a byte at 20.
inline constexpr FieldItem kBlock37Fields[] = {
    I32(8), I32(12), Byte(20), Constant(0), Constant(0xDADA1144), I32(16),
};
// Carries the first of the member's words alone; kGlobalInfoFields holds the other two.
inline constexpr FieldItem kBlock39Fields[] = {I32(0)};
using OF = OtherForceLayout;
inline constexpr FieldItem kOtherForceFields[] = {
    Text(OF::kName, OF::kNameBytes, TS::OtherForceName), Raw(OF::kReading, OF::kReadingBytes),
    Text(OF::kDescription, OF::kDescriptionBytes, TS::OtherForceDescription), I32(OF::kStrength), I32(OF::kLp70),
    K(OF::kRef, OF::kRefKind), U16Run(OF::kLp80, OF::kLp90), I32(OF::kKind), L16(OF::kFirstList),
    L16(OF::kSecondList), U16Run(OF::kBuilding, OF::kLpC), Byte(OF::kLp10),
};
inline constexpr FieldItem kBlock29Fields[] = {Text(0, 9, TS::Block29Name), I32(12)};
inline constexpr FieldItem kBlock24Fields[] = {Raw(4, 16), I32(20), L32(24), U16(36)};
// Six list containers at a spacing of 12 bytes.
inline constexpr FieldItem kBlock38Fields[] = {L32(4), L32(16), L32(28), L32(40), L32(52), L32(64)};

// ---- Blocks of the table stream, in stream order -----------------------------------------

enum class Edition : uint8_t { Both, BaseOnly, ExpansionOnly };

// Work of the engines that belongs to a block rather than to one field.
enum class BlockStep : uint8_t {
    None,
    RenameFullName,   // after each record: the rename's full-name slot
    // Both names and the aptitudes are separate items, so this can run only when the whole record
    // is in place.
    GeneralFullName,  // after each record: the full-name slot, and the aptitudes copied to the shown ones
    TileListStart,    // before the first tile: the tile list pool emptied, index entry 0 set to 0
};

// One stretch of the stream: an optional tag, an optional count, then the records. A block whose
// records differ in size or place between editions is declared twice with the same tag, and
// BlockInEdition picks one.
struct BlockDesc {
    uint32_t tag;  // 0: no tag of its own
    Edition edition;
    bool counted;  // a count word, checked against the records, follows the tag
    uint32_t baseRecords;
    uint32_t expansionRecords;
    DbMember member;
    uint32_t offset;  // of record 0 in the member
    uint32_t stride;
    std::span<const FieldItem> fields;
    BlockStep step = BlockStep::None;
};

// Covers the usual table: present in both editions, with its records starting at offset 0 of the
// member. Blocks that differ in either respect are written out as plain initialisers in kBlocks.
constexpr BlockDesc Counted(uint32_t tag, uint32_t baseRecords, uint32_t expansionRecords, DbMember member,
                            uint32_t stride, std::span<const FieldItem> fields, BlockStep step = BlockStep::None) {
    return {tag, Edition::Both, true, baseRecords, expansionRecords, member, 0, stride, fields, step};
}
// One record without a count word; size is the stride that its fields must fit in.
constexpr BlockDesc Single(uint32_t tag, Edition edition, DbMember member, uint32_t offset, uint32_t size,
                           std::span<const FieldItem> fields) {
    return {tag, edition, false, 1, 1, member, offset, size, fields};
}
// Has no records and no fields, so the member named here is never used. The empty span also keeps
// ItemFits from being called, where records - 1 would wrap around for zero records.
constexpr BlockDesc TagOnly(uint32_t tag, Edition edition) {
    return {tag, edition, false, 0, 0, DbMember::ScenarioHeader, 0, 0, {}};
}

inline constexpr uint32_t kTileCount = kMapWidth * kMapHeight;

// The order is the file format. The tiles have no tag of their own: they follow the bare tag 37 in
// an expansion file, where 27 holds the cultures, and the bare tag 27 in a base file. A base
// stream ends with a bare tag 35, while an expansion stream puts the tail of ScenarioBlock34 under
// 35 and ends with 36. Where a block has two counts, such as 27 and 31 troop types, the first is
// for the base edition.
inline constexpr BlockDesc kBlocks[] = {
    Single(1, Edition::Both, DbMember::ScenarioBlock23, 0, 4304, kBlock23Fields),
    Counted(2, 27, 31, DbMember::TroopTypes, TT::kSize, kTroopTypeFields),
    Counted(3, 72, 72, DbMember::Tactics, Ta::kSize, kTacticFields),
    Counted(4, 85, 85, DbMember::Technologies, Te::kSize, kTechnologyFields),
    Counted(5, 11, 11, DbMember::CastleTypes, CT::kSize, kCastleTypeFields),
    Counted(6, 128, 142, DbMember::Renames, Rn::kSize, kRenameFields, BlockStep::RenameFullName),
    Counted(7, 54, 54, DbMember::ScenarioBlock21, 10, kBlock21Fields),
    Counted(8, 264, 264, DbMember::BaseNames, kBaseNameWidth, kBaseNameFields),
    Counted(9, 568, 568, DbMember::Districts, Di::kSize, kDistrictFields),
    Counted(10, 6, 6, DbMember::ScenarioBlock28, 64, kBlock28Fields),
    Counted(11, 364, 364, DbMember::ScenarioBlock30, 160, kBlock30Fields),
    Counted(12, 122, 122, DbMember::ScenarioBlock22, 9, kBlock22Fields),
    Counted(13, 51, 59, DbMember::Facilities, Fa::kSize, kFacilityFields),
    Counted(14, 353, 453, DbMember::Items, It::kSize, kItemFields),
    Counted(15, 250, 250, DbMember::CourtRanks, CR::kSize, kCourtRankFields),
    Counted(16, 66, 66, DbMember::Provinces, P::kSize, kProvinceFields),
    Counted(17, 12, 12, DbMember::Regions, R::kSize, kRegionFields),
    Counted(18, 60, 60, DbMember::Offices, O::kSize, kOfficeFields),
    Counted(19, 8192, 8192, DbMember::Buildings, Bu::kSize, kBuildingFields),
    Counted(20, 2370, 2600, DbMember::Generals, G::kSize, kGeneralFields, BlockStep::GeneralFullName),
    Counted(21, 66, 66, DbMember::Forces, F::kSize, kForceFields),
    Counted(22, 100, 100, DbMember::Corps, C::kSize, kCorpsFields),
    Counted(23, 264, 264, DbMember::Bases, Ba::kSize, kBaseFields),
    Counted(24, 120, 120, DbMember::ScenarioBlock25, 84, kBlock25Fields),
    {25, Edition::BaseOnly, true, 700, 700, DbMember::ScenarioBlock20, 0, 224, kBlock20BaseFields},
    {25, Edition::ExpansionOnly, true, 700, 700, DbMember::ScenarioBlock20, 700 * 224, 225, kBlock20ExpansionFields},
    Single(26, Edition::BaseOnly, DbMember::ScenarioBlock34, 0, 112, kBlock34BaseFields),
    Single(26, Edition::ExpansionOnly, DbMember::ScenarioBlock34, 112, 76, kBlock34ExpansionFields),
    {27, Edition::ExpansionOnly, true, 32, 32, DbMember::Cultures, 0, Cu::kSize, kCultureFields},
    TagOnly(37, Edition::ExpansionOnly),
    TagOnly(27, Edition::BaseOnly),
    {0, Edition::Both, false, kTileCount, kTileCount, DbMember::MapTiles, 0, MapTileLayout::kSize, kMapTileFields,
     BlockStep::TileListStart},
    Single(28, Edition::Both, DbMember::GlobalInfo, 0, GI::kSize, kGlobalInfoFields),
    Single(29, Edition::Both, DbMember::ScenarioBlock37, 0, 21, kBlock37Fields),
    Single(30, Edition::Both, DbMember::ScenarioBlock39, 0, 12, kBlock39Fields),
    Counted(31, 20, 20, DbMember::OtherForces, OF::kSize, kOtherForceFields),
    {32, Edition::Both, true, 4, 4, DbMember::ScenarioBlock29, 4, 20, kBlock29Fields},
    Counted(33, 1500, 1500, DbMember::ScenarioBlock24, 40, kBlock24Fields),
    Single(34, Edition::Both, DbMember::ScenarioBlock38, 0, 80, kBlock38Fields),
    TagOnly(35, Edition::BaseOnly),
    Single(35, Edition::ExpansionOnly, DbMember::ScenarioBlock34, 112 + 76, 58246, kBlock34TailFields),
    TagOnly(36, Edition::ExpansionOnly),
};

constexpr bool BlockInEdition(const BlockDesc& block, bool expansion) {
    // For a BaseOnly block the inner comparison is false, which equals expansion exactly when a
    // base file is handled.
    return block.edition == Edition::Both || (block.edition == Edition::ExpansionOnly) == expansion;
}
constexpr uint32_t BlockRecords(const BlockDesc& block, bool expansion) {
    return expansion ? block.expansionRecords : block.baseRecords;
}
constexpr bool FieldInEdition(const FieldItem& item, bool expansion) {
    return expansion || item.presence == Presence::Always;
}

// ---- Compile-time checks of the tables against the database image ------------------------

namespace detail {

// Ask this before ContainerOf, whose default branch answers IndexMap for an encoding that is no
// container at all.
constexpr bool IsContainer(Enc e) {
    return e == Enc::L16 || e == Enc::L32 || e == Enc::V16 || e == Enc::V32 || e == Enc::VP || e == Enc::B ||
           e == Enc::M;
}

constexpr ContainerKind ContainerOf(Enc e) {
    switch (e) {
        case Enc::L16: return ContainerKind::IndexList;
        case Enc::L32: return ContainerKind::ValueList32;
        case Enc::V16: return ContainerKind::IndexVector;
        case Enc::V32: return ContainerKind::ValueVector32;
        case Enc::VP: return ContainerKind::PairVector;
        case Enc::B: return ContainerKind::FlagVector;
        default: return ContainerKind::IndexMap;
    }
}

// The first byte past what the item stores.
constexpr uint32_t ItemEnd(const FieldItem& f) {
    switch (f.enc) {
        case Enc::I32:
        case Enc::U16:
        // The narrow numbers count as 4 bytes each because they widen to 32-bit words in the
        // record: U8(132) ends at 136, not 133.
        case Enc::U8: return f.offset + 4u * f.arg;
        case Enc::I16: return f.offset + 2u;
        case Enc::Byte: return f.offset + 1u;
        case Enc::U8Widened: return f.offset + 4u;
        case Enc::Raw:
        case Enc::Text: return f.offset + f.arg;
        // The value and the kind can stand in either order, so the later end counts, with 8 bytes
        // allowed from the value's offset. A value at 0 with its kind at 4 gives 8 either way.
        case Enc::K: return f.offset + 8u > f.arg + 4u ? f.offset + 8u : f.arg + 4u;
        case Enc::Flags7: return f.offset + 7u;
        case Enc::TileList:
        // Neither stores into the record, and an end of 0 passes the size checks.
        case Enc::Constant: return 0;
        default: return f.offset + 4u;  // the container's handle word
    }
}

constexpr bool HasContainerSlot(DbMember member, const FieldItem& f) {
    for (const ContainerBlockDesc& block : kContainerBlocks) {
        if (block.member != member) continue;
        for (const ContainerSlotDesc& slot : block.layout) {
            // The first slot at this offset decides: a slot of another kind fails as surely as no
            // slot. This catches a list read with the encoding of a vector, although both begin
            // with a count in the stream.
            if (slot.offset == f.offset) return slot.kind == ContainerOf(f.enc);
        }
    }
    return false;
}

// Checks the last record, since the earlier ones then fit too, and uses the larger of the two
// editions' counts because both share the array.
constexpr bool ItemFits(const BlockDesc& b, const FieldItem& f) {
    const uint32_t records = b.baseRecords > b.expansionRecords ? b.baseRecords : b.expansionRecords;
    if (f.side != kInRecord) {
        // For base readings this is 263 * kBaseReadingWidth plus one more width, or 264 widths in
        // all.
        const uint32_t end = (records - 1) * f.sideStride + ItemEnd(f);
        return f.enc != Enc::Text && !IsContainer(f.enc) && end <= DbMemberSize(f.side);
    }
    if (ItemEnd(f) > b.stride) return false;
    // The block's own start counts too. The expansion half of ScenarioBlock20 needs 156800 + 699 *
    // 225 + 225 = 314300 bytes.
    if (b.offset + (records - 1) * b.stride + ItemEnd(f) > DbMemberSize(b.member)) return false;
    // The container slots are described from record 0 of a member, so a container item is accepted
    // only in a block that starts at offset 0.
    if (IsContainer(f.enc) && (b.offset != 0 || !HasContainerSlot(b.member, f))) return false;
    if (f.enc == Enc::Text) {
        const TextSegmentInfo& s = SegmentInfo(f.segment);
        // The text pool needs one slot per record, each as wide as the field, so changing a text
        // width means changing its segment as well.
        if (s.stride != f.arg || s.slotCount < records) return false;
    }
    return true;
}

constexpr bool BlocksFitTheImage() {
    for (const BlockDesc& b : kBlocks) {
        for (const FieldItem& f : b.fields) {
            if (!ItemFits(b, f)) return false;
        }
    }
    return true;
}

// Walks each edition by itself, since tags 25, 26, 27 and 35 have a block per edition and only one
// of the two may count.
constexpr bool TagsCountUp() {
    uint32_t expected = 1;
    for (bool expansion : {false, true}) {
        expected = 1;
        for (const BlockDesc& b : kBlocks) {
            // Tag 0 marks the tiles, and 36 and 37 stand outside the sequence; 37 even comes
            // between 27 and 28.
            if (!BlockInEdition(b, expansion) || b.tag == 0 || b.tag > 35) continue;
            if (b.tag != expected) return false;
            ++expected;
        }
        // After tag 35 matches, expected stands at 36; a lower value means the list stopped early.
        if (expected != 36) return false;
    }
    return true;
}

// The record array of each table that a block of the stream carries.
struct TableMember {
    uint32_t table;
    DbMember member;
};
inline constexpr TableMember kTableMembers[] = {
    {kGlobalInfo, DbMember::GlobalInfo}, {kForce, DbMember::Forces},           {kCorps, DbMember::Corps},
    {kBase, DbMember::Bases},            {kDistrict, DbMember::Districts},     {kGeneral, DbMember::Generals},
    {kRename, DbMember::Renames},        {kItem, DbMember::Items},             {kRegion, DbMember::Regions},
    {kCastleType, DbMember::CastleTypes}, {kOffice, DbMember::Offices},        {kProvince, DbMember::Provinces},
    {kCourtRank, DbMember::CourtRanks},  {kFacility, DbMember::Facilities},    {kTroopType, DbMember::TroopTypes},
    {kTactic, DbMember::Tactics},        {kTechnology, DbMember::Technologies}, {kBuilding, DbMember::Buildings},
    {kOtherForce, DbMember::OtherForces}, {kMapTile, DbMember::MapTiles},      {kBaseName, DbMember::BaseNames},
    {kCulture, DbMember::Cultures},
};

// A table's block carries the table's record counts at the image's record size (base names have no
// record of their own: their block walks the name texts).
constexpr bool BlockMatchesTable(const BlockDesc& b, const TableInfo& t) {
    // A block of a single edition is compared with that edition's count alone. The cultures block
    // gives 32 for both, yet only its expansion count is checked.
    if (b.edition != Edition::ExpansionOnly && b.baseRecords != t.baseCount) return false;
    if (b.edition != Edition::BaseOnly && b.expansionRecords != t.expansionCount) return false;
    // An image record size of 0 skips the stride test.
    return t.imageRecordSize == 0 || (b.offset == 0 && b.stride == t.imageRecordSize);
}

constexpr bool BlocksMatchTheTables() {
    for (const TableMember& tm : kTableMembers) {
        uint32_t blocks = 0;
        for (const BlockDesc& b : kBlocks) {
            if (b.member != tm.member) continue;
            if (!BlockMatchesTable(b, kTables[tm.table])) return false;
            ++blocks;
        }
        // Zero blocks would mean the table is never loaded or saved, and two that its records come
        // twice.
        if (blocks != 1) return false;
    }
    return true;
}

// Each run of container records that the stream carries has the stream block's record count and stride.
constexpr bool ContainerBlocksMatchTheStream() {
    for (const ContainerBlockDesc& c : kContainerBlocks) {
        for (const BlockDesc& b : kBlocks) {
            if (b.member != c.member) continue;
            // Compares with the expansion count, the one the container description must equal even
            // where the base edition has fewer records. Container blocks whose member is not in
            // the stream pass unchecked.
            if (b.offset != 0 || b.stride != c.recordSize || b.expansionRecords != c.records) return false;
        }
    }
    return true;
}

}  // namespace detail

// These run in every source file that includes this header, so a layout or registry edit that no
// longer agrees with the stream fails at compile time and not on loading a scenario.
static_assert(detail::BlocksMatchTheTables(), "a table's block disagrees with the table registry");
static_assert(detail::ContainerBlocksMatchTheStream(), "a container block disagrees with the stream's block");
static_assert(detail::BlocksFitTheImage(), "a record encoding does not fit the database image");
static_assert(detail::TagsCountUp(), "block tags must count 1 to 35 in each edition");

}  // namespace tavrin::scenario
