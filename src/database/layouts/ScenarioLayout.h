#pragma once

// Record layouts and field identifiers of the global record, forces and corps.
//
// Words named lpXX are shown under that caption; their meaning is not known.

#include <cstdint>

#include "database/TableId.h"

namespace tavrin {

// A date in a record: year, month and day words, then a word of its own.
struct DateLayout {
    static constexpr uint16_t kYear = 0;
    static constexpr uint16_t kMonth = 4;
    static constexpr uint16_t kDay = 8;
    static constexpr uint16_t kBytes = 12;
    static constexpr uint16_t kWord = 12;
    static constexpr uint16_t kWithWordBytes = 16;
};

// Byte offsets in the global record.
struct GlobalInfoLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 23;
    static constexpr uint16_t kDescription = 27;
    static constexpr uint16_t kDescriptionBytes = 425;
    static constexpr uint16_t kLp1C4 = 452;  // flag vector, a flag per force
    static constexpr uint16_t kSecondForceFlags = 472;
    static constexpr uint16_t kRegionFlags = 492;
    static constexpr uint16_t kStartDate = 512;
    static constexpr uint16_t kCurrentDate = 528;
    static constexpr uint16_t kLp204 = 544;  // a corps
    static constexpr uint16_t kEncirclementTarget = 548;
    static constexpr uint16_t kLp20C = 552;  // a base
    static constexpr uint16_t kLp210 = 556;
    static constexpr uint16_t kLp214 = 560;
    static constexpr uint16_t kScenarioNumber = 564;
    static constexpr uint16_t kLp21C = 568;
    static constexpr uint16_t kLp220 = 572;
    static constexpr uint16_t kLp224 = 576;
    static constexpr uint16_t kEncirclementPeriod = 580;
    static constexpr uint16_t kLp22C = 584;
    // Ten words only the expansion keeps; the second is a force.
    static constexpr uint16_t kExpansionWords = 588;
    static constexpr uint16_t kExpansionWordCount = 10;
    static constexpr uint16_t ExpansionWord(uint16_t n) { return kExpansionWords + 4 * n; }
    static constexpr uint16_t kLp25C = 628;
    static constexpr uint16_t kLp26C = 644;  // list of forces
    static constexpr uint16_t kLp278 = 656;
    static constexpr uint16_t kLp288 = 672;  // a general
    static constexpr uint16_t kLp28C = 676;
    static constexpr uint16_t kLp29C = 692;  // list of bases
    static constexpr uint16_t kLp2A8 = 704;
    static constexpr uint16_t kLp2B8 = 720;  // list of bases
    static constexpr uint16_t kCorpsList = 732;
    static constexpr uint16_t kLateWords = 744;  // four words
    static constexpr uint16_t kLateWordCount = 4;
    static constexpr uint16_t kSecondCorps = 760;
    static constexpr uint16_t kLateBytes = 764;
    static constexpr uint16_t kLateByteCount = 112;
    static constexpr uint16_t kLastWord = 876;
    static constexpr uint16_t kLastDate = 880;
    static constexpr uint16_t kLastList = 896;
    static constexpr uint16_t kSpareList = 908;
    static constexpr uint16_t kSize = 920;
};

// Side block 39, three words: the stream carries the second and the third inside the global record.
struct Block39Layout {
    static constexpr uint16_t kFirstWord = 0;
    static constexpr uint16_t kSecondWord = 4;
    static constexpr uint16_t kThirdWord = 8;
};

// Byte offsets in the scenario header: the copies of the global record's name, description,
// number and start date.
struct ScenarioHeaderLayout {
    static constexpr uint16_t kDescription = 24;
    static constexpr uint16_t kDescriptionBytes = 424;
    static constexpr uint16_t kDescriptionLastByte = 448;
    static constexpr uint16_t kName = 449;
    static constexpr uint16_t kStartYear = 554;  // the year's two low bytes
    static constexpr uint16_t kStartYearBytes = 2;
    static constexpr uint16_t kStartMonth = 559;
    static constexpr uint16_t kScenarioNumber = 560;
};

