// Forces, their corps and bases, the relations between forces, and who owns each building.
#include <algorithm>

#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

using B = BaseLayout;
using Bu = BuildingLayout;
using C = CorpsLayout;
using F = ForceLayout;

constexpr uint32_t kFewestForces = 10;
constexpr uint32_t kMostForces = 20;
constexpr uint32_t kFewestCorps = 30;
constexpr uint32_t kMostCorps = 60;
constexpr uint32_t kCorpsPerForceAtLeast = 2;
constexpr uint32_t kCorpsPerForceAtMost = ForceLayout::kCorpsPlaceCount;

// Provinces in a snake over the grid of cells, so a run of them is one piece of land.
std::vector<uint32_t> SnakeOrder(uint32_t provinces) {
    std::vector<uint32_t> order;
    for (uint32_t s = 0; s < provinces; ++s) {
        const uint32_t row = s / kProvinceColumns;
        // Odd rows run backwards: with 4 columns, say, the order is 0 1 2 3 7 6 5 4 8, so each
        // step leads to a neighbouring cell. The provinces must fill whole rows, as a part-filled
        // odd row would start past the last province.
        const uint32_t column = row % 2 == 0 ? s % kProvinceColumns : kProvinceColumns - 1 - s % kProvinceColumns;
        order.push_back(row * kProvinceColumns + column);
    }
    return order;
}

// How many corps each force gets: at least two, at most eight, 30 to 60 in all.
std::vector<uint32_t> CorpsCounts(SampleRandom& rng, uint32_t forces) {
    std::vector<uint32_t> counts(forces, kCorpsPerForceAtLeast);
    // The bounds follow the number of forces: with 20 of them a draw of 30 is raised to 40, two
    // for each. A total above forces * kCorpsPerForceAtMost would keep the loop below from ending,
    // since full forces are only drawn again.
    const uint32_t total = std::clamp(rng.Between(kFewestCorps, kMostCorps), forces * kCorpsPerForceAtLeast,
                                      forces * kCorpsPerForceAtMost);
    for (uint32_t sum = forces * kCorpsPerForceAtLeast; sum < total;) {
        uint32_t& c = counts[rng.Below(forces)];
        if (c < kCorpsPerForceAtMost) {
            ++c;
            ++sum;
        }
    }
    return counts;
}

// Provinces per force: enough for a base per corps, the rest by the forces' corps counts.
std::vector<uint32_t> ProvinceCounts(SampleRandom& rng, const std::vector<uint32_t>& corps, uint32_t provinces) {
    std::vector<uint32_t> counts;
    uint32_t given = 0;
    uint32_t weight = 0;
    for (const uint32_t c : corps) {
        // Rounds up: with 3 bases to a province, say, 4 corps need (4 + 2) / 3 = 2 provinces.
        // BuildPolitics relies on this to give each corps a base.
        counts.push_back((c + kBasesPerProvince - 1) / kBasesPerProvince);
        given += counts.back();
        weight += c;
    }
    // The counts end up adding to provinces, which the walk over the snake in BuildPolitics needs;
    // the minimum given above must not exceed it.
    for (; given < provinces; ++given) {
        // The odds follow the corps counts: for 2, 5 and 3 a draw of 6 out of 10 passes the first
        // force (6 - 2 = 4) and stops at the second (4 < 5). The pick is below the sum of the
        // counts, so k stays in range.
        uint32_t pick = rng.Below(weight);
        size_t k = 0;
        while (pick >= corps[k]) pick -= corps[k++];
        ++counts[k];
    }
    return counts;
}

// Writes one force's record from the names and corps that BuildPolitics has laid out. The daimyo
// is left for SetHeads, which runs once the generals are placed.
void BuildForceRecord(SampleWorld& w, SampleRandom& rng, uint32_t f, uint32_t homeBase) {
    SetText(w, kForce, f, ForceField::Name, w.clanNames[f] + u"家");
    uint8_t* r = w.Record(kForce, f);
    Put(r, F::kGrade, rng.Below(3));
    Put(r, F::kCrest, rng.Below(400));
    Put(r, F::kFlag, rng.Below(40));
    Put(r, F::kCredit, rng.Below(100));
    Put(r, F::kFame, rng.Between(100, 9999));
    Put(r, F::kLpD4, rng.Below(100));
    if (w.expansion) {
        for (const uint16_t at : {F::kLpD8, F::kLpDC, F::kLpE0, F::kLpE4}) Put(r, at, rng.Below(100));
        Put(r, F::kCulture, rng.Below(w.Count(kCulture)));
        Put(r, F::kContribution, rng.Below(1000));
        Put(r, F::kLp154, rng.Below(100));
        Put(r, F::kLp158, rng.Below(100));
    }
    PutDate(r, F::kLpEC, w.start);
    PutDate(r, F::kLpFC, w.start);
    Put(r, F::kHomeBase, homeBase);
    r[F::kLp124] = static_cast<uint8_t>(rng.Below(2));

    std::vector<uint32_t> technologies(w.Count(kTechnology));
    for (uint32_t t = 0; t < technologies.size(); ++t) technologies[t] = t;
    IndexList& known = ListAt(w, r, F::kTechnologies);
    for (const uint32_t t : PickSome(rng, technologies, 6)) known.PushBack(t);

    IndexList& corpsList = ListAt(w, r, F::kCorpsList);
    // Holds the same corps as the list, padded with kNone16 to a fixed number of places: 3 corps
    // and 8 places leave 5 kNone16 entries.
    IndexVector& corpsVector = VectorAt(w, r, F::kCorpsPlaces);
    for (const uint32_t c : w.forceCorps[f]) {
        corpsList.PushBack(c);
        corpsVector.PushBack(c);
    }
    while (corpsVector.Values().size() < kCorpsPerForceAtMost) corpsVector.PushBack(kNone16);
}

