/*
 * Checks that the records of a loaded scenario agree with one another, and finds the first place
 * where two loaded scenarios differ. CheckScenario() builds a Checker, which counts map tiles
 * first and then walks the tables, following index words and lists from record to record in both
 * directions. Problems are gathered as text lines instead of stopping the run, so one broken link
 * can be reported from both ends. The later passes compare the header and the text pool with the
 * fields they repeat. FirstDifference() compares image bytes, then containers, then text, and
 * returns at the first mismatch.
 */
#include "SampleChecks.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <sstream>
#include <string_view>
#include <variant>

#include "database/ContainerLayouts.h"
#include "database/GameDataMgr.h"
#include "database/GameText.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "database/layouts/PeopleLayout.h"

using namespace tavrin;

namespace samplecheck {

namespace {

using Ba = BaseLayout;
using Bu = BuildingLayout;
using Co = CorpsLayout;
using CR = CourtRankLayout;
using CT = CastleTypeLayout;
using Cu = CultureLayout;
using Di = DistrictLayout;
using Fa = FacilityLayout;
using Fo = ForceLayout;
using Ge = GeneralLayout;
using GI = GlobalInfoLayout;
using It = ItemLayout;
using O = OfficeLayout;
using OFo = OtherForceLayout;
using Pr = ProvinceLayout;
using Re = RenameLayout;
using Te = TechnologyLayout;
using Ti = MapTileLayout;
using TT = TroopTypeLayout;

constexpr uint32_t kTiles = kMapWidth * kMapHeight;
// As a string_view this has 23 characters and no terminator, so Header() compares exactly those 23
// bytes.
constexpr std::string_view kMagic = "TAVRINSCENARIOVERSION00";

// A word that names no record may hold all ones in 16 or in 32 bits. Both forms count as none.
bool IsNone(uint32_t v) { return v == 0xFFFFu || v == 0xFFFFFFFFu; }

// A game text field of a record and the pool segment it is shown from.
struct TextField {
    uint32_t table;
    uint16_t offset;
    uint16_t width;
    TextSegment segment;
    bool named;  // a record in use must have a non-empty text here
};

using TS = TextSegment;
// Offsets and widths are in bytes of the record. Neighbouring fields touch: a general's family
// name takes bytes 4 to 14 and the given name starts at 15. Texts() walks this table, so a field
// that is missing here is not compared with the pool there.
constexpr TextField kTextFields[] = {
    {kGlobalInfo, 4, 23, TS::ScenarioName, true},         {kGlobalInfo, 27, 425, TS::ScenarioDescription, true},
    {kForce, 4, 13, TS::ForceName, true},                 {kDistrict, 4, 11, TS::DistrictName, true},
    {kGeneral, 4, 11, TS::GeneralFamilyName, true},       {kGeneral, 15, 11, TS::GeneralGivenName, true},
    {kGeneral, 64, 153, TS::GeneralBiography, true},      {kRename, 4, 11, TS::RenameFamilyName, true},
    {kRename, 15, 11, TS::RenameGivenName, true},         {kItem, 4, 15, TS::ItemName, true},
    {kItem, 52, 153, TS::ItemDescription, false},         {kRegion, 4, 7, TS::RegionName, true},
    {kCastleType, 4, 11, TS::CastleTypeName, true},       {kCastleType, 36, 49, TS::CastleTypeDescription, true},
    {kOffice, 4, 13, TS::OfficeName, true},               {kProvince, 70, 11, TS::ProvinceName, true},
    {kCourtRank, 4, 15, TS::CourtRankName, true},         {kFacility, 4, 15, TS::FacilityName, true},
    {kFacility, 46, 39, TS::FacilityDescription, true},   {kTroopType, 4, 11, TS::TroopTypeName, true},
    {kTroopType, 34, 37, TS::TroopTypeDescription, true}, {kTactic, 4, 11, TS::TacticName, true},
    {kTactic, 36, 43, TS::TacticDescription, true},       {kTechnology, 4, 11, TS::TechnologyName, true},
    {kTechnology, 36, 41, TS::TechnologyDescription, true}, {kOtherForce, 28, 11, TS::OtherForceName, true},
    {kOtherForce, 66, 41, TS::OtherForceDescription, true}, {kCulture, 4, 9, TS::CultureName, true},
    {kCulture, 32, 41, TS::CultureDescription, true},
};

// One pass over one scenario. The tile counts and the problem list belong to the object, so a
// second Run() on the same object would add to the problems of the first.
class Checker {
public:
    // Both members are references, so the manager must outlive the checker.
    explicit Checker(CGameDataMgr& mgr) : mgr_(mgr), db_(mgr.Database()) {}

    // ScanTiles() has to come first because Districts() and Buildings() index the counts it fills.
    // The other passes read the database directly and depend on the order only for the order of
    // the problems. The numbers given to Titles() are byte offsets: the holding force, the holding
    // general, the general's word for the title, and the level.
    std::vector<std::string> Run() {
        ScanTiles();
        Forces();
        Corps();
        Bases();
        Districts();
        Buildings();
        Tiles();
        Generals();
        Items();
        Titles(kOffice, 40, 44, 320, 48);
        Titles(kCourtRank, 48, 52, 316, 56);
        Renames();
        Catalogue();
        Header();
        Texts();
        return problems_;
    }

private:
    template <class... Parts>
    void Fail(const Parts&... parts) {
        // The parts are streamed one after another into a single line, so numbers and strings can
        // be mixed in one call.
        std::ostringstream line;
        (line << ... << parts);
        problems_.push_back(line.str());
    }

    uint32_t Count(uint32_t table) const { return mgr_.RecordCount(table); }
    const uint8_t* Rec(uint32_t table, uint32_t i) const { return mgr_.GetRecord(table, i); }
    // The offset counts bytes from the start of the record. There is no range check on the record
    // index here, so callers compare an index with Count() where it may be out of range.
    uint32_t Word(uint32_t table, uint32_t i, uint16_t offset) const { return LoadU32(Rec(table, i) + offset); }
    bool InUse(uint32_t table, uint32_t i) const { return mgr_.IsRecordValid(table, i); }
    bool NoneOrInUse(uint32_t table, uint32_t v) const { return IsNone(v) || InUse(table, v); }
    // This is weaker than NoneOrInUse(): an index in range passes even when its record is not in
    // use.
    bool NoneOrBelow(uint32_t table, uint32_t v) const { return IsNone(v) || v < Count(table); }

