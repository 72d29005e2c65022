/*
 * Exercises the edits that change many records at once: founding and disbanding corps, placing and
 * removing buildings, and moving a general between people lists. Each test builds a World, plants
 * the references it cares about, runs one edit and checks every place that should name the new or
 * removed thing, along with neighbours that should not change. For refusals, Take copies the image
 * and all containers beforehand and Unchanged compares them afterwards, so a half-done edit cannot
 * pass. The worlds must be filled before the snapshot is taken, and the fresh state matters
 * because free records are recognised by their sentinel words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "database/GameDataMgr.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "database/layouts/ScenarioLayout.h"

using namespace tavrin;

namespace {

using Values = std::vector<uint32_t>;

// Both are written as full 32-bit words, so kNone16 lands as 0x0000FFFF and is not equal to
// kNone32. An expectation has to name the one that the field really uses.
constexpr uint32_t kNone16 = 0xFFFF;
constexpr uint32_t kNone32 = 0xFFFFFFFF;
// Same bits as kNone32, but passed as an argument: the owner that stands for nobody, and in one
// case a general that cannot exist.
constexpr uint32_t kNoOwner = 0xFFFFFFFF;

using GI = GlobalInfoLayout;
using F = ForceLayout;
using C = CorpsLayout;
using B = BaseLayout;
using Bu = BuildingLayout;
using T = MapTileLayout;

// Offsets the edits work on.
constexpr uint32_t kFacilityDurability = 112, kFacilitySizeX = 132, kFacilitySizeY = 136;

// Tiles are numbered row by row. The map is 792 wide, so (30,30) is 30 * 792 + 30 = 23790.
uint32_t Tile(uint32_t x, uint32_t y) { return y * kMapWidth + x; }

// The last building index. Edits take the lowest free building, so tests that place a few never
// reach it, and a base word still holding it shows that the base was left alone.
constexpr uint32_t kSpareBuilding = 8191;

// A fresh database with the sentinels these edits look at: every corps and building free,
// every base naming a spare building, every tile without building and district.
class World {
public:
    // Version 7 is the default for every edit. Version 4 has fewer generals and facilities, which
    // the refusal tests use.
    explicit World(uint32_t version = 7) {
        mgr.SetVersion(version);
        for (uint32_t c = 0; c < 100; ++c) SetWord(kCorps, c, C::kForce, kNone16);
        for (uint32_t b = 0; b < 8192; ++b) FreeBuilding(b);
        // A base whose building word is 0xFFFF counts as not in use and AddCorps would refuse it,
        // so each base names some building even though that building is free.
        for (uint32_t b = 0; b < 264; ++b) SetWord(kBase, b, B::kBuilding, kSpareBuilding);
        for (uint32_t t = 0; t < kMapWidth * kMapHeight; ++t) {
            SetWord(kMapTile, t, T::kBuilding, kNone16);
            SetWord(kMapTile, t, T::kDistrict, kNone16);
        }
    }

    uint8_t* Record(uint32_t table, uint32_t index) { return mgr.Database().Record(table, index); }
    uint32_t Word(uint32_t table, uint32_t index, uint32_t offset) { return LoadU32(Record(table, index) + offset); }
    void SetWord(uint32_t table, uint32_t index, uint32_t offset, uint32_t value) {
        StoreU32(Record(table, index) + offset, value);
    }
    // The record holds a handle, not the list itself; this returns the live container, so changes
    // through the reference take effect at once.
    IndexList& List(uint32_t table, uint32_t index, uint32_t offset) {
        return *mgr.Database().ListAt(Record(table, index) + offset);
    }
    void SetList(uint32_t table, uint32_t index, uint32_t offset, const Values& values) {
        IndexList& list = List(table, index, offset);
        list.Clear();
        for (uint32_t v : values) list.PushBack(v);
    }
    // Returns the live vector, so assigning to it sets its length too: {1, 4} gives force 3 two
    // places and no free one.
    Values& Places(uint32_t force) {
        return mgr.Database().SlotAs<IndexVector>(Record(kForce, force) + F::kCorpsPlaces)->Values();
    }
    // Bounds are inclusive and the result runs row by row. A 3x3 area gives nine values, with
    // entry 5 at the right end of the middle row.
    Values TileBuildings(uint32_t left, uint32_t top, uint32_t right, uint32_t bottom) {
        Values out;
        for (uint32_t y = top; y <= bottom; ++y) {
            for (uint32_t x = left; x <= right; ++x) out.push_back(Word(kMapTile, Tile(x, y), T::kBuilding));
        }
        return out;
    }

    void UseCorps(uint32_t corps, uint32_t force) { SetWord(kCorps, corps, C::kForce, force); }
    // Writes the same marks that DeleteBuilding leaves behind. That is why adding and then
    // deleting a building can restore an image identical to the snapshot.
    void FreeBuilding(uint32_t b) {
        SetWord(kBuilding, b, Bu::kFacility, kNone16);
        SetWord(kBuilding, b, Bu::kTile, kNone32);
        SetWord(kBuilding, b, Bu::kLp18, kNone32);
    }
    // Any facility word other than 0xFFFF puts the building in use. No map tile is changed, so
    // such a building takes up an index without standing anywhere.
    void UseBuilding(uint32_t b) {
        SetWord(kBuilding, b, Bu::kFacility, 0);
        SetWord(kBuilding, b, Bu::kTile, 0);
    }
    void SetFacility(uint32_t facility, uint32_t across, uint32_t down, uint32_t durability = 100) {
        SetWord(kFacility, facility, kFacilitySizeX, across);
        SetWord(kFacility, facility, kFacilitySizeY, down);
        SetWord(kFacility, facility, kFacilityDurability, durability);
    }
    // District d in use and owning every tile of the map.
    void DistrictEverywhere(uint32_t d) {
        // A non-zero byte 4 makes the district count as in use; with 0 there, AddBuilding answers
        // TileInNoDistrict.
        Record(kDistrict, d)[4] = 'A';
        for (uint32_t t = 0; t < kMapWidth * kMapHeight; ++t) SetWord(kMapTile, t, T::kDistrict, d);
    }

    CGameDataMgr mgr;
};

// The whole image and every container's contents, to show that an edit changed nothing.
struct Snapshot {
    // The image holds only handles for lists, maps and vectors, so comparing bytes alone would
    // miss a change inside a container.
    std::vector<uint8_t> bytes;
    std::vector<std::vector<uint64_t>> containers;
};

// Flattens any container into plain numbers. The variant index goes first, so two empty containers
// of different kinds do not compare equal.
std::vector<uint64_t> Contents(const Container& container) {
    std::vector<uint64_t> out{container.index()};
    std::visit(
        [&out](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            // T is the container's type here and hides the map tile layout of the same name. Maps
            // and pair vectors need their own branches because their elements are not single
            // numbers.
            if constexpr (std::is_same_v<T, IndexMap>) {
                for (const auto& [key, value] : c.Entries()) out.insert(out.end(), {key, value});
            } else if constexpr (std::is_same_v<T, PairVector>) {
                for (const IndexValuePair& p : c.Values()) out.insert(out.end(), {p.index, p.spare, p.value});
            } else {
                out.insert(out.end(), c.Values().begin(), c.Values().end());
            }
        },
        container);
    return out;
}

// Call it after all setup and just before the edit, since anything planted later would be reported
// as a change.
Snapshot Take(const CGameDataMgr& mgr) {
    const GameDatabase& db = mgr.Database();
    Snapshot s{std::vector<uint8_t>(db.Bytes(), db.Bytes() + kDatabaseBytes), {}};
    // Handles start at 1, so the contents of handle h are stored at position h - 1; Unchanged
    // relies on the same shift.
    for (uint32_t h = 1; h <= db.Containers().Count(); ++h) s.containers.push_back(Contents(*db.Containers().Get(h)));
    return s;
}

// Turns an image offset into a member number and a byte within it, for readable failures. It steps
// forward while the next member starts at or before the offset, and the count check stops it at
// the last member.
std::string WhereInImage(size_t offset) {
    uint32_t member = 1;
    while (member < kDbMemberCount && DbMemberOffset(static_cast<DbMember>(member + 1)) <= offset) ++member;
    return "member " + std::to_string(member) + " byte " +
           std::to_string(offset - DbMemberOffset(static_cast<DbMember>(member)));
}

::testing::AssertionResult Unchanged(const Snapshot& before, const CGameDataMgr& mgr) {
    const GameDatabase& db = mgr.Database();
    // The saved copy sets the length of the comparison. It holds kDatabaseBytes bytes, so the live
    // image is read to its end and no further.
    const auto diff = std::mismatch(before.bytes.begin(), before.bytes.end(), db.Bytes());
    if (diff.first != before.bytes.end()) {
        return ::testing::AssertionFailure() << "image changed at " << WhereInImage(diff.first - before.bytes.begin());
    }
    // Checked before the loop, which would otherwise index the saved contents past their end if
    // the edit had created a container.
    if (db.Containers().Count() != before.containers.size()) {
        return ::testing::AssertionFailure() << "container count changed";
    }
    for (uint32_t h = 1; h <= db.Containers().Count(); ++h) {
        if (Contents(*db.Containers().Get(h)) != before.containers[h - 1]) {
            return ::testing::AssertionFailure() << "container " << h << " changed";
        }
    }
    return ::testing::AssertionSuccess();
}

// --- corps ---

// Force 3 holding corps 1, which holds bases 12 and 13; corps 0 of force 9 still lists base 12;
// free corps 2 carries leftovers of an earlier corps.
struct CorpsWorld : World {
    CorpsWorld() {
        SetList(kForce, 3, F::kCorpsList, {1});
        Places(3) = {1, kNone16, kNone16, kNone16};
        UseCorps(0, 9);
        SetList(kCorps, 0, C::kBases, {12});
        UseCorps(1, 3);
        SetList(kCorps, 1, C::kBases, {12, 13});
        SetWord(kBase, 12, B::kCorps, 1);
        SetWord(kBase, 13, B::kCorps, 1);

        SetWord(kCorps, 2, C::kCommander, 44);
        for (uint32_t offset : {C::kAttackPolicy, C::kTransportPolicy, C::kAttackTarget, C::kTransportTarget,
                                C::kMoney, C::kFood}) {
            SetWord(kCorps, 2, offset, 7);
        }
        // Fills every word from kLp50 up to the bases handle, so the test can see that the dates
        // are rewritten and that the word after each one is cleared. Stopping at kBases keeps the
        // container handles intact.
        for (uint32_t offset = C::kLp50; offset < C::kBases; offset += 4) SetWord(kCorps, 2, offset, 9);
        // Assigns the contents of the flag vector while its handle stays the same; AddCorps must
        // bring all three back to 0.
        CorpsFlags(2) = {1, 0, 1};
        SetList(kCorps, 2, C::kBases, {40});
        SetList(kCorps, 2, C::kCharList, {100});

        for (uint32_t i = 0; i < 3; ++i) SetWord(kGlobalInfo, 0, GI::kCurrentDate + 4 * i, kToday[i]);
    }

    std::vector<uint8_t>& CorpsFlags(uint32_t corps) {
        return mgr.Database().SlotAs<FlagVector>(Record(kCorps, corps) + C::kPolicies)->Values();
    }

    // The value written to the current date; a new corps must carry it in all three of its date
    // fields.
    static constexpr std::array<uint32_t, 3> kToday = {1560, 5, 19};
};

TEST(AddCorpsTest, LinksTheNewCorpsEverywhere) {
    CorpsWorld w;
    // Founds a corps for force 3 under general 20 at base 12. Corps 0 and 1 are taken, so the
    // result must be corps 2.
    ASSERT_EQ(w.mgr.AddCorps(3, 20, 12), AddCorpsResult::Added);

    // Corps 2 is the lowest free one: reset, dated today, and tied to force, general and base.
    EXPECT_TRUE(w.mgr.IsRecordValid(kCorps, 2));
    EXPECT_EQ(w.Word(kCorps, 2, C::kForce), 3u);
    EXPECT_EQ(w.Word(kCorps, 2, C::kCommander), 20u);
    EXPECT_EQ(w.List(kCorps, 2, C::kBases).Values(), (Values{12}));
    EXPECT_TRUE(w.List(kCorps, 2, C::kCharList).Empty());
    EXPECT_EQ(w.CorpsFlags(2), (std::vector<uint8_t>{0, 0, 0}));
    const std::pair<uint32_t, uint32_t> words[] = {
        {C::kAttackPolicy, kNone32}, {C::kTransportPolicy, kNone32}, {C::kAttackTarget, kNone16},
        {C::kTransportTarget, kNone16}, {C::kMoney, 0}, {C::kFood, 0}};
    for (const auto& [offset, value] : words) EXPECT_EQ(w.Word(kCorps, 2, offset), value) << "word at " << offset;
    for (uint32_t date : {C::kLp50, C::kLp60, C::kLp70}) {
        for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(w.Word(kCorps, 2, date + 4 * i), CorpsWorld::kToday[i]);
        EXPECT_EQ(w.Word(kCorps, 2, date + DateLayout::kWord), 0u) << "word after the date at " << date;
    }

    // The base is taken from every corps that listed it.
    EXPECT_TRUE(w.List(kCorps, 0, C::kBases).Empty());
    EXPECT_EQ(w.List(kCorps, 1, C::kBases).Values(), (Values{13}));
    EXPECT_EQ(w.Word(kBase, 12, B::kCorps), 2u);
    EXPECT_EQ(w.Word(kBase, 12, B::kLord), 20u);
    EXPECT_EQ(w.Word(kBase, 13, B::kCorps), 1u);

    EXPECT_EQ(w.Word(kGeneral, 20, GeneralLayout::kCorps), 2u);
    EXPECT_EQ(w.List(kForce, 3, F::kCorpsList).Values(), (Values{1, 2}));
    // The new corps takes the first free place, and the vector keeps its length of four.
    EXPECT_EQ(w.Places(3), (Values{1, 2, kNone16, kNone16}));
}

TEST(AddCorpsTest, TakesTheLowestFreeCorpsBelowEighty) {
    struct Case {
        Values free;
        uint32_t expected;
    };
    // In the last case 79 is the highest index that can be founded; 80 and 81 are free as well and
    // must stay so.
    const Case cases[] = {{{5, 9}, 5}, {{0}, 0}, {{79, 80, 81}, 79}};
    for (const Case& c : cases) {
        World w;
        for (uint32_t corps = 0; corps < 100; ++corps) w.UseCorps(corps, 7);
        for (uint32_t corps : c.free) w.SetWord(kCorps, corps, C::kForce, kNone16);
        ASSERT_EQ(w.mgr.AddCorps(3, 20, 12), AddCorpsResult::Added) << "expected corps " << c.expected;
        EXPECT_EQ(w.Word(kCorps, c.expected, C::kForce), 3u);
        EXPECT_EQ(w.Word(kGeneral, 20, GeneralLayout::kCorps), c.expected);
        for (uint32_t corps : c.free) {
            // The other free corps must still be free, which shows that the search stopped at its
            // first match.
            if (corps != c.expected) {
                EXPECT_FALSE(w.mgr.IsRecordValid(kCorps, corps)) << "corps " << corps;
            }
        }
    }
}

TEST(AddCorpsTest, RefusesWithTheRuleAndChangesNothing) {
    using R = AddCorpsResult;
    // Each row overrides only what its rule needs. The defaults 3, 20 and 12 describe a call that
    // succeeds in an untouched CorpsWorld, so the setup or the changed argument alone causes the
    // refusal.
    struct Case {
        const char* name;
        R expected;
        std::function<void(CorpsWorld&)> setup;
        uint32_t force = 3;
        uint32_t general = 20;
        uint32_t base = 12;
        uint32_t version = 7;
    };
    const auto none = [](CorpsWorld&) {};
    const Case cases[] = {
        {"force not in use", R::ForceNotInUse, [](CorpsWorld& w) { w.SetWord(kForce, 3, F::kDaimyo, kNone16); }},
        {"force out of range", R::ForceNotInUse, none, 66},
        {"general out of range", R::GeneralNotInUse, none, 3, 2600},
        {"general past the base edition", R::GeneralNotInUse, none, 3, 2370, 12, 4},
        {"base without corps word", R::BaseNotInUse, [](CorpsWorld& w) { w.SetWord(kBase, 12, B::kCorps, kNone16); }},
        {"base without building", R::BaseNotInUse,
         [](CorpsWorld& w) { w.SetWord(kBase, 12, B::kBuilding, kNone16); }},
        {"base without name", R::BaseNotInUse, [](CorpsWorld& w) { w.SetWord(kBase, 12, B::kName, kNone16); }},
        {"base out of range", R::BaseNotInUse, none, 3, 20, 264},
        {"corps 0 to 79 all in use, 80 to 99 free", R::NoFreeCorps,
         [](CorpsWorld& w) {
             for (uint32_t c = 0; c < 80; ++c) w.UseCorps(c, 9);
         }},
        {"force holding nine corps", R::ForceHasMostCorps,
         [](CorpsWorld& w) {
             // Corps 3 to 10 make eight and corps 1 is the ninth, which is as many as a force may
             // hold. The corps words and the force list are kept in agreement.
             for (uint32_t c = 3; c < 11; ++c) w.UseCorps(c, 3);
             w.SetList(kForce, 3, F::kCorpsList, {1, 3, 4, 5, 6, 7, 8, 9, 10});
         }},
        {"general commanding corps 1", R::GeneralCommandsCorps,
         [](CorpsWorld& w) { w.SetWord(kCorps, 1, C::kCommander, 20); }},
        {"general commanding corps 90 of another force", R::GeneralCommandsCorps,
         [](CorpsWorld& w) {
             // Corps 90 can never be founded by AddCorps, but its commander still counts, so the
             // search for commanders has to cover all 100 corps and not just the first 80.
             w.UseCorps(90, 9);
             w.SetWord(kCorps, 90, C::kCommander, 20);
         }},
    };
    for (const Case& c : cases) {
        CorpsWorld w;
        w.mgr.SetVersion(c.version);
        c.setup(w);
        const Snapshot before = Take(w.mgr);
        EXPECT_EQ(w.mgr.AddCorps(c.force, c.general, c.base), c.expected) << c.name;
        EXPECT_TRUE(Unchanged(before, w.mgr)) << c.name;
    }
}

TEST(AddCorpsTest, AGeneralNamedOnlyByAFreeCorpsMayCommand) {
    CorpsWorld w;  // free corps 2 still names general 44 as its commander
    // Commander words count only for corps in use; the leftover 44 in free corps 2 must not block
    // the general.
    ASSERT_EQ(w.mgr.AddCorps(3, 44, 12), AddCorpsResult::Added);
    EXPECT_EQ(w.Word(kCorps, 2, C::kCommander), 44u);
    EXPECT_EQ(w.Word(kGeneral, 44, GeneralLayout::kCorps), 2u);
    // Now that it commands corps 2, it cannot found another.
    EXPECT_EQ(w.mgr.AddCorps(3, 44, 13), AddCorpsResult::GeneralCommandsCorps);
}

TEST(AddCorpsTest, AForceWithEightCorpsTakesANinth) {
    CorpsWorld w;
    // Corps 3 to 9 and corps 1 make eight, one below the limit. Corps 2 stays free and becomes the
    // ninth.
    for (uint32_t c = 3; c < 10; ++c) w.UseCorps(c, 3);
    w.SetList(kForce, 3, F::kCorpsList, {1, 3, 4, 5, 6, 7, 8, 9});
    ASSERT_EQ(w.mgr.AddCorps(3, 20, 12), AddCorpsResult::Added);
    EXPECT_EQ(w.List(kForce, 3, F::kCorpsList).Size(), 9u);
    EXPECT_TRUE(w.List(kForce, 3, F::kCorpsList).Contains(2));
}

TEST(AddCorpsTest, AFullCorpsVectorKeepsItsPlaces) {
    CorpsWorld w;
    // Neither place is free, so the vector is left as it is. The founding still succeeds and the
    // force's list gains corps 2, which means the two can differ.
    w.Places(3) = {1, 4};
    ASSERT_EQ(w.mgr.AddCorps(3, 20, 12), AddCorpsResult::Added);
    EXPECT_EQ(w.Places(3), (Values{1, 4}));
    EXPECT_EQ(w.List(kForce, 3, F::kCorpsList).Values(), (Values{1, 2}));
}

// Corps 5 of force 3 (vector 3, 5, 7, free), with bases, generals and the global words naming it.
struct DisbandWorld : World {
    DisbandWorld() {
        for (uint32_t c : {3u, 5u, 7u}) UseCorps(c, 3);
        SetList(kForce, 3, F::kCorpsList, {3, 5, 7});
        Places(3) = {3, 5, 7, kNone16};
        // Force 8 names corps 5 too, although the corps word points to force 3. Deleting must go
        // through every force, not only the owner.
        SetList(kForce, 8, F::kCorpsList, {5});
        Places(8) = {5, kNone16};

        SetWord(kCorps, 5, C::kCommander, 20);
        SetWord(kCorps, 5, C::kMoney, 900);
        SetList(kCorps, 5, C::kBases, {10, 11});
        SetList(kCorps, 5, C::kCharList, {20, 21});
        for (uint32_t b : {10u, 11u}) {
            SetWord(kBase, b, B::kCorps, 5);
            // Lords 30 and 31 differ from the corps commander, general 20. Both words must be
            // cleared because of the base's corps, not because of who its lord is.
            SetWord(kBase, b, B::kLord, 20 + b);
        }
        // Base 12 and general 22 belong to corps 7 and serve as the control: nothing of theirs may
        // change.
        SetWord(kBase, 12, B::kCorps, 7);
        SetWord(kBase, 12, B::kLord, 22);
        // 2599 is the last general, so a loop that ended one short would leave it pointing at a
        // corps that no longer exists.
        for (uint32_t g : {20u, 21u, 2599u}) SetWord(kGeneral, g, GeneralLayout::kCorps, 5);
        SetWord(kGeneral, 22, GeneralLayout::kCorps, 7);

        SetWord(kGlobalInfo, 0, GI::kLp204, 5);
        SetWord(kGlobalInfo, 0, GI::kSecondCorps, 7);
        SetList(kGlobalInfo, 0, GI::kCorpsList, {2, 5, 9});
    }
};

// The corps record returns to its free state, and each word, list and vector that named corps 5
// loses it, while references to corps 7 stay.
TEST(DeleteCorpsTest, ClearsEveryReferenceToTheCorps) {
    DisbandWorld w;
    w.mgr.DeleteCorps(5);

    EXPECT_FALSE(w.mgr.IsRecordValid(kCorps, 5));
    EXPECT_EQ(w.Word(kCorps, 5, C::kCommander), kNone16);
    EXPECT_EQ(w.Word(kCorps, 5, C::kMoney), 0u);
    EXPECT_TRUE(w.List(kCorps, 5, C::kBases).Empty());
    EXPECT_TRUE(w.List(kCorps, 5, C::kCharList).Empty());

    EXPECT_EQ(w.Word(kGlobalInfo, 0, GI::kLp204), kNone16);
    EXPECT_EQ(w.Word(kGlobalInfo, 0, GI::kSecondCorps), 7u);
    EXPECT_EQ(w.List(kGlobalInfo, 0, GI::kCorpsList).Values(), (Values{2, 9}));

    for (uint32_t b : {10u, 11u}) {
        EXPECT_EQ(w.Word(kBase, b, B::kCorps), kNone16) << "base " << b;
        EXPECT_EQ(w.Word(kBase, b, B::kLord), kNone16) << "base " << b;
    }
    EXPECT_EQ(w.Word(kBase, 12, B::kCorps), 7u);
    EXPECT_EQ(w.Word(kBase, 12, B::kLord), 22u);
    for (uint32_t g : {20u, 21u, 2599u}) {
        EXPECT_EQ(w.Word(kGeneral, g, GeneralLayout::kCorps), kNone16) << "general " << g;
    }
    EXPECT_EQ(w.Word(kGeneral, 22, GeneralLayout::kCorps), 7u);

    EXPECT_EQ(w.List(kForce, 3, F::kCorpsList).Values(), (Values{3, 7}));
    EXPECT_EQ(w.Places(3), (Values{3, 7, kNone16, kNone16}));
    EXPECT_TRUE(w.List(kForce, 8, F::kCorpsList).Empty());
    EXPECT_EQ(w.Places(8), (Values{kNone16, kNone16}));
}

// Force 40 has no part in corps 5, so each vector is tidied only because the edit visits all
// forces. The length is kept: {5, 5, 3} loses both fives, 3 moves to the front and two free marks
// follow.
TEST(DeleteCorpsTest, CompactsTheCorpsVectorOfEveryForce) {
    struct Case {
        Values before;
        Values after;
    };
    const Case cases[] = {
        {{3, 5, 7, kNone16}, {3, 7, kNone16, kNone16}},
        {{5, 5, 3}, {3, kNone16, kNone16}},
        {{kNone16, 3, kNone16, 7}, {3, 7, kNone16, kNone16}},  // compacted though it lacks the corps
        {{5}, {kNone16}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        DisbandWorld w;
        w.Places(40) = c.before;
        w.mgr.DeleteCorps(5);
        EXPECT_EQ(w.Places(40), c.after);
    }
}

// Only corps 0 to 79 that are in use can be disbanded. References to the refused number are
// planted everywhere first, so an edit that cleared them without touching the corps record would
// be noticed.
TEST(DeleteCorpsTest, IgnoresCorpsItMayNotDisband) {
    struct Case {
        const char* name;
        uint32_t corps;
        bool inUse;
    };
    const Case cases[] = {
        {"free corps", 6, false}, {"corps 80", 80, true},       {"corps 99", 99, true},
        {"corps 100", 100, true}, {"corps -1", 0xFFFFFFFF, true},
    };
    for (const Case& c : cases) {
        DisbandWorld w;
        // Indices 100 and 0xFFFFFFFF have no record, so the corps word is written only when the
        // index lies inside the table.
        if (c.corps < 100 && c.inUse) w.UseCorps(c.corps, 3);
        w.List(kForce, 3, F::kCorpsList).PushBack(c.corps);
        // For 0xFFFFFFFF the mask gives 0xFFFF, which is the mark for a free place.
        w.Places(3).back() = c.corps & 0xFFFF;
        w.SetWord(kBase, 30, B::kCorps, c.corps);
        w.SetWord(kGeneral, 30, GeneralLayout::kCorps, c.corps);
        w.SetWord(kGlobalInfo, 0, GI::kSecondCorps, c.corps);
        const Snapshot before = Take(w.mgr);
        w.mgr.DeleteCorps(c.corps);
        EXPECT_TRUE(Unchanged(before, w.mgr)) << c.name;
    }
}

// --- buildings ---

TEST(AddBuildingTest, CoversItsFootprintAndDeleteUncoversIt) {
    struct Case {
        uint32_t size, x, y;
        uint32_t left, top, right, bottom;
    };
    // A 3x3 building is centred on its tile: (1,5) covers 0 to 2 across and 4 to 6 down. A 2x2 one
    // has its tile at the top left, so (10,10) covers 10 and 11. The remaining rows touch the
    // map's corners.
    const Case cases[] = {
        {3, 1, 5, 0, 4, 2, 6},         {2, 10, 10, 10, 10, 11, 11},     {1, 0, 0, 0, 0, 0, 0},
        {1, 791, 383, 791, 383, 791, 383}, {3, 790, 382, 789, 381, 791, 383}, {2, 790, 382, 790, 382, 791, 383},
    };
    for (const Case& c : cases) {
        World w;
        w.DistrictEverywhere(4);
        w.SetFacility(7, c.size, c.size);
        const Snapshot before = Take(w.mgr);
        const std::string where = std::to_string(c.size) + "x" + std::to_string(c.size) + " at (" +
                                  std::to_string(c.x) + "," + std::to_string(c.y) + ")";

        // Base 264 is past the last base, so no base word is changed. Otherwise deletion would
        // leave 0xFFFF in that word and the final comparison would fail.
        ASSERT_EQ(w.mgr.AddBuilding(7, c.x, c.y, 264), AddBuildingResult::Added) << where;
        // Looks three tiles around the position to catch tiles covered by mistake. Coordinates are
        // unsigned, so the start is set to 0 below 3 instead of wrapping round to a huge number.
        for (uint32_t y = c.y < 3 ? 0 : c.y - 3; y <= std::min(c.y + 3, kMapHeight - 1); ++y) {
            for (uint32_t x = c.x < 3 ? 0 : c.x - 3; x <= std::min(c.x + 3, kMapWidth - 1); ++x) {
                const bool covered = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
                EXPECT_EQ(w.Word(kMapTile, Tile(x, y), T::kBuilding), covered ? 0u : kNone16)
                    << where << ", tile (" << x << "," << y << ")";
            }
        }
        EXPECT_EQ(w.List(kDistrict, 4, DistrictLayout::kBuildings).Values(), (Values{0}));

        w.mgr.DeleteBuilding(0);
        EXPECT_TRUE(Unchanged(before, w.mgr)) << where;
    }
}

TEST(AddBuildingTest, LinksTheNewBuildingEverywhere) {
    World w;
    w.DistrictEverywhere(4);
    w.SetFacility(8, 2, 2, 800);
    // Buildings 0 and 1 are in use, so the new one must become building 2.
    w.UseBuilding(0);
    w.UseBuilding(1);
    // Index 2 has to land between 0 and 9, which shows that district lists are kept in ascending
    // order.
    w.SetList(kDistrict, 4, DistrictLayout::kBuildings, {0, 9});
    w.SetWord(kMapTile, Tile(31, 31), T::kBuilding, 3);  // names a building not in use

    ASSERT_EQ(w.mgr.AddBuilding(8, 30, 30, 12), AddBuildingResult::Added);
    EXPECT_TRUE(w.mgr.IsRecordValid(kBuilding, 2));
    const std::pair<uint32_t, uint32_t> words[] = {
        {Bu::kFacility, 8}, {Bu::kTile, Tile(30, 30)}, {Bu::kDurability, 800}, {Bu::kLp10, 0}, {Bu::kLp14, 0},
        {Bu::kLp18, 2},     {Bu::kOwnerKind, 0}};
    for (const auto& [offset, value] : words) EXPECT_EQ(w.Word(kBuilding, 2, offset), value) << "word at " << offset;
    EXPECT_EQ(w.TileBuildings(30, 30, 31, 31), (Values{2, 2, 2, 2}));
    EXPECT_EQ(w.List(kDistrict, 4, DistrictLayout::kBuildings).Values(), (Values{0, 2, 9}));
    EXPECT_EQ(w.Word(kBase, 12, B::kBuilding), 2u);
    EXPECT_EQ(w.Word(kBase, 11, B::kBuilding), kSpareBuilding);

    // A base not in use keeps its building word.
    w.SetWord(kBase, 13, B::kCorps, kNone16);
    // The building is still added; a base that is not in use only loses the link, it does not
    // cause a refusal.
    ASSERT_EQ(w.mgr.AddBuilding(8, 40, 40, 13), AddBuildingResult::Added);
    EXPECT_EQ(w.Word(kBase, 13, B::kBuilding), kSpareBuilding);
}

TEST(AddBuildingTest, RefusesWithTheRuleAndChangesNothing) {
    using R = AddBuildingResult;
    // The defaults place facility 7, a 3x3 one, at (20,20), which succeeds when nothing else is
    // changed. It covers 19 to 21 both ways, so the rows for single tiles use the corners (21,21)
    // and (19,19).
    struct Case {
        const char* name;
        R expected;
        std::function<void(World&)> setup;
        uint32_t facility = 7;
        uint32_t x = 20;
        uint32_t y = 20;
        uint32_t version = 7;
    };
    const auto none = [](World&) {};
    const Case cases[] = {
        {"facility out of range", R::FacilityNotInUse, none, 59},
        {"facility past the base edition", R::FacilityNotInUse, none, 51, 20, 20, 4},
        {"x off the map", R::TileOffMap, none, 7, 792},
        {"y off the map", R::TileOffMap, none, 7, 20, 384},
        {"size 3 by 2", R::FacilitySizeUnusable, [](World& w) { w.SetFacility(7, 3, 2); }},
        {"size 0", R::FacilitySizeUnusable, [](World& w) { w.SetFacility(7, 0, 0); }},
        {"size 4", R::FacilitySizeUnusable, [](World& w) { w.SetFacility(7, 4, 4); }},
        {"3x3 at (0,5)", R::FootprintOffMap, none, 7, 0, 5},
        {"3x3 at (5,0)", R::FootprintOffMap, none, 7, 5, 0},
        {"3x3 at (791,5)", R::FootprintOffMap, none, 7, 791, 5},
        {"3x3 at (5,383)", R::FootprintOffMap, none, 7, 5, 383},
        {"2x2 at (791,5)", R::FootprintOffMap, none, 8, 791, 5},
        {"2x2 at (5,383)", R::FootprintOffMap, none, 8, 5, 383},
        {"district not in use", R::TileInNoDistrict, [](World& w) { w.Record(kDistrict, 4)[4] = 0; }},
        {"centre tile in no district", R::TileInNoDistrict,
         [](World& w) { w.SetWord(kMapTile, Tile(20, 20), T::kDistrict, kNone16); }},
        {"footprint tile in another district", R::TileOfOtherDistrict,
         [](World& w) {
             w.Record(kDistrict, 6)[4] = 'B';
             w.SetWord(kMapTile, Tile(21, 21), T::kDistrict, 6);
         }},
        {"footprint tile holding a building in use", R::TileHoldsBuilding,
         [](World& w) {
             w.UseBuilding(5);
             w.SetWord(kMapTile, Tile(19, 19), T::kBuilding, 5);
         }},
        {"no free building", R::NoFreeBuilding,
         [](World& w) {
             // No tile names any of these buildings, so every tile check passes and the search for
             // a free index is what fails.
             for (uint32_t b = 0; b < 8192; ++b) w.UseBuilding(b);
         }},
    };
    for (const Case& c : cases) {
        World w(c.version);
        w.DistrictEverywhere(4);
        w.SetFacility(7, 3, 3);
        w.SetFacility(8, 2, 2);
        // Facility 51 gets a usable size, so under version 4 it can only be refused for being past
        // that version's range.
        w.SetFacility(51, 1, 1);
        c.setup(w);
        const Snapshot before = Take(w.mgr);
        EXPECT_EQ(w.mgr.AddBuilding(c.facility, c.x, c.y, 12), c.expected) << c.name;
        EXPECT_TRUE(Unchanged(before, w.mgr)) << c.name;
    }
}

TEST(DeleteBuildingTest, ClearsEveryReferenceAndSparesItsNeighbour) {
    World w;
    w.DistrictEverywhere(4);
    w.SetFacility(9, 1, 1);
    ASSERT_EQ(w.mgr.AddBuilding(9, 21, 20, 14), AddBuildingResult::Added);  // building 0 beside the one deleted
    ASSERT_EQ(w.mgr.AddBuilding(9, 20, 20, 12), AddBuildingResult::Added);  // building 1
    // A second base naming building 1, so that clearing only the base given to AddBuilding would
    // not be enough.
    w.SetWord(kBase, 13, B::kBuilding, 1);

    w.mgr.DeleteBuilding(1);
    EXPECT_FALSE(w.mgr.IsRecordValid(kBuilding, 1));
    const std::pair<uint32_t, uint32_t> words[] = {{Bu::kFacility, kNone16}, {Bu::kTile, kNone32},
                                                   {12, 0}, {16, 0}, {20, 0}, {24, kNone32}, {28, 0}};
    for (const auto& [offset, value] : words) EXPECT_EQ(w.Word(kBuilding, 1, offset), value) << "word at " << offset;
    // Row by row over the 3x3 area, only entry 5, the tile (21,20), still holds a building: number
    // 0, the neighbour.
    EXPECT_EQ(w.TileBuildings(19, 19, 21, 21), (Values{kNone16, kNone16, kNone16, kNone16, kNone16, 0, kNone16,
                                                       kNone16, kNone16}));
    EXPECT_EQ(w.List(kDistrict, 4, DistrictLayout::kBuildings).Values(), (Values{0}));
    EXPECT_EQ(w.Word(kBase, 12, B::kBuilding), kNone16);
    EXPECT_EQ(w.Word(kBase, 13, B::kBuilding), kNone16);
    EXPECT_EQ(w.Word(kBase, 14, B::kBuilding), 0u);
}

// Deleting a building whose facility no longer gives its placed size must still free its
// tiles and its district, or a later building reusing the index would inherit them.
TEST(DeleteBuildingTest, FreesTilesAndDistrictWhateverTheFacilitySaysNow) {
    struct Case {
        const char* name;
        std::function<void(World&)> change;
    };
    const Case cases[] = {
        {"facility now 1x1", [](World& w) { w.SetFacility(7, 1, 1); }},
        {"facility now 4x4", [](World& w) { w.SetFacility(7, 4, 4); }},
        {"facility now 3x2", [](World& w) { w.SetFacility(7, 3, 2); }},
        {"kind no facility", [](World& w) { w.SetWord(kBuilding, 0, Bu::kFacility, 59); }},
    };
    for (const Case& c : cases) {
        World w;
        w.DistrictEverywhere(4);
        w.SetFacility(7, 3, 3);
        ASSERT_EQ(w.mgr.AddBuilding(7, 20, 20, 264), AddBuildingResult::Added) << c.name;
        c.change(w);
        w.mgr.DeleteBuilding(0);
        // The building covered 19 to 21 both ways, so the 25 tiles from 18 to 22 take in the
        // footprint and a ring around it. Tiles have to be found by the building number they hold,
        // since the facility's size cannot be relied on.
        EXPECT_EQ(w.TileBuildings(18, 18, 22, 22), Values(25, kNone16)) << c.name;
        EXPECT_TRUE(w.List(kDistrict, 4, DistrictLayout::kBuildings).Empty()) << c.name;
    }
}

TEST(DeleteBuildingTest, IgnoresABuildingNotInUse) {
    for (uint32_t building : {5u, 8192u, 0xFFFFFFFFu}) {
        World w;
        w.DistrictEverywhere(4);
        // Free building 5 is given a position, a tile, a base and a district entry, as if it were
        // placed. Its facility word is still 0xFFFF, and that alone must make the call do nothing.
        w.SetWord(kBuilding, 5, Bu::kTile, Tile(20, 20));
        w.SetWord(kMapTile, Tile(20, 20), T::kBuilding, 5);
        w.SetWord(kBase, 12, B::kBuilding, 5);
        w.SetList(kDistrict, 4, DistrictLayout::kBuildings, {5});
        const Snapshot before = Take(w.mgr);
        w.mgr.DeleteBuilding(building);
        EXPECT_TRUE(Unchanged(before, w.mgr)) << "building " << building;
    }
}

TEST(DeleteBuildingTest, APositionOffTheMapLeavesTilesAndDistricts) {
    World w;
    w.DistrictEverywhere(4);
    w.UseBuilding(0);
    // 792 * 384 = 304128 is one past the last tile. Without a usable position the edit leaves
    // tiles and districts alone, even those that name the building, but it still frees the record
    // and clears base 12.
    w.SetWord(kBuilding, 0, Bu::kTile, kMapWidth * kMapHeight);
    w.SetWord(kMapTile, 0, T::kBuilding, 0);
    w.SetWord(kBase, 12, B::kBuilding, 0);
    w.SetList(kDistrict, 4, DistrictLayout::kBuildings, {0});

    w.mgr.DeleteBuilding(0);
    EXPECT_FALSE(w.mgr.IsRecordValid(kBuilding, 0));
    EXPECT_EQ(w.Word(kBase, 12, B::kBuilding), kNone16);
    EXPECT_EQ(w.Word(kMapTile, 0, T::kBuilding), 0u);
    EXPECT_EQ(w.List(kDistrict, 4, DistrictLayout::kBuildings).Values(), (Values{0}));
}

// --- people lists ---

struct PeopleOp {
    const char* name;
    // A pointer to the member function, so the same tests can drive both edits. The arguments are
    // general, kind and owner.
    bool (CGameDataMgr::*assign)(uint32_t, uint32_t, uint32_t);
    uint32_t table;
    // Offsets of the four lists in the owner's record, placed so that the kind passed to the edit
    // is the position in this array.
    std::array<uint32_t, 4> lists;
    uint32_t owners;
};

const PeopleOp kPeopleOps[] = {
    {"AssignForceList", &CGameDataMgr::AssignForceList, kForce,
     {F::kYouths, F::kCharList2, F::kCharList3, F::kPrincesses}, 66},
    {"AssignBaseList", &CGameDataMgr::AssignBaseList, kBase, {212, 224, 236, 248}, 264},
};

// General 20 listed by owner 2 (kind 0) and owner 7 (kind 3), in both tables.
void ListGeneral20(World& w) {
    for (const PeopleOp& op : kPeopleOps) {
        // General 20 is put in two lists per table so that removal has to search all owners and
        // kinds. Owner 9's list of kind 1 lacks it and has 3 and 30, leaving a gap where 20
        // belongs.
        w.SetList(op.table, 2, op.lists[0], {5, 20});
        w.SetList(op.table, 7, op.lists[3], {20});
        w.SetList(op.table, 9, op.lists[1], {3, 30});
    }
}

// Counts the lists of one table that contain the general, over all owners and all four kinds.
// After a successful move the answer must be exactly 1.
uint32_t ListsHolding(World& w, const PeopleOp& op, uint32_t general) {
    uint32_t count = 0;
    for (uint32_t o = 0; o < op.owners; ++o) {
        for (uint32_t list : op.lists) count += w.List(op.table, o, list).Contains(general) ? 1 : 0;
    }
    return count;
}

TEST(AssignPeopleListTest, MovesTheGeneralIntoOneListOnly) {
    for (const PeopleOp& op : kPeopleOps) {
        World w;
        ListGeneral20(w);
        // The loop variable is a reference into kPeopleOps, so comparing addresses tells which of
        // the two entries is running.
        const PeopleOp& other = &op == &kPeopleOps[0] ? kPeopleOps[1] : kPeopleOps[0];
        const Snapshot before = Take(w.mgr);

        ASSERT_TRUE((w.mgr.*op.assign)(20, 1, 9)) << op.name;
        EXPECT_EQ(w.List(op.table, 9, op.lists[1]).Values(), (Values{3, 20, 30})) << op.name;
        EXPECT_EQ(w.List(op.table, 2, op.lists[0]).Values(), (Values{5})) << op.name;
        EXPECT_TRUE(w.List(op.table, 7, op.lists[3]).Empty()) << op.name;
        EXPECT_EQ(ListsHolding(w, op, 20), 1u) << op.name;
        EXPECT_EQ(ListsHolding(w, other, 20), 2u) << op.name << " touched the other table's lists";
        // Only the record bytes are compared here, because the lists are meant to change: moving a
        // general edits container contents and no word in the image.
        EXPECT_TRUE(std::equal(before.bytes.begin(), before.bytes.end(), w.mgr.Database().Bytes()))
            << op.name << " changed a record word";
    }
}

TEST(AssignPeopleListTest, NoOwnerOnlyTakesTheGeneralOut) {
    for (const PeopleOp& op : kPeopleOps) {
        // Either the "nobody" value or the first index past the table means no new owner. The call
        // still answers true, and the general is taken out of every list.
        for (uint32_t owner : {kNoOwner, op.owners}) {
            World w;
            ListGeneral20(w);
            ASSERT_TRUE((w.mgr.*op.assign)(20, 0, owner)) << op.name << " owner " << owner;
            EXPECT_EQ(ListsHolding(w, op, 20), 0u) << op.name << " owner " << owner;
            EXPECT_EQ(w.List(op.table, 2, op.lists[0]).Values(), (Values{5})) << op.name;
        }
    }
}

TEST(AssignPeopleListTest, RefusesABadKindOrGeneralAndChangesNothing) {
    struct Case {
        uint32_t general, kind, version;
    };
    // In turn: a kind past 3, a general past the last one, a general that version 4 does not have,
    // and the "nobody" value used as a general.
    const Case cases[] = {{20, 4, 7}, {2600, 0, 7}, {2370, 0, 4}, {kNoOwner, 0, 7}};
    for (const PeopleOp& op : kPeopleOps) {
        for (const Case& c : cases) {
            World w(c.version);
            ListGeneral20(w);
            // Puts the refused number into a list first. An edit that removed it before checking
            // its arguments would then show up in the comparison.
            w.List(op.table, 2, op.lists[0]).PushBack(c.general);
            const Snapshot before = Take(w.mgr);
            EXPECT_FALSE((w.mgr.*op.assign)(c.general, c.kind, 9)) << op.name << " general " << c.general;
            EXPECT_TRUE(Unchanged(before, w.mgr)) << op.name << " general " << c.general;
        }
    }
}

}  // namespace