void BuildCorpsRecord(SampleWorld& w, SampleRandom& rng, uint32_t c) {
    uint8_t* r = w.Record(kCorps, c);
    Put(r, C::kForce, w.corpsForce[c]);
    IndexList& bases = ListAt(w, r, C::kBases);
    for (const uint32_t b : w.corpsBases[c]) bases.PushBack(b);
    Put(r, C::kAttackPolicy, rng.Below(3));
    Put(r, C::kTransportPolicy, rng.Below(3));
    Put(r, C::kMoney, rng.Between(1000, 20000));
    Put(r, C::kFood, rng.Between(1000, 30000));
    for (const uint16_t at : {C::kLp50, C::kLp60, C::kLp70}) PutDate(r, at, w.start);
    FillFlags(FlagsAt(w, r, C::kPolicies), rng, 8, 30);
    FillFlags(FlagsAt(w, r, C::kSecondFlags), rng, 4, 30);
}

void BuildBaseRecord(SampleWorld& w, SampleRandom& rng, uint32_t b, uint32_t corps) {
    uint8_t* r = w.Record(kBase, b);
    Put(r, B::kCorps, corps);
    // No lord yet: SetHeads picks one once generals are listed at the base.
    Put(r, B::kLord, kNone16);
    PutKindedValue(rng, r, B::kFirstRef, B::kFirstRefKind);
    PutKindedValue(rng, r, B::kSecondRef, B::kSecondRefKind);
    for (const uint16_t list : {B::kFirstValues, B::kSecondValues}) {
        IndexList& values = ListAt(w, r, list);
        for (uint32_t n = rng.Below(3); n > 0; --n) values.PushBack(static_cast<uint32_t>(rng.Next()));
    }
    Put(r, B::kTroops, rng.Between(500, 8000));
    Put(r, B::kWounded, rng.Below(500));
    Put(r, B::kHorses, rng.Below(2000));
    Put(r, B::kGuns, rng.Below(1000));
    Put(r, B::kRams, rng.Below(20));
    Put(r, B::kSiegeTowers, rng.Below(20));
    Put(r, B::kCannons, rng.Below(10));
    Put(r, B::kMorale, rng.Between(50, 100));
    for (const uint16_t at : {B::kWord4C, B::kWord50, B::kWord54, B::kWord58}) Put(r, at, rng.Below(100));
    Put(r, B::kWord5C, rng.Below(1000));
    for (const uint16_t at : {B::kWord60, B::kWord64, B::kWord68}) Put(r, at, rng.Below(50));
    IndexList& tactics = ListAt(w, r, B::kTactics);
    for (const uint32_t t : PickSome(rng, w.tactics, 2)) tactics.PushBack(t);
    Put(r, B::kKeep, rng.Below(5));
    Put(r, B::kGate, rng.Below(3));
    Put(r, B::kWall, rng.Below(2));
    Put(r, B::kWord124, rng.Below(100));
    Put(r, B::kWord128, rng.Below(1000));
    for (const uint16_t at : {B::kWord12C, B::kWord130, B::kWord134}) Put(r, at, rng.Below(100));
    for (uint16_t n = 0; n < B::kPostCount; ++n) Put(r, B::Post(n), rng.Below(1000));
    Put(r, B::kWord144, rng.Below(1000));
    r[B::kWord148] = static_cast<uint8_t>(rng.Below(6));
    r[B::kSecondBailey] = static_cast<uint8_t>(rng.Below(2));
    w.MarkInUse(kBase, b);
}

// Visits each pair of forces once and stores the same period in both records, each under the
// other's index, so a relation is always mutual.
void BuildRelations(SampleWorld& w, SampleRandom& rng) {
    for (size_t i = 0; i < w.forces.size(); ++i) {
        for (size_t j = i + 1; j < w.forces.size(); ++j) {
            const uint32_t roll = rng.Below(100);
            // One roll decides: 0 to 14 is an alliance, 15 to 24 a truce, 25 and up nothing.
            if (roll >= 25) continue;
            const bool alliance = roll < 15;
            const uint16_t map = alliance ? F::kAlliances : F::kTruces;
            const uint32_t period = alliance ? rng.Between(6, 36) : rng.Between(1, 12);
            const uint32_t a = w.forces[i];
            const uint32_t b = w.forces[j];
            MapAt(w, w.Record(kForce, a), map).Store(static_cast<uint16_t>(b), period);
            MapAt(w, w.Record(kForce, b), map).Store(static_cast<uint16_t>(a), period);
        }
    }
}