    std::vector<uint32_t> List(uint32_t table, uint32_t i, uint16_t offset) const {
        // A slot without a list reads as an empty list, so the checks can't tell the two apart.
        const IndexList* list = db_.ListAt(Rec(table, i) + offset);
        return list != nullptr ? list->Values() : std::vector<uint32_t>{};
    }
    std::vector<uint32_t> Vector(uint32_t table, uint32_t i, uint16_t offset) const {
        // As with List(), a missing vector reads as an empty one.
        const IndexVector* vector = db_.SlotAs<IndexVector>(Rec(table, i) + offset);
        return vector != nullptr ? vector->Values() : std::vector<uint32_t>{};
    }

    // The records of `member` whose word at `offset` names `owner` must be the owner's list.
    void ListMatches(const char* what, uint32_t ownerTable, uint32_t owner, uint16_t listOffset, uint32_t memberTable,
                     uint16_t offset) {
        const std::vector<uint32_t> listed = List(ownerTable, owner, listOffset);
        const std::set<uint32_t> set(listed.begin(), listed.end());
        // The set drops repeats, so a list of 4, 4, 7 gives 2 against 3 and is reported.
        if (set.size() != listed.size()) Fail(what, " of ", owner, ": a record is listed twice");
        std::set<uint32_t> expected;
        for (uint32_t m = 0; m < Count(memberTable); ++m) {
            // A member that is not in use is not expected, even if its word still names the owner.
            // If the list holds it, the sets differ.
            if (InUse(memberTable, m) && Word(memberTable, m, offset) == owner) expected.insert(m);
        }
        // The message gives counts, but the sets are compared by content. A list of 1 and 2
        // against words in 1 and 3 fails with the counts 2 and 2.
        if (set != expected) Fail(what, " of ", owner, ": the list holds ", set.size(), " records, ", expected.size(), " name it");
    }

    // Counts how many tiles name each building and each district, for the later passes to compare
    // with footprints and use.
    void ScanTiles() {
        buildingTiles_.assign(Count(kBuilding), 0);
        districtTiles_.assign(Count(kDistrict), 0);
        for (uint32_t t = 0; t < kTiles; ++t) {
            const uint32_t building = Word(kMapTile, t, Ti::kBuilding);
            const uint32_t district = Word(kMapTile, t, Ti::kDistrict);
            // The none values and other indexes beyond the table are skipped here to keep the
            // access in bounds. Tiles() looks at them again.
            if (building < buildingTiles_.size()) ++buildingTiles_[building];
            if (district < districtTiles_.size()) ++districtTiles_[district];
        }
    }

    // The footprint of a building of size n centred on a tile, or nothing when it leaves the map.
    static std::vector<uint32_t> Footprint(uint32_t position, uint32_t n) {
        // Tiles are numbered row by row, so the remainder is the column and the quotient is the
        // row.
        const uint32_t cx = position % kMapWidth;
        const uint32_t cy = position / kMapWidth;
        // The centre of an even size lies up and left of the middle: sizes 1 and 2 give h = 0,
        // size 3 gives h = 1. A size 2 building therefore covers its position and the tiles to the
        // right and below.
        const uint32_t h = (n - 1) / 2;
        // The tests for cx < h and cy < h come first because the subtraction is unsigned and would
        // wrap. With size 3 at column 0, 0 < 1 already gives an empty result. A size of 0 makes h
        // huge and also ends here.
        if (cx < h || cy < h || cx - h + n > kMapWidth || cy - h + n > kMapHeight) return {};
        std::vector<uint32_t> tiles;
        for (uint32_t y = cy - h; y < cy - h + n; ++y) {
            for (uint32_t x = cx - h; x < cx - h + n; ++x) tiles.push_back(y * kMapWidth + x);
        }
        return tiles;
    }