struct GlobalInfoField {
    enum : uint32_t {
        Version = 0,
        Name = 1,
        Description = 2,
        Lp204 = 3,
        EncirclementTarget = 4,
        Lp20C = 5,
        Lp210 = 6,
        Lp214 = 7,
        ScenarioNumber = 8,
        Lp21C = 9,
        Lp220 = 10,
        Lp224 = 11,
        EncirclementPeriod = 12,
        Lp22C = 13,
        Lp230 = 14,
        FirstLp240 = 15,
        LastLp240 = 20,
        Lp258 = 21,
        Lp288 = 22,
        Lp1C4 = 23,
        Lp1F8 = 24,
        Lp234 = 25,
        Lp26C = 26,
        Lp29C = 27,
        Lp2B8 = 28,
        StartDate = 29,
        CurrentDate = 30,
        Lp25C = 31,
        Lp278 = 32,
        Lp28C = 33,
        Lp2A8 = 34,
    };
};

// Byte offsets in a force record.
struct ForceLayout {
    static constexpr uint16_t kName = 4;
    static constexpr uint16_t kNameBytes = 13;
    static constexpr uint16_t kReading = 17;
    static constexpr uint16_t kReadingBytes = 22;
    static constexpr uint16_t kTechnologies = 40;
    static constexpr uint16_t kCorpsPlaces = 52;  // vector of the force's corps, kCorpsPlaceCount places
    static constexpr uint16_t kCorpsPlaceCount = 8;
    static constexpr uint16_t kCorpsList = 68;
    // The four people lists: youths, two more and princesses.
    static constexpr uint16_t kYouths = 80;
    static constexpr uint16_t kCharList2 = 92;
    static constexpr uint16_t kCharList3 = 104;
    static constexpr uint16_t kPrincesses = 116;
    static constexpr uint16_t kAlliances = 128;  // map of partner force to alliance period
    static constexpr uint16_t kTruces = 140;     // map of partner force to truce period
    static constexpr uint16_t kItems = 152;
    static constexpr uint16_t kOffices = 164;
    static constexpr uint16_t kCourtRanks = 176;
    static constexpr uint16_t kDaimyo = 188;  // 0xFFFF: force not in use
    static constexpr uint16_t kGrade = 192;
    static constexpr uint16_t kCrest = 196;
    static constexpr uint16_t kFlag = 200;
    static constexpr uint16_t kCredit = 204;
    static constexpr uint16_t kFame = 208;
    static constexpr uint16_t kLpD4 = 212;
    static constexpr uint16_t kLpD8 = 216;
    static constexpr uint16_t kLpDC = 220;
    static constexpr uint16_t kLpE0 = 224;
    static constexpr uint16_t kLpE4 = 228;
    static constexpr uint16_t kLpD8Force = 232;  // a force, shown as "lpD8" too
    static constexpr uint16_t kRequestingForce = 236;
    static constexpr uint16_t kReinforcementAttackTarget = 240;
    static constexpr uint16_t kReinforcementDefenceTarget = 244;
    static constexpr uint16_t kRequestPeriod = 248;
    static constexpr uint16_t kLpEC = 252;  // a date
    static constexpr uint16_t kLpFC = 268;  // a date
    static constexpr uint16_t kHomeBase = 284;
    static constexpr uint16_t kLp110 = 288;  // a general
    static constexpr uint16_t kLp114 = 292;
    static constexpr uint16_t kSpareList = 296;
    static constexpr uint16_t kBuildings = 308;
    static constexpr uint16_t kCultures = 320;
    static constexpr uint16_t kCulture = 332;
    static constexpr uint16_t kContribution = 336;
    static constexpr uint16_t kLp154 = 340;
    static constexpr uint16_t kLp158 = 344;
    static constexpr uint16_t kLp124 = 348;  // a byte
    // Four lists the game keeps at the end of the record.
    static constexpr uint16_t kEndLists = 352;
    static constexpr uint16_t kEndListCount = 4;
    static constexpr uint16_t EndList(uint16_t n) { return kEndLists + 12 * n; }
    static constexpr uint16_t kSize = 400;
};

struct ForceField {
    enum : uint32_t {
        Index = 0,
        Name = 1,
        Blank = 2,
        Daimyo = 3,
        Grade = 4,
        Crest = 5,
        Flag = 6,
        Credit = 7,
        Fame = 8,
        LpD8Force = 9,
        RequestingForce = 10,
        ReinforcementAttackTarget = 11,
        ReinforcementDefenceTarget = 12,
        RequestPeriod = 13,
        HomeBase = 14,
        Lp110 = 15,
        Lp114 = 16,
        Technologies = 17,
        CorpsPlaces = 18,
        CorpsList = 19,
        Youths = 20,
        CharList2 = 21,
        CharList3 = 22,
        Princesses = 23,
        LpEC = 24,
        LpFC = 25,
        LpD4 = 26,
        Lp124 = 27,
        LpD8 = 28,
        LpDC = 29,
        LpE0 = 30,
        LpE4 = 31,
        Culture = 32,
        Contribution = 33,
        Lp154 = 34,
        Lp158 = 35,
        Buildings = 36,
        Cultures = 37,
        // The alliance and truce periods with force k are the fields FirstAlliance + k and FirstTruce + k.
        FirstAlliance = 100,
        FirstTruce = 200,
    };
};