// A town building belongs to the force holding its province, found from tile to district to
// province to force, so provinceForce must be filled first and the district must belong to a
// province. A base without a building is passed over.
void SetBuildingOwners(SampleWorld& w) {
    for (uint32_t b = 0; b < w.baseBuildings.size(); ++b) {
        if (w.baseBuildings[b] == kNone16) continue;
        uint8_t* building = w.Record(kBuilding, w.baseBuildings[b]);
        Put(building, Bu::kOwnerKind, BuildingOwner::Base);
        Put(building, Bu::kOwner, b);
    }
    for (const uint32_t t : w.townBuildings) {
        uint8_t* building = w.Record(kBuilding, t);
        const uint32_t tile = Get(building, Bu::kTile);
        const uint32_t district = Get(w.Record(kMapTile, tile), MapTileLayout::kDistrict);
        Put(building, Bu::kOwnerKind, BuildingOwner::Force);
        Put(building, Bu::kOwner, w.provinceForce[w.districtProvince[district]]);
    }
}

}  // namespace

// Lays out the whole division first, in the vectors of w: forces, provinces, corps and bases. Only
// then are the records written, since they need the final owners. The vectors are sized for whole
// tables and indexed by record, with kNone16 or an empty entry for what is not in play.
void BuildPolitics(SampleWorld& w) {
    SampleRandom rng = w.Random(401);
    const uint32_t provinces = w.Count(kProvince);
    w.forces = PickIndices(rng, w.Count(kForce), rng.Between(kFewestForces, kMostForces));
    w.clanNames.assign(w.Count(kForce), {});
    w.forceCorps.assign(w.Count(kForce), {});
    w.corpsBases.assign(w.Count(kCorps), {});
    w.corpsForce.assign(w.Count(kCorps), kNone16);
    w.provinceForce.assign(provinces, kNone16);

    const std::vector<uint32_t> corpsCounts = CorpsCounts(rng, static_cast<uint32_t>(w.forces.size()));
    uint32_t totalCorps = 0;
    for (const uint32_t c : corpsCounts) totalCorps += c;
    const std::vector<uint32_t> corpsIndices = PickIndices(rng, kEditableCorps, totalCorps);
    const std::vector<uint32_t> provinceCounts = ProvinceCounts(rng, corpsCounts, provinces);
    const std::vector<uint32_t> snake = SnakeOrder(provinces);

    UniqueNames clans;
    size_t nextCorps = 0;
    size_t nextProvince = 0;
    for (size_t k = 0; k < w.forces.size(); ++k) {
        const uint32_t f = w.forces[k];
        w.clanNames[f] = clans.Next([&] { return FamilyName(rng); });
        std::vector<uint32_t> bases;
        for (uint32_t n = 0; n < provinceCounts[k]; ++n) {
            // nextProvince runs on from force to force, so each gets an unbroken stretch of the
            // snake and no province goes to two.
            const uint32_t p = snake[nextProvince++];
            w.provinceForce[p] = f;
            for (uint32_t i = 0; i < kBasesPerProvince; ++i) bases.push_back(p * kBasesPerProvince + i);
        }
        const uint32_t corpsCount = corpsCounts[k];
        for (uint32_t j = 0; j < corpsCount; ++j) {
            const uint32_t c = corpsIndices[nextCorps++];
            w.forceCorps[f].push_back(c);
            w.corpsForce[c] = f;
            // Splits the bases in order into nearly equal runs without gaps or overlap: 9 bases
            // for 4 corps are cut at 0, 2, 4, 6 and 9. There are at least as many bases as corps,
            // so no run is empty; the home base below and PlanForces take the first of a run.
            const size_t from = j * bases.size() / corpsCount;
            const size_t to = (j + 1) * bases.size() / corpsCount;
            w.corpsBases[c].assign(bases.begin() + from, bases.begin() + to);
        }
    }

    for (uint32_t c = 0; c < w.Count(kCorps); ++c) {
        if (w.corpsForce[c] != kNone16) {
            BuildCorpsRecord(w, rng, c);
            w.MarkInUse(kCorps, c);
        } else {
            // Corps not in play still get their flags filled, with the same 8 and 4 as in
            // BuildCorpsRecord but a last argument of 0, and are not marked in use.
            FillFlags(FlagsAt(w, w.Record(kCorps, c), C::kPolicies), rng, 8, 0);
            FillFlags(FlagsAt(w, w.Record(kCorps, c), C::kSecondFlags), rng, 4, 0);
        }
        for (const uint32_t b : w.corpsBases[c]) BuildBaseRecord(w, rng, b, c);
    }
    for (const uint32_t f : w.forces) {
        // The home base is the first base of the first corps, the one where PlanForces later puts
        // the daimyo.
        BuildForceRecord(w, rng, f, w.corpsBases[w.forceCorps[f].front()].front());
        w.MarkInUse(kForce, f);
    }
    BuildRelations(w, rng);
    SetBuildingOwners(w);
}

}  // namespace tavrin::samplegen