    // Checks each force against its corps, its home base, its possessions and its relations with
    // other forces.
    void Forces() {
        for (uint32_t f = 0; f < Count(kForce); ++f) {
            const std::vector<uint32_t> corps = List(kForce, f, Fo::kCorpsList);
            // The corps of a force are stored twice, in a list and in this vector of places, where
            // 0xFFFF marks a free place.
            std::vector<uint32_t> places = Vector(kForce, f, 52);
            if (!InUse(kForce, f)) {
                if (!corps.empty() || !List(kForce, f, Fo::kItems).empty() || !List(kForce, f, Fo::kOffices).empty() ||
                    !List(kForce, f, Fo::kCourtRanks).empty() ||
                    !db_.SlotAs<IndexMap>(Rec(kForce, f) + Fo::kAlliances)->Entries().empty()) {
                    Fail("Force ", f, ": not in use but has corps, items, titles or relations");
                }
                // The checks below hold for forces in use; an unused one only has to be empty.
                continue;
            }
            const uint32_t daimyo = Word(kForce, f, Fo::kDaimyo);
            if (daimyo >= Count(kGeneral)) {
                Fail("Force ", f, ": daimyo ", daimyo, " is no general");
            } else {
                // A general doesn't name a force here. The way goes from the general to the corps
                // and from the corps to its force.
                const uint32_t c = Word(kGeneral, daimyo, Ge::kCorps);
                if (!InUse(kCorps, c) || Word(kCorps, c, Co::kForce) != f) {
                    Fail("Force ", f, ": daimyo serves no corps of the force");
                }
            }
            ListMatches("corps list of force", kForce, f, Fo::kCorpsList, kCorps, Co::kForce);
            // Corps must fill the places from the front: 3, 8, 0xFFFF passes and 3, 0xFFFF, 8
            // fails. With no free place `free` is the end, so the search behind it finds nothing
            // and the whole vector counts as placed.
            const auto free = std::find(places.begin(), places.end(), 0xFFFFu);
            if (std::any_of(free, places.end(), [](uint32_t v) { return v != 0xFFFFu; })) {
                Fail("Force ", f, ": corps vector has a corps after a free place");
            }
            // The two copies may be in different order, so both are sorted before comparing.
            // Vectors are used instead of sets so that a repeated corps still counts.
            std::vector<uint32_t> placed(places.begin(), free);
            std::vector<uint32_t> listed = corps;
            std::sort(placed.begin(), placed.end());
            std::sort(listed.begin(), listed.end());
            if (placed != listed) Fail("Force ", f, ": corps vector and corps list differ");
            const uint32_t home = Word(kForce, f, Fo::kHomeBase);
            // The range test guards the read of the base record. A force may have no home base,
            // but one it names must belong to a corps of that force.
            if (!IsNone(home) && (home >= Count(kBase) || Word(kCorps, Word(kBase, home, Ba::kCorps), Co::kForce) != f)) {
                Fail("Force ", f, ": home base ", home, " is not the force's");
            }
            ListMatches("item list of force", kForce, f, Fo::kItems, kItem, It::kForce);
            ListMatches("office list of force", kForce, f, Fo::kOffices, kOffice, O::kForce);
            ListMatches("court rank list of force", kForce, f, Fo::kCourtRanks, kCourtRank, CR::kForce);
            // A relation is stored with both partners under the same offset and with the same
            // value. If force 2 holds 30 for force 5, force 5 must hold 30 for force 2.
            for (const uint16_t mapOffset : {128, 140}) {
                for (const auto& [other, value] : db_.SlotAs<IndexMap>(Rec(kForce, f) + mapOffset)->Entries()) {
                    // An entry that names the force itself or an unused force gets no map, so its
                    // mirrored value is empty and the comparison below reports it.
                    const IndexMap* back = InUse(kForce, other) && other != f
                                               ? db_.SlotAs<IndexMap>(Rec(kForce, other) + mapOffset)
                                               : nullptr;
                    const std::optional<uint32_t> mirrored = back != nullptr ? back->Find(static_cast<uint16_t>(f))
                                                                             : std::nullopt;
                    if (mirrored != value) Fail("Force ", f, ": relation at ", mapOffset, " with ", other, " is one-sided");
                }
            }
            // These lists are checked for range only; the state of the generals in them plays no
            // part.
            for (const uint16_t people : {80, 92, 104, 116}) {
                for (const uint32_t g : List(kForce, f, people)) {
                    if (g >= Count(kGeneral)) Fail("Force ", f, ": people list ", people, " names no general");
                }
            }
        }
    }

    // Checks each corps against its force, its commander, and the bases and generals that name it.
    void Corps() {
        for (uint32_t c = 0; c < Count(kCorps); ++c) {
            if (!InUse(kCorps, c)) {
                // An unused corps may not keep a commander, a base or a general, or those records
                // would hang on a corps that doesn't exist.
                if (!IsNone(Word(kCorps, c, Co::kCommander)) || !List(kCorps, c, Co::kBases).empty() ||
                    !List(kCorps, c, Co::kCharList).empty()) {
                    Fail("Corps ", c, ": not in use but has a commander, bases or generals");
                }
                continue;
            }
            if (!InUse(kForce, Word(kCorps, c, Co::kForce))) Fail("Corps ", c, ": its force is not in use");
            const uint32_t commander = Word(kCorps, c, Co::kCommander);
            // The commander is required: a none value is beyond the general table and fails the
            // first test, which also keeps the record read in bounds.
            if (commander >= Count(kGeneral) || Word(kGeneral, commander, Ge::kCorps) != c) {
                Fail("Corps ", c, ": commander ", commander, " is not of the corps");
            }
            // The match with the bases below would accept an empty list when no base names the
            // corps, so having at least one is tested separately.
            if (List(kCorps, c, Co::kBases).empty()) Fail("Corps ", c, ": holds no base");
            ListMatches("base list of corps", kCorps, c, Co::kBases, kBase, Ba::kCorps);
            ListMatches("general list of corps", kCorps, c, Co::kCharList, kGeneral, Ge::kCorps);
        }
    }

    // Both words are needed, because the location word has a meaning as a base only in this mode.
    // Generals() expects 0 there in the others.
    bool StaysAt(uint32_t g, uint32_t base) const {
        return Word(kGeneral, g, Ge::kLocationMode) == LocationMode::StayingAtBase &&
               Word(kGeneral, g, Ge::kLocationBase) == base;
    }