// Byte offsets in a corps record.
struct CorpsLayout {
    static constexpr uint16_t kCommander = 4;
    static constexpr uint16_t kForce = 8;
    static constexpr uint16_t kLpC = 12;
    static constexpr uint16_t kAttackPolicy = 16;
    static constexpr uint16_t kTransportPolicy = 20;
    static constexpr uint16_t kAttackTarget = 24;
    static constexpr uint16_t kTransportTarget = 28;
    static constexpr uint16_t kPolicies = 32;  // flag vector
    static constexpr uint16_t kSecondFlags = 52;
    static constexpr uint16_t kMoney = 72;
    static constexpr uint16_t kFood = 76;
    // Three dates, each with its word.
    static constexpr uint16_t kLp50 = 80;
    static constexpr uint16_t kLp60 = 96;
    static constexpr uint16_t kLp70 = 112;
    static constexpr uint16_t DateWord(uint16_t n) { return kLp50 + 4 * n; }
    static constexpr uint16_t kBases = 128;
    static constexpr uint16_t kCharList = 140;
    static constexpr uint16_t kSize = 152;
};

// Corps from here on are never created or disbanded by the editor; the game founds its own below them.
inline constexpr uint32_t kEditableCorps = 80;

struct CorpsField {
    enum : uint32_t {
        Index = 0,
        Number = 1,
        Blank = 2,
        Commander = 3,
        Force = 4,
        AttackPolicy = 5,
        TransportPolicy = 6,
        AttackTarget = 7,
        TransportTarget = 8,
        Money = 9,
        Food = 10,
        // The words of the three dates, CorpsLayout::DateWord(0) on, one field each.
        FirstDateWord = 11,
        LastDateWord = 22,
        CharList = 23,
        Policies = 24,
        Lp50 = 25,
        Lp60 = 26,
        Lp70 = 27,
    };
};

static_assert(GlobalInfoLayout::kSize == kTables[kGlobalInfo].imageRecordSize);
static_assert(GlobalInfoLayout::kDescription + GlobalInfoLayout::kDescriptionBytes == GlobalInfoLayout::kLp1C4);
static_assert(GlobalInfoLayout::ExpansionWord(GlobalInfoLayout::kExpansionWordCount) == GlobalInfoLayout::kLp25C);
static_assert(GlobalInfoLayout::kLateBytes + GlobalInfoLayout::kLateByteCount == GlobalInfoLayout::kLastWord);
static_assert(GlobalInfoLayout::kSpareList < GlobalInfoLayout::kSize);
static_assert(ScenarioHeaderLayout::kDescription + ScenarioHeaderLayout::kDescriptionBytes ==
              ScenarioHeaderLayout::kDescriptionLastByte);
static_assert(ScenarioHeaderLayout::kDescriptionBytes + 1 == GlobalInfoLayout::kDescriptionBytes);
static_assert(ForceLayout::kSize == kTables[kForce].imageRecordSize);
static_assert(ForceLayout::kName + ForceLayout::kNameBytes == ForceLayout::kReading);
static_assert(ForceLayout::kReading + ForceLayout::kReadingBytes < ForceLayout::kTechnologies);
static_assert(ForceLayout::EndList(ForceLayout::kEndListCount) == ForceLayout::kSize);
static_assert(ForceField::FirstTruce - ForceField::FirstAlliance >= kTables[kForce].expansionCount);
static_assert(CorpsLayout::kSize == kTables[kCorps].imageRecordSize);
static_assert(CorpsLayout::kLp70 + DateLayout::kWithWordBytes == CorpsLayout::kBases);
static_assert(CorpsLayout::DateWord(CorpsField::LastDateWord - CorpsField::FirstDateWord) + 4 == CorpsLayout::kBases);
static_assert(kEditableCorps < kTables[kCorps].expansionCount);

}  // namespace tavrin