    void Bases() {
        // Counts the correct listings of each general over all bases, for the final loop of this
        // method.
        std::vector<uint32_t> listings(Count(kGeneral), 0);
        for (uint32_t b = 0; b < Count(kBase); ++b) {
            // Each pair is the offset of a list in the base record and the state its generals must
            // be in. A general in state 3 belongs in the list at 236 and is reported if found in
            // the one at 212.
            for (const auto [list, state] : {std::array<uint32_t, 2>{212, 7}, {236, 3}, {248, 2}}) {
                for (const uint32_t g : List(kBase, b, static_cast<uint16_t>(list))) {
                    if (g >= Count(kGeneral) || !StaysAt(g, b) || Word(kGeneral, g, Ge::kAppearance) != state) {
                        Fail("Base ", b, ": general ", g, " in list ", list, " does not stay there as state ", state);
                    } else {
                        // A wrong listing is not counted. A general who stays at the base but is
                        // in the list of another state gets two messages: this one, and at the end
                        // that he is in 0 lists.
                        ++listings[g];
                    }
                }
            }
            for (const uint32_t t : List(kBase, b, Ba::kTactics)) {
                if (!InUse(kTactic, t)) Fail("Base ", b, ": tactic ", t, " is not in use");
            }
            // The lists above are checked for unused bases too; what follows needs a base in use.
            if (!InUse(kBase, b)) continue;
            const uint32_t name = Word(kBase, b, Ba::kName);
            // The base holds an index into the name table. The name itself is read from the text
            // pool, where a first unit of 0 means an empty text.
            if (name >= Count(kBaseName) || mgr_.Pool().Slot(TS::BaseName, name)[0] == 0) Fail("Base ", b, ": no name");
            const uint32_t corps = Word(kBase, b, Ba::kCorps);
            if (!InUse(kCorps, corps)) Fail("Base ", b, ": corps ", corps, " is not in use");
            const uint32_t lord = Word(kBase, b, Ba::kLord);
            // A base may have no lord. One it names must be of the same corps as the base and also
            // be staying there.
            if (!IsNone(lord) && (lord >= Count(kGeneral) || Word(kGeneral, lord, Ge::kCorps) != corps || !StaysAt(lord, b))) {
                Fail("Base ", b, ": castle lord ", lord, " is not of the corps at the base");
            }
            const uint32_t building = Word(kBase, b, Ba::kBuilding);
            const uint32_t district = Word(kBase, b, Ba::kDistrict);
            if (!InUse(kBuilding, building)) {
                Fail("Base ", b, ": building ", building, " is not in use");
                // The checks below read through the building record, so they make no sense without
                // a building in use.
                continue;
            }
            // Base and building must name each other: the owner kind 1 says that the owner word is
            // a base, as in Buildings().
            if (Word(kBuilding, building, Bu::kOwnerKind) != 1 || Word(kBuilding, building, Bu::kOwner) != b) {
                Fail("Base ", b, ": its building is not owned by it");
            }
            // The district is stored with the base and also follows from the tile at the
            // building's position. Both must give the same one.
            if (!InUse(kDistrict, district) || Word(kMapTile, Word(kBuilding, building, Bu::kTile), Ti::kDistrict) != district) {
                Fail("Base ", b, ": district ", district, " is not where its building stands");
            }
            const uint32_t size = Word(kFacility, Word(kBuilding, building, Bu::kFacility), Fa::kSizeX);
            // If the footprint leaves the map there are no tiles to visit here. Buildings()
            // reports that case.
            for (const uint32_t t : Footprint(Word(kBuilding, building, Bu::kTile), size)) {
                if (Word(kMapTile, t, Ti::kBase) != b) Fail("Base ", b, ": tile ", t, " of its castle does not name it");
            }
        }
        for (uint32_t g = 0; g < Count(kGeneral); ++g) {
            // This can run only after all bases have been read, since a general may be listed at
            // any of them. Exactly one listing is right: 0 means lost, 2 means listed twice.
            if (Word(kGeneral, g, Ge::kLocationMode) == LocationMode::StayingAtBase && listings[g] != 1) {
                Fail("General ", g, ": stays at a base but is in ", listings[g], " of its lists");
            }
        }
    }

    // Checks that the building list of each district is what the map says about where the
    // buildings stand.
    void Districts() {
        // Collects the buildings in use by the district of the tile at their position, so that
        // each district can be compared without walking the buildings again.
        std::vector<std::set<uint32_t>> standing(Count(kDistrict));
        for (uint32_t n = 0; n < Count(kBuilding); ++n) {
            // A position beyond the map has no tile to read. Buildings() reports it.
            if (!InUse(kBuilding, n) || Word(kBuilding, n, Bu::kTile) >= kTiles) continue;
            const uint32_t d = Word(kMapTile, Word(kBuilding, n, Bu::kTile), Ti::kDistrict);
            if (d < standing.size()) standing[d].insert(n);
        }
        for (uint32_t d = 0; d < Count(kDistrict); ++d) {
            const std::vector<uint32_t> buildings = List(kDistrict, d, Di::kBuildings);
            if (!InUse(kDistrict, d)) {
                // The tile count is from ScanTiles(), so an unused district must not be named
                // anywhere on the map either.
                if (!buildings.empty() || districtTiles_[d] != 0) Fail("District ", d, ": not in use but has buildings or tiles");
                continue;
            }
            if (Word(kDistrict, d, Di::kProvince) >= Count(kProvince)) Fail("District ", d, ": no province");
            if (districtTiles_[d] == 0) Fail("District ", d, ": no tile");
            const std::set<uint32_t>& expected = standing[d];
            // The sets compare content and the sizes catch repeats: a list of 6, 6 matches the set
            // of 6 but has 2 entries against 1.
            if (std::set<uint32_t>(buildings.begin(), buildings.end()) != expected || buildings.size() != expected.size()) {
                Fail("District ", d, ": building list differs from the buildings standing in it");
            }
        }
    }

    // Checks each building against its facility, the tiles it covers and its owner.
    void Buildings() {
        for (uint32_t n = 0; n < Count(kBuilding); ++n) {
            const uint32_t widened = Word(kBuilding, n, Bu::kLp14);
            const uint8_t low = static_cast<uint8_t>(widened);
            if (widened != ((low & 0x50) != 0 ? 0xFFFFFF00u | low : low)) Fail("Building ", n, ": word 20 is no widened byte");
            if (!InUse(kBuilding, n)) {
                // A tile that still names an unused building would leave a ghost on the map.
                if (buildingTiles_[n] != 0) Fail("Building ", n, ": not in use but on ", buildingTiles_[n], " tiles");
                continue;
            }
            const uint32_t kind = Word(kBuilding, n, Bu::kFacility);
            const uint32_t position = Word(kBuilding, n, Bu::kTile);
            // Both values are used as indexes right below, so the building is given up when either
            // is out of range.
            if (kind >= Count(kFacility) || position >= kTiles) {
                Fail("Building ", n, ": kind ", kind, " or position ", position, " out of range");
                continue;
            }
            const uint32_t size = Word(kFacility, kind, Fa::kSizeX);
            // Footprint() takes one number for both directions, so the two sizes must be equal.
            if (size != Word(kFacility, kind, Fa::kSizeY) || size < 1 || size > 3) {
                Fail("Building ", n, ": facility ", kind, " has no square size of 1 to 3");
                continue;
            }
            const std::vector<uint32_t> footprint = Footprint(position, size);
            // The whole building must lie in the district of its position, even when it covers
            // several tiles.
            const uint32_t district = Word(kMapTile, position, Ti::kDistrict);
            if (footprint.empty()) Fail("Building ", n, ": footprint leaves the map");
            for (const uint32_t t : footprint) {
                if (Word(kMapTile, t, Ti::kBuilding) != n || Word(kMapTile, t, Ti::kDistrict) != district) {
                    Fail("Building ", n, ": tile ", t, " of its footprint names another building or district");
                }
            }
            // The loop above proves that the footprint names the building; the count proves that
            // no tile elsewhere does. A size 2 building covers 4 tiles, so a count of 5 means a
            // stray one. With a footprint off the map the expected count is 0.
            if (buildingTiles_[n] != footprint.size()) Fail("Building ", n, ": on ", buildingTiles_[n], " tiles");
            const uint32_t ownerKind = Word(kBuilding, n, Bu::kOwnerKind);
            const uint32_t owner = Word(kBuilding, n, Bu::kOwner);
            // Kind 1 is a base, which must name this building in return. Kind 2 is a force, which
            // only has to be in use. Kind 0 has no owner to check, and higher kinds are refused.
            if ((ownerKind == 1 && (owner >= Count(kBase) || Word(kBase, owner, Ba::kBuilding) != n)) ||
                (ownerKind == 2 && !InUse(kForce, owner)) || ownerKind > 2) {
                Fail("Building ", n, ": owner ", ownerKind, "/", owner, " does not hold it");
            }
        }
    }

    // Checks what each tile names, then the index over the tile list pool.
    void Tiles() {
        for (uint32_t t = 0; t < kTiles; ++t) {
            const uint32_t base = Word(kMapTile, t, Ti::kBase);
            const uint32_t building = Word(kMapTile, t, Ti::kBuilding);
            const uint32_t district = Word(kMapTile, t, Ti::kDistrict);
            if (!NoneOrInUse(kDistrict, district)) Fail("Tile ", t, ": district ", district, " not in use");
            if (!NoneOrInUse(kBuilding, building)) Fail("Tile ", t, ": building ", building, " not in use");
            // A tile with a base must carry the building of that base. Bases() checks the other
            // direction, that the castle's tiles name the base.
            if (!IsNone(base) && (base >= Count(kBase) || Word(kBase, base, Ba::kBuilding) != building)) {
                Fail("Tile ", t, ": base ", base, " does not stand on it");
            }
            const uint8_t* tile = Rec(kMapTile, t);
            // The end pointer is exclusive, so the bytes 17 to 23 are tested.
            if (std::any_of(tile + 17, tile + 24, [](uint8_t flag) { return flag > 1; })) Fail("Tile ", t, ": a flag byte is not 0 or 1");
        }
        // The index has one word more than there are tiles. It must start at 0, never fall and end
        // at the size of the pool, so that two neighbouring words always bound a piece of the
        // pool. For three tiles and 5 values, 0, 2, 2, 5 is good, and the second tile's piece is
        // empty.
        const uint8_t* index = db_.Member(DbMember::TileListIndex);
        // The pool is only read through this cast.
        const std::vector<uint32_t>& pool = const_cast<GameDatabase&>(db_).TileListPool()->Values();
        if (LoadU32(index) != 0) Fail("Tile list index does not start at 0");
        for (uint32_t t = 0; t < kTiles; ++t) {
            // Reads one word ahead, which for the last tile is the closing word of the index.
            if (LoadU32(index + 4 * (t + 1)) < LoadU32(index + 4 * t)) Fail("Tile list index falls at tile ", t);
        }
        if (LoadU32(index + 4 * kTiles) != pool.size()) Fail("Tile list index does not end at the pool's size");
        if (std::any_of(pool.begin(), pool.end(), [](uint32_t v) { return v > 0xFFFF; })) Fail("Tile list value beyond 16 bits");
    }

    // Checks each general's links to corps, titles, relatives, items and location, and the ranges
    // of the general's own values.
    void Generals() {
        for (uint32_t g = 0; g < Count(kGeneral); ++g) {
            // Nine words, from 300 to 332, must fit in 16 bits. For the titles, parents and forces
            // among them this means that none has to be 0xFFFF; the 32-bit form is reported here
            // although IsNone() accepts it.
            for (uint16_t at = 300; at <= 332; at += 4) {
                if (Word(kGeneral, g, at) > 0xFFFF) Fail("General ", g, ": word ", at, " beyond 16 bits");
            }
            const uint32_t corps = Word(kGeneral, g, Ge::kCorps);
            if (!NoneOrInUse(kCorps, corps)) Fail("General ", g, ": corps ", corps, " not in use");
            // This holds in one direction: a general in a corps must be serving, while one who
            // serves without a corps is not reported.
            if (!IsNone(corps) && Word(kGeneral, g, Ge::kAppearance) != GeneralAppearance::Serving) {
                Fail("General ", g, ": in a corps but not serving");
            }
            // Each triple is the general's word, the title table and the offset where the title
            // names its general. They are the same offsets that Run() gives to Titles(), which
            // follows the link from the title's side.
            for (const auto [word, table, holder] : {std::array<uint32_t, 3>{320, kOffice, 44}, {316, kCourtRank, 52}}) {
                const uint32_t title = Word(kGeneral, g, static_cast<uint16_t>(word));
                if (!IsNone(title) && (!InUse(table, title) || Word(table, title, static_cast<uint16_t>(holder)) != g)) {
                    Fail("General ", g, ": title ", title, " of table ", table, " is not held by it");
                }
            }
            const uint32_t spouse = Word(kGeneral, g, Ge::kSpouse);
            // Marriage must be mutual: if general 10 names 11, then 11 must name 10. The range
            // test stands before the read of the other record.
            if (!IsNone(spouse) && (spouse >= Count(kGeneral) || spouse == g || Word(kGeneral, spouse, Ge::kSpouse) != g)) {
                Fail("General ", g, ": spouse ", spouse, " is not married to it");
            }
            for (const uint16_t parent : {300, 304}) {
                const uint32_t p = Word(kGeneral, g, parent);
                // A parent may be none or any general in range, but not the general himself.
                if (!NoneOrBelow(kGeneral, p) || p == g) Fail("General ", g, ": parent word ", parent, " names no other general");
            }
            for (const uint16_t force : {328, 332}) {
                if (!NoneOrInUse(kForce, Word(kGeneral, g, force))) Fail("General ", g, ": force word ", force, " not in use");
            }
            if (!NoneOrBelow(kProvince, Word(kGeneral, g, Ge::kProvince))) Fail("General ", g, ": no province");
            ListMatches("item list of general", kGeneral, g, Ge::kItems, kItem, It::kGeneral);
            const uint32_t mode = Word(kGeneral, g, Ge::kLocationMode);
            const uint32_t location = Word(kGeneral, g, Ge::kLocationBase);
            // Only a staying general names a base. In the other modes the word must be 0, not one
            // of the none values.
            if (mode == LocationMode::StayingAtBase ? location >= Count(kBase) : location != 0) {
                Fail("General ", g, ": location ", mode, "/", location, " names no base");
            }
            for (uint16_t i = 0; i < Ge::kAptitudeCount; ++i) {
                const uint32_t aptitude = Word(kGeneral, g, Ge::Aptitude(i));
                // Each aptitude is stored a second time as the shown one. Both must be equal and
                // between 0 and 4.
                if (aptitude > 4 || Word(kGeneral, g, Ge::ShownAptitude(i)) != aptitude) {
                    Fail("General ", g, ": aptitude ", i, " out of step");
                }
            }
            for (const uint16_t vector : {220, 236}) {
                const std::vector<uint32_t> others = Vector(kGeneral, g, vector);
                // Either no entry or exactly three are allowed, and none may be the general
                // himself. A missing vector reads as empty and passes.
                if ((others.size() != 0 && others.size() != 3) ||
                    std::any_of(others.begin(), others.end(), [&](uint32_t h) { return h >= Count(kGeneral) || h == g; })) {
                    Fail("General ", g, ": vector ", vector, " is not three other generals");
                }
            }
            for (const uint32_t t : List(kGeneral, g, Ge::kTactics)) {
                if (!InUse(kTactic, t)) Fail("General ", g, ": tactic ", t, " not in use");
            }
            // The mask 0x0D leaves bits 0, 2 and 3 free to be set. A flag byte of 0x05 passes and
            // 0x02 fails.
            if (Word(kGeneral, g, Ge::kAppearance) > GeneralAppearance::NotAppearing ||
                (Rec(kGeneral, g)[Ge::kFlags] & ~0x0Du) != 0) {
                Fail("General ", g, ": bad state or flags");
            }
        }
    }

    // Checks the holders of each item. The matching lists of forces and generals are compared in
    // Forces() and Generals().
    void Items() {
        for (uint32_t i = 0; i < Count(kItem); ++i) {
            const uint32_t force = Word(kItem, i, It::kForce);
            const uint32_t general = Word(kItem, i, It::kGeneral);
            if (!InUse(kItem, i)) {
                if (!IsNone(force) || !IsNone(general)) Fail("Item ", i, ": not in use but held");
                continue;
            }
            if (!NoneOrInUse(kForce, force) || !NoneOrBelow(kGeneral, general)) Fail("Item ", i, ": holder not in use");
            // The line above reports a bad index but goes on, so the range is tested again before
            // the general's record is read.
            if (!IsNone(general) && general < Count(kGeneral)) {
                const uint32_t corps = Word(kGeneral, general, Ge::kCorps);
                // An item held by a general must name the force that is reached through the
                // general's corps, so the two holders can't disagree.
                if (!InUse(kCorps, corps) || Word(kCorps, corps, Co::kForce) != force) {
                    Fail("Item ", i, ": its general serves another force");
                }
            }
            // The low two bits of the state byte may be 0 or 1; its other bits are not looked at
            // here.
            if (Word(kItem, i, It::kGrade) > 10 || Word(kItem, i, It::kKind) > 35 ||
                (Rec(kItem, i)[It::kStateAndOrigin] & 3) > 1) {
                Fail("Item ", i, ": grade, kind or state out of range");
            }
        }
    }

    // The forces' lists of titles are matched in Forces().
    void Titles(uint32_t table, uint16_t holderForce, uint16_t holderGeneral, uint16_t generalWord, uint16_t level) {
        for (uint32_t r = 0; r < Count(table); ++r) {
            // Offices and court ranks keep these words at different offsets, so the offsets are
            // passed in and one method serves both tables.
            const uint32_t force = Word(table, r, holderForce);
            const uint32_t general = Word(table, r, holderGeneral);
            if (!InUse(table, r)) {
                if (!IsNone(force) || !IsNone(general)) Fail("Title ", r, " of table ", table, ": not in use but held");
                continue;
            }
            if (!NoneOrInUse(kForce, force)) Fail("Title ", r, " of table ", table, ": force not in use");
            // The general must name this title in return, so a general can't be the holder of two
            // titles of one table.
            if (!IsNone(general) && (general >= Count(kGeneral) || Word(kGeneral, general, generalWord) != r)) {
                Fail("Title ", r, " of table ", table, ": general ", general, " does not hold it");
            } else if (!IsNone(general) && !IsNone(force)) {
                // The force is compared only when the title names both holders. A title with a
                // general alone, or with a force alone, passes this step.
                const uint32_t corps = Word(kGeneral, general, Ge::kCorps);
                if (!InUse(kCorps, corps) || Word(kCorps, corps, Co::kForce) != force) {
                    Fail("Title ", r, " of table ", table, ": general ", general, " serves another force than its holder");
                }
            }
            if (Word(table, r, level) > 25) Fail("Title ", r, " of table ", table, ": level out of range");
        }
    }

    // Rename records in use may leave the general or the base open. Those they name are checked
    // for range, not for use.
    void Renames() {
        for (uint32_t n = 0; n < Count(kRename); ++n) {
            if (!InUse(kRename, n)) continue;
            if (!NoneOrBelow(kGeneral, Word(kRename, n, Re::kGeneral)) || !NoneOrBelow(kBase, Word(kRename, n, Re::kBase))) {
                Fail("Rename ", n, ": general or base out of range");
            }
        }
    }

    // Checks the links between the tables of kinds and places, and the few words of the global
    // record that name other records.
    void Catalogue() {
        for (uint32_t p = 0; p < Count(kProvince); ++p) {
            if (Word(kProvince, p, Pr::kRegion) >= Count(kRegion)) Fail("Province ", p, ": no region");
        }
        for (uint32_t f = 0; f < Count(kFacility); ++f) {
            // A facility may need no technology and no culture, so the none values pass.
            if (!NoneOrBelow(kTechnology, Word(kFacility, f, Fa::kTechnology)) ||
                !NoneOrBelow(kCulture, Word(kFacility, f, Fa::kCulture))) {
                Fail("Facility ", f, ": technology or culture out of range");
            }
        }
        for (uint32_t t = 0; t < Count(kTactic); ++t) {
            if (!InUse(kTactic, t)) continue;
            // Both vectors of a tactic hold troop types. An empty one passes, since there is
            // nothing to look up.
            for (const uint16_t vector : {80, 96}) {
                for (const uint32_t troop : Vector(kTactic, t, vector)) {
                    if (troop >= Count(kTroopType)) Fail("Tactic ", t, ": troop type ", troop, " out of range");
                }
            }
        }
        for (uint32_t t = 0; t < Count(kTroopType); ++t) {
            for (const uint32_t tactic : List(kTroopType, t, TT::kTactics)) {
                if (!InUse(kTactic, tactic)) Fail("Troop type ", t, ": tactic ", tactic, " not in use");
            }
        }
        for (uint32_t t = 0; t < Count(kTechnology); ++t) {
            const uint32_t required = Word(kTechnology, t, Te::kRequired);
            // A technology may have no requirement, but it may not name itself. Longer circles,
            // such as 3 needing 4 and 4 needing 3, are not looked for.
            if (!NoneOrBelow(kTechnology, required) || required == t) Fail("Technology ", t, ": requires itself or nothing");
        }
        for (uint32_t c = 0; c < Count(kCastleType); ++c) {
            if (InUse(kCastleType, c) && !NoneOrBelow(kTechnology, Word(kCastleType, c, CT::kTechnology))) {
                Fail("Castle type ", c, ": no technology");
            }
        }
        for (uint32_t o = 0; o < Count(kOtherForce); ++o) {
            if (!InUse(kOtherForce, o)) continue;
            // Here the target must be in use, not just in range, because the other force refers to
            // a building or tactic of this scenario.
            if (!NoneOrInUse(kBuilding, Word(kOtherForce, o, OFo::kBuilding)) ||
                !NoneOrInUse(kTactic, Word(kOtherForce, o, OFo::kTactic))) {
                Fail("Other force ", o, ": building or tactic not in use");
            }
        }
        for (uint32_t c = 0; c < Count(kCulture); ++c) {
            for (const uint32_t required : List(kCulture, c, Cu::kRequired)) {
                if (required >= Count(kCulture)) Fail("Culture ", c, ": requires no culture");
            }
        }
        // The global table is read as a single record, at index 0.
        const uint8_t* global = Rec(kGlobalInfo, 0);
        if (!NoneOrInUse(kForce, LoadU32(global + 548)) || !NoneOrBelow(kGeneral, LoadU32(global + 672))) {
            Fail("GlobalInfo: force or general out of range");
        }
        for (const uint16_t word : {544, 760}) {
            if (!NoneOrInUse(kCorps, LoadU32(global + word))) Fail("GlobalInfo: corps word ", word, " not in use");
        }
        for (const uint32_t c : List(kGlobalInfo, 0, GI::kCorpsList)) {
            if (!InUse(kCorps, c)) Fail("GlobalInfo: corps ", c, " in the list is not in use");
        }
    }

    // The file header repeats some fields of the global record. This checks that the copies agree,
    // so a change to one side must be made on the other too.
    void Header() {
        const uint8_t* header = db_.Member(DbMember::ScenarioHeader);
        const uint8_t* global = Rec(kGlobalInfo, 0);
        if (std::memcmp(header, kMagic.data(), kMagic.size()) != 0) Fail("Header: no scenario magic");
        // The 23 bytes are the whole width of the scenario name field in kTextFields.
        if (std::memcmp(header + 449, global + 4, 23) != 0) Fail("Header: name copy out of step");
        // The description is 425 bytes wide: 424 are compared as a block, header 24 to 447 with
        // global 27 to 450, and the last byte, 448 with 451, on its own.
        if (std::memcmp(header + 24, global + 27, 424) != 0 || header[448] != global[451]) {
            Fail("Header: description copy out of step");
        }
        // The header has 16 bits for a value that takes 32 in the global record, so the larger one
        // is cut down before comparing.
        if (LoadU16(header + 554) != static_cast<uint16_t>(LoadU32(global + 512)) || header[559] != global[516]) {
            Fail("Header: start date copy out of step");
        }
        if (header[560] != global[564]) Fail("Header: scenario number copy out of step");
        const uint32_t kind = LoadU32(db_.Member(DbMember::ScenarioFileKind));
        // The expected kind follows from the loaded edition: 50 for the expansion, 32 otherwise.
        if (kind != (mgr_.EditionIsExpansion() ? 50u : 32u)) Fail("ScenarioFileKind ", kind, " is not the edition's");
    }

    // The pool slot must hold what converting the field's bytes gives, with no lost character.
    void Text(const char* what, uint32_t i, const uint8_t* field, uint32_t width, TextSegment segment, bool named) {
        const char16_t* slot = mgr_.Pool().Slot(segment, i);
        // The buffer is as long as the pool's slot for this segment, so the field is converted
        // under the same limit on length.
        std::u16string decoded(SegmentInfo(segment).stride, u'\0');
        DecodeFieldText(mgr_.GameLanguage(), field, width, decoded.data(), static_cast<uint32_t>(decoded.size()));
        // Cuts the text at its first zero unit. The decoder must leave at least one, since
        // resize() can't work with a search that finds nothing.
        decoded.resize(decoded.find(u'\0'));
        // The slot is read up to its own zero unit, so units behind that are not compared.
        if (decoded != std::u16string_view(slot)) Fail(what, " ", i, ": text pool slot differs from the field's bytes");
        // A question mark is taken as the sign of a failed conversion. The sample texts must
        // therefore not contain a real one.
        if (decoded.find(u'?') != std::u16string::npos) Fail(what, " ", i, ": text lost a character");
        if (named && decoded.empty()) Fail(what, " ", i, ": no text");
    }

    void FullName(TextSegment full, TextSegment family, TextSegment given, uint32_t i) {
        // The full name is the family name followed directly by the given name, with no space
        // between.
        std::u16string expected = std::u16string(mgr_.Pool().Slot(family, i)) + mgr_.Pool().Slot(given, i);
        // The full name keeps at most 20 UTF-16 units, so a joined name of 24 units is expected to
        // show its first 20.
        expected.resize(std::min<size_t>(expected.size(), 20));
        if (expected != mgr_.Pool().Slot(full, i)) Fail("Full name ", i, ": not family name and given name");
    }

    // Compares the pool with the fields from the table above, then with texts that lie outside the
    // records, and last with the joined names.
    void Texts() {
        for (const TextField& f : kTextFields) {
            for (uint32_t i = 0; i < Count(f.table); ++i) {
                // Unused records are compared with the pool as well; only the demand for a
                // non-empty text is dropped for them.
                Text(kTables[f.table].name.data(), i, Rec(f.table, i) + f.offset, f.width, f.segment,
                     f.named && InUse(f.table, i));
            }
        }
        for (uint32_t n = 0; n < Count(kBaseName); ++n) {
            // Base names lie 13 bytes apart, so name 3 starts at byte 39. An empty one is no
            // problem here, because Bases() demands a name for each base in use.
            Text("BaseName", n, db_.Member(DbMember::BaseNames) + 13 * n, 13, TS::BaseName, false);
        }
        // Six entries of 64 bytes with the name 4 bytes in: entry 2 has its name at 132.
        for (uint32_t i = 0; i < 6; ++i) Text("Block28", i, db_.Member(DbMember::ScenarioBlock28) + 64 * i + 4, 9, TS::Block28Name, true);
        // Four names at a distance of 20 bytes, the first at byte 4 and the last at 64.
        for (uint32_t i = 0; i < 4; ++i) Text("Block29", i, db_.Member(DbMember::ScenarioBlock29) + 4 + 20 * i, 9, TS::Block29Name, true);
        // The parts were compared with their fields above, so here it is enough to compare the
        // joined name with the parts in the pool.
        for (uint32_t g = 0; g < Count(kGeneral); ++g) FullName(TS::GeneralFullName, TS::GeneralFamilyName, TS::GeneralGivenName, g);
        for (uint32_t n = 0; n < Count(kRename); ++n) FullName(TS::RenameFullName, TS::RenameFamilyName, TS::RenameGivenName, n);
    }

    CGameDataMgr& mgr_;
    const GameDatabase& db_;
    // Tiles per building, filled by ScanTiles() and read in Buildings().
    std::vector<uint32_t> buildingTiles_;
    // Tiles per district, filled by ScanTiles() and read in Districts().
    std::vector<uint32_t> districtTiles_;
    std::vector<std::string> problems_;
};

// The member holding a byte of the image, and the byte's offset in it.
std::string DescribeImageByte(size_t at) {
    // Members are numbered from 1, and the first one that ends behind the byte is taken. This
    // relies on their offsets rising with their numbers. If member 1 has 100 bytes and member 2
    // follows directly, byte 120 is member 2 byte 20.
    for (size_t m = 1; m <= kDbMemberCount; ++m) {
        const DbMember member = static_cast<DbMember>(m);
        const size_t start = DbMemberOffset(member);
        if (at < start + DbMemberSize(member)) {
            std::ostringstream s;
            s << "image member " << m << " byte " << (at - start);
            return s.str();
        }
    }
    return "past the image";
}

bool SameContainer(const Container& a, const Container& b) {
    // Containers of different types are never equal. Testing this first also makes sure that
    // std::get below finds the same type in b.
    if (a.index() != b.index()) return false;
    return std::visit(
        [&b](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, IndexMap>) {
                return x.Entries() == y.Entries();
            } else if constexpr (std::is_same_v<T, PairVector>) {
                // Pairs are compared field by field. Giving both ends to std::equal makes vectors
                // of different length unequal instead of reading past the shorter one.
                return std::equal(x.Values().begin(), x.Values().end(), y.Values().begin(), y.Values().end(),
                                  [](const IndexValuePair& p, const IndexValuePair& q) {
                                      return p.index == q.index && p.value == q.value;
                                  });
            } else {
                return x.Values() == y.Values();
            }
        },
        a);
}

}  // namespace

// A new Checker for each call keeps problems of earlier scenarios out of the result. An empty
// result means that no check failed.
std::vector<std::string> CheckScenario(CGameDataMgr& mgr) { return Checker(mgr).Run(); }

// Tells where two loaded scenarios first differ, or returns an empty string when they match. The
// caller can leave the compressed header out of the comparison.
std::string FirstDifference(const CGameDataMgr& a, const CGameDataMgr& b, bool skipCompressedHeader) {
    const uint8_t* x = a.Database().Bytes();
    const uint8_t* y = b.Database().Bytes();
    const size_t skipFrom = DbMemberOffset(DbMember::CompressedHeader);
    const size_t skipTo = skipFrom + DbMemberSize(DbMember::CompressedHeader);
    for (size_t i = 0; i < kDatabaseBytes; ++i) {
        // The skipped range is half open: skipTo is the first byte behind the member and is
        // compared again.
        if (skipCompressedHeader && i >= skipFrom && i < skipTo) continue;
        if (x[i] != y[i]) return DescribeImageByte(i);
    }
    const ContainerStore& cx = a.Database().Containers();
    const ContainerStore& cy = b.Database().Containers();
    // Equal counts are needed before the loop, because it takes each handle from both stores.
    if (cx.Count() != cy.Count()) return "container count";
    // Handles count from 1, so the last one equals the count.
    for (uint32_t h = 1; h <= cx.Count(); ++h) {
        if (!SameContainer(*cx.Get(h), *cy.Get(h))) return "container " + std::to_string(h);
    }
    const char16_t* p = a.Pool().Data();
    const char16_t* q = b.Pool().Data();
    // The whole pool is compared, including units behind the end of a text, which the check of
    // single texts does not see.
    for (uint32_t i = 0; i < kTextPoolUnits; ++i) {
        if (p[i] != q[i]) return "text pool unit " + std::to_string(i);
    }
    return {};
}

}  // namespace samplecheck
