/*
 * Runs the whole table read against a fake game and compares the image with what was laid into
 * that game's memory. The tests share one path: build a GameAndImage, write records, texts or
 * containers through its game, give the image known contents where keeping them matters, call
 * ReadAllTablesFromGame, then look at image records, container slots and the text pool. Game data
 * must be laid before that call. What cannot be read has to leave the image as it was while the
 * call still returns true. The last test runs the same data in both batching modes and expects
 * identical results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "TransferTestSupport.h"
#include "database/ByteAccess.h"
#include "database/layouts/CatalogueLayout.h"
#include "database/layouts/MapLayout.h"
#include "database/layouts/ScenarioLayout.h"
#include "database/layouts/PeopleLayout.h"
#include "gamelink/TableTransfer.h"
#include "gamelink/TransferLayout.h"

using namespace tavrin;
using namespace tavrin::test;

namespace {

using Values = std::vector<uint32_t>;

// Neighbouring bytes differ by 7 modulo 256, so a value repeats only after 256 bytes and a copy
// that lands a few bytes off is noticed. Seed 0x3C gives 0x3C, 0x43, 0x4A and so on; the cast
// makes larger sums wrap.
std::vector<uint8_t> Pattern(uint32_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (uint32_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
    return bytes;
}

// Takes a game offset, not an image offset. The four bytes of a pointer field are rewritten as an
// index, so they cannot be compared byte for byte with the game.
bool InPointerField(const TableTransfer& t, uint32_t offset) {
    return std::any_of(t.pointers.begin(), t.pointers.end(),
                       [&](const PointerField& p) { return offset >= p.offset && offset < p.offset + 4u; });
}

// Game offsets copied into the image as bytes (raw ranges and tagged references).
bool Copied(const TableTransfer& t, uint32_t offset) {
    // Ranges are half open: offset 4 with length 13 covers bytes 4 to 16.
    for (const RawRange& r : t.ranges) {
        if (offset >= r.offset && offset < uint32_t{r.offset} + r.length) return true;
    }
    // A tagged reference occupies three words, 12 bytes. The other container kinds do not count as
    // copied, because their place in the image record holds a handle that must survive the read.
    for (const ContainerField& c : t.containers) {
        if (c.kind == GameContainer::TaggedRef && offset >= c.offset && offset < c.offset + 12u) return true;
    }
    return false;
}

// Base names take 13 bytes each in the image, which is also the stride the string test uses to
// find record 7 at 13 * 7.
uint32_t ImageRecordBytes(uint32_t table) { return table == kBaseName ? 13 : kTables[table].imageRecordSize; }

}  // namespace

TEST(ReadTablesTest, RawRangesAreCopiedAndOtherBytesKept) {
    GameAndImage g;
    for (uint32_t table : kTransferOrder) {
        // Record 1 is used where possible, so that a read which ignores the index or uses a wrong
        // record size shows up; kGlobalInfo is addressed as record 0.
        const uint32_t index = table == kGlobalInfo ? 0 : 1;
        // The pattern fills the whole game record, pointer fields and container headers included,
        // and the table number as seed makes records of different tables differ.
        g.game.SetBytes(table, index, 0, Pattern(kTables[table].gameRecordSize, static_cast<uint8_t>(table)));
        uint8_t* image = g.Image(table, index);
        const std::vector<uint8_t> mark = Pattern(ImageRecordBytes(table), 0x3C);
        // Keep the container handles of the image's slots; mark every other byte.
        for (uint32_t i = 0; i < mark.size(); ++i) {
            // The loop counts image bytes, while the transfer tables speak of game offsets;
            // imageBias turns the first into the second. A byte is marked only if the read is due
            // to overwrite it, so a skipped range would leave the mark behind.
            if (Copied(kTableTransfers[table], i + kTableTransfers[table].imageBias)) image[i] = mark[i];
        }
    }
    // Taken after marking and before the read. Entry n belongs to kTransferOrder[n], and the
    // checking loop relies on that pairing.
    std::vector<std::vector<uint8_t>> before;
    for (uint32_t table : kTransferOrder) {
        const uint8_t* image = g.Image(table, table == kGlobalInfo ? 0 : 1);
        before.emplace_back(image, image + ImageRecordBytes(table));
    }
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    for (size_t n = 0; n < kTransferOrder.size(); ++n) {
        const uint32_t table = kTransferOrder[n];
        const TableTransfer& t = kTableTransfers[table];
        // The expected bytes are generated again instead of being read back from the fake game, so
        // the comparison does not depend on its memory.
        const std::vector<uint8_t> game = Pattern(kTables[table].gameRecordSize, static_cast<uint8_t>(table));
        const uint8_t* image = g.Image(table, table == kGlobalInfo ? 0 : 1);
        for (uint32_t i = 0; i < ImageRecordBytes(table); ++i) {
            const uint32_t offset = i + t.imageBias;
            // This has to come before the Copied test: where a pointer lies inside a copied range,
            // its bytes end up as an index and no longer equal the game's.
            if (InPointerField(t, offset)) continue;
            if (Copied(t, offset)) {
                ASSERT_EQ(image[i], game[offset]) << kTables[table].name << " byte " << offset;
            } else {
                // These bytes include the container handles. A changed one would cut the record
                // off from its container.
                ASSERT_EQ(image[i], before[n][i]) << kTables[table].name << " byte " << offset;
            }
        }
    }
}

TEST(ReadTablesTest, PointerFieldsBecomeIndexesOfTheirTargets) {
    struct Case {
        uint32_t table, index, offset, target, targetIndex;
    };
    // The cases mix first and high records, such as general 2599 and building 8191, and include
    // tables that point into themselves, such as technology 84 to 83. Target index 0 appears too,
    // since it must stay distinct from a null pointer.
    const Case cases[] = {
        {kGlobalInfo, 0, 544, kCorps, 99},     {kGlobalInfo, 0, 672, kGeneral, 2599}, {kForce, 2, 188, kGeneral, 17},
        {kForce, 65, 332, kCulture, 31},       {kCorps, 5, 8, kForce, 3},            {kBase, 5, 260, kBaseName, 9},
        {kBase, 263, 276, kDistrict, 567},     {kDistrict, 1, 52, kProvince, 65},    {kGeneral, 2599, 328, kForce, 1},
        {kRename, 141, 84, kRename, 0},        {kItem, 452, 212, kGeneral, 2},       {kCastleType, 10, 100, kTechnology, 84},
        {kOffice, 59, 44, kGeneral, 6},        {kProvince, 0, 4, kRegion, 11},       {kCourtRank, 249, 52, kGeneral, 0},
        {kFacility, 58, 144, kCulture, 4},     {kTechnology, 84, 84, kTechnology, 83}, {kBuilding, 8191, 4, kFacility, 58},
    };
    GameAndImage g;
    for (const Case& c : cases) g.game.SetPointer(c.table, c.index, c.offset, c.target, c.targetIndex);
    // A null pointer means no record and must become 0xFFFF; 0 would name the target table's first
    // record, as in the court rank case above.
    g.game.SetU32(kCorps, 1, CorpsLayout::kCommander, 0);
    g.game.SetU32(kBuilding, 3, BuildingLayout::kTile, 52 * 77 + 5);  // map tiles are not looked up: kept as the game has it
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    for (const Case& c : cases) {
        // The game offset is applied to the image record without a bias, so a case added here must
        // be for a table whose image record starts at the same offset as the game's.
        EXPECT_EQ(LoadU32(g.Image(c.table, c.index) + c.offset), c.targetIndex)
            << kTables[c.table].name << " " << c.index << " @" << c.offset;
    }
    EXPECT_EQ(LoadU32(g.Image(kCorps, 1) + CorpsLayout::kCommander), 0xFFFFu);
    // 52 * 77 + 5 is 4009, which is not a multiple of 52. Dividing by the record size and
    // multiplying back would lose the 5, so an exact match shows that the value was left alone.
    EXPECT_EQ(LoadU32(g.Image(kBuilding, 3) + BuildingLayout::kTile), 52u * 77 + 5);
}

TEST(ReadTablesTest, StringsAreDecodedIntoTheirPoolSlots) {
    struct Case {
        uint32_t table, index, offset;
        const char* text;
        uint32_t position;
    };
    // A position is the segment's first unit plus the slot width times the record index, counted
    // in UTF-16 units. Family names of generals start at 90988 with 11 units each, so general 5 is
    // at 91043. Segments follow each other: 90988 + 11 * 2600 is 119588, where the given names
    // begin. Changing one slot width or record count therefore moves the positions after it.
    const Case cases[] = {
        {kGlobalInfo, 0, 4, "Sengoku", 0},
        {kGlobalInfo, 0, 27, "A long description", 23},
        {kForce, 3, 4, "Oda", 61462 + 13 * 3},
        {kDistrict, 2, 4, "Owari", 62320 + 11 * 2},
        {kGeneral, 5, 4, "Takeda", 90988 + 11 * 5},
        {kGeneral, 5, 15, "Shingen", 119588 + 11 * 5},
        {kGeneral, 5, 64, "Lord of Kai", 148188 + 153 * 5},
        {kRename, 1, 4, "Hashiba", 68568 + 11},
        {kRename, 1, 15, "Hideyoshi", 70130 + 11},
        {kItem, 452, 4, "Sword", 545988 + 15 * 452},
        {kItem, 452, 52, "Sharp", 552783 + 153 * 452},
        {kRegion, 11, 4, "Kinai", 81488 + 7 * 11},
        {kCastleType, 10, 4, "Yamajiro", 81572 + 11 * 10},
        {kCastleType, 10, 36, "On a hill", 81693 + 49 * 10},
        {kOffice, 59, 4, "Kanrei", 89168 + 13 * 59},
        {kProvince, 65, 70, "Mino", 622092 + 11 * 65},
        {kCourtRank, 249, 4, "Dainagon", 85418 + 15 * 249},
        {kFacility, 58, 4, "Gold mine", 82232 + 15 * 58},
        {kFacility, 58, 46, "Gold", 83117 + 39 * 58},
        {kTroopType, 30, 4, "Ashigaru", 71692 + 11 * 30},
        {kTroopType, 30, 34, "Spears", 72033 + 37 * 30},
        {kTactic, 71, 4, "Charge", 73180 + 11 * 71},
        {kTactic, 71, 36, "Fast", 73972 + 43 * 71},
        {kTechnology, 84, 4, "Guns", 77068 + 11 * 84},
        {kTechnology, 84, 36, "Fire", 78003 + 41 * 84},
        {kCulture, 31, 4, "Kyo", 622908 + 9 * 31},
        {kCulture, 31, 32, "Old ways", 623196 + 41 * 31},
        {kBaseName, 7, 4, "Kiyosu", 58030 + 13 * 7},
        {kForce, 4, 4, "ABCDEFGHIJKLM", 61462 + 13 * 4},  // fills the field: its last byte is lost
    };
    GameAndImage g;
    for (const Case& c : cases) g.game.SetText(c.table, c.index, c.offset, c.text);
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    for (const Case& c : cases) {
        // Widening char by char is enough because the texts are plain ASCII, which has the same
        // values in UTF-16.
        std::u16string expected(c.text, c.text + std::strlen(c.text));
        // The 13 letters leave no room for a terminator in the 13-byte field, so the pool gets the
        // 12 letters up to L.
        if (c.table == kForce && c.index == 4) expected.pop_back();
        EXPECT_EQ(g.PoolText(c.position), expected) << c.text;
    }
    // The read also fills segments of joined names, made of family and given name without a space.
    // Their slots are 21 units wide: general 5 is at 448 + 105 = 553, rename 1 at 55048 + 21 =
    // 55069.
    EXPECT_EQ(g.PoolText(448 + 21 * 5), u"TakedaShingen");
    EXPECT_EQ(g.PoolText(55048 + 21 * 1), u"HashibaHideyoshi");
    // A base name is kept twice, as decoded text in the pool and as the game's bytes in the
    // database member, so both are checked.
    const uint8_t* name = g.data->Database().Member(DbMember::BaseNames) + 13 * 7;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(name)), "Kiyosu");
}

TEST(ReadTablesTest, TextsFollowTheGameLanguageOfTheVersion) {
    GameAndImage g(8);  // a Chinese edition: Big5
    // Two double-byte characters and a terminator. The second byte, 0x5A, is also the ASCII letter
    // Z, so decoding byte by byte or with another code page would not give the expected two
    // characters.
    g.game.SetBytes(kGeneral, 0, 4, {0xAA, 0x5A, 0xA5, 0xD0, 0});
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    EXPECT_EQ(g.PoolText(90988), u"武田");
}

TEST(ReadTablesTest, ContainersAreReadIntoTheImagesContainers) {
    GameAndImage g;
    FakeGame& game = g.game;
    // The null entry in the middle must become 0xFFFF and keep its place; dropping it would shift
    // the entries behind it.
    game.PutList(kForce, 0, ForceLayout::kYouths,
                 {game.RecordAddress(kGeneral, 4), 0, game.RecordAddress(kGeneral, 2599)});
    game.PutList(kGlobalInfo, 0, GlobalInfoLayout::kLp26C, {game.RecordAddress(kForce, 65)});
    // This list holds plain values, not record addresses, so even a number that looks like an
    // address must arrive unchanged.
    game.PutList(kTechnology, 1, TechnologyLayout::kCrests, {0xDEADBEEF, 7});
    game.PutVector(kTactic, 0, TacticLayout::kTroopTypes,
                   {game.RecordAddress(kTroopType, 3), game.RecordAddress(kTroopType, 30)});
    game.PutVector(kGeneral, 2, GeneralLayout::kFavoured, {game.RecordAddress(kGeneral, 1), 0});
    // Forty bits need two words. The third word is all ones, so that reading past the count would
    // show up as extra set flags.
    game.PutBitVector(kCorps, 2, CorpsLayout::kPolicies, 40, {0x80000001, 0xFF, 0xFFFFFFFF});
    game.PutBitVector(kProvince, 0, ProvinceLayout::kEvents, 64, {0x3});  // storage shorter than the count
    // The arguments after the offset are the reference's first, second and third word. With 3 in
    // the third word the first is taken as a base's address and becomes an index; with 2, in the
    // next call, it stays as it is.
    game.PutTaggedRef(kBase, 0, BaseLayout::kFirstRef, game.RecordAddress(kBase, 7), 0x55, 3);
    game.PutTaggedRef(kBase, 0, BaseLayout::kSecondRef, 0x1234, 0x66, 2);
    game.PutTaggedRef(kGeneral, 9, GeneralLayout::kLocationBase, game.RecordAddress(kBase, 263), 1, 3);
    GameDatabase& db = g.data->Database();
    // An empty list in the game is a successful read, so it must clear this entry. That differs
    // from a list that cannot be read, which leaves the image's list alone.
    db.ListAt(g.Image(kForce, 1) + ForceLayout::kYouths)->PushBack(12);  // the game's list is empty

    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));

    EXPECT_EQ(db.ListAt(g.Image(kForce, 0) + ForceLayout::kYouths)->Values(), (Values{4, 0xFFFF, 2599}));
    EXPECT_EQ(db.ListAt(g.Image(kGlobalInfo, 0) + GlobalInfoLayout::kLp26C)->Values(), (Values{65}));
    EXPECT_EQ(db.ListAt(g.Image(kTechnology, 1) + TechnologyLayout::kCrests)->Values(), (Values{0xDEADBEEF, 7}));
    EXPECT_TRUE(db.ListAt(g.Image(kForce, 1) + ForceLayout::kYouths)->Empty());
    EXPECT_EQ(db.SlotAs<IndexVector>(g.Image(kTactic, 0) + TacticLayout::kTroopTypes)->Values(), (Values{3, 30}));
    EXPECT_EQ(db.SlotAs<IndexVector>(g.Image(kGeneral, 2) + GeneralLayout::kFavoured)->Values(), (Values{1, 0xFFFF}));

    // Bits count from the lowest of each word: 0x80000001 sets flags 0 and 31, and 0xFF in the
    // second word sets 32 to 39, which makes 31 to 39 one run.
    std::vector<uint8_t> corpsBits(40, 0);
    corpsBits[0] = 1;
    for (size_t i = 31; i < 40; ++i) corpsBits[i] = 1;
    EXPECT_EQ(db.SlotAs<FlagVector>(g.Image(kCorps, 2) + CorpsLayout::kPolicies)->Values(), corpsBits);
    // The single stored word, 0x3, sets flags 0 and 1. The count still decides the size, so the 32
    // flags without storage are present and clear.
    std::vector<uint8_t> provinceBits(64, 0);
    provinceBits[0] = provinceBits[1] = 1;
    EXPECT_EQ(db.SlotAs<FlagVector>(g.Image(kProvince, 0) + ProvinceLayout::kEvents)->Values(), provinceBits);

    const uint8_t* base = g.Image(kBase, 0);
    EXPECT_EQ(LoadU32(base + 4), 7u);
    EXPECT_EQ(LoadU32(base + 8), 0x55u);
    EXPECT_EQ(LoadU32(base + 12), 3u);
    EXPECT_EQ(LoadU32(base + 16), 0x1234u);
    EXPECT_EQ(LoadU32(base + 24), 2u);
    EXPECT_EQ(LoadU32(g.Image(kGeneral, 9) + GeneralLayout::kLocationBase), 263u);
}

TEST(ReadTablesTest, BitVectorsReadNoMoreWordsThanTheCountNeeds) {
    GameAndImage g;
    // A readable page is followed by one that faults, and the word goes into the last four bytes
    // of the first, at 0x0A000FFC. Reading even one word too many touches the second page and
    // fails.
    const uint32_t storage = 0x0A000000;
    g.memory->Map(storage, 0x1000);
    g.memory->Map(storage + 0x1000, 0x1000, PageAccess::Fault);
    g.memory->StoreU32(storage + 0xFFC, 0x1);
    // One word; the storage claims two, the second unreadable.
    constexpr uint16_t kBits = FacilityLayout::kTownKinds;
    // The header is written field by field because the storage has to sit exactly at the page
    // boundary. Its end, 0x0A001004, is 8 bytes past the start and so claims two words, while 32
    // bits need one.
    g.game.SetU32(kFacility, 0, kBits + game_layout::kBitCount, 32);
    g.game.SetU32(kFacility, 0, kBits + game_layout::kBitStorageStart, storage + 0xFFC);
    g.game.SetU32(kFacility, 0, kBits + game_layout::kBitStorageEnd, storage + 0x1004);
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    const std::vector<uint8_t>& bits = g.data->Database().SlotAs<FlagVector>(g.Image(kFacility, 0) + kBits)->Values();
    // Checked with ASSERT because an empty vector would make the access to bits[0] below invalid.
    ASSERT_EQ(bits.size(), 32u);
    EXPECT_EQ(bits[0], 1);
}

TEST(ReadTablesTest, ContainersThatCannotBeReadWholeStayAsTheyWere) {
    struct Case {
        const char* name;
        uint32_t table, offset;
        // A plain function pointer, so the lambdas below cannot capture and must take all they
        // need from the arguments.
        void (*lay)(GameAndImage&, uint32_t table, uint32_t offset);
    };
    const Case cases[] = {
        {"list node unreadable", kForce, 92,
         [](GameAndImage& g, uint32_t table, uint32_t offset) {
             // The header has the head's address at +4 and the count at +8; a node has its next
             // link at 0 and its value at +8. The walk goes from head to good and fails at bad,
             // which the count of 2 makes it visit.
             const uint32_t head = 0x0B000000, good = 0x0B000010, bad = 0x0B001000;
             g.memory->Map(head, 0x1000);
             g.memory->Map(bad, 0x1000, PageAccess::Fault);
             g.memory->StoreU32(head, good);
             g.memory->StoreU32(good, bad);
             // The first node holds a valid general, so a reader that stored entries while still
             // walking would leave a 1 in the image's list.
             g.memory->StoreU32(good + 8, g.game.RecordAddress(kGeneral, 1));
             g.game.SetU32(table, 0, offset + 4, head);
             g.game.SetU32(table, 0, offset + 8, 2);
         }},
        {"list head unreadable", kForce, 92,
         [](GameAndImage& g, uint32_t table, uint32_t offset) {
             g.game.SetU32(table, 0, offset + 4, 0x0C000000);
             g.game.SetU32(table, 0, offset + 8, 1);
         }},
        {"list count implausible", kForce, 92,
         [](GameAndImage& g, uint32_t table, uint32_t offset) {
             // The list is laid correctly first, so that the count is the one thing wrong with it.
             g.game.PutList(table, 0, offset, {0});
             g.game.SetU32(table, 0, offset + 8, 0xFFFFFFF0);
         }},
        {"vector end before first", kTactic, 80,
         [](GameAndImage& g, uint32_t table, uint32_t offset) {
             // The end lies 16 bytes before the start. As an unsigned difference that is
             // 0xFFFFFFF0, a huge size instead of a negative one.
             g.game.SetU32(table, 0, offset + 4, 0x0B000010);
             g.game.SetU32(table, 0, offset + 8, 0x0B000000);
         }},
        {"vector storage unreadable", kTactic, 80,
         [](GameAndImage& g, uint32_t table, uint32_t offset) {
             g.game.SetU32(table, 0, offset + 4, 0x0C000000);
             g.game.SetU32(table, 0, offset + 8, 0x0C000008);
         }},
        {"bit count implausible", kCorps, 32,
         [](GameAndImage& g, uint32_t table, uint32_t offset) {
             // Storage shorter than the count is accepted elsewhere, so it is the size of the
             // count that must be refused here. Adding 31 to it in 32 bits to round up to words
             // would wrap to 30 and give zero words.
             g.game.PutBitVector(table, 0, offset, 0xFFFFFFFF, {1});
         }},
        {"bit storage unreadable", kCorps, 32,
         [](GameAndImage& g, uint32_t table, uint32_t offset) {
             // The count is at the start of the header, the storage bounds at +8 and +12. Eight
             // bits need one word, so the read has to touch the storage.
             g.game.SetU32(table, 0, offset, 8);
             g.game.SetU32(table, 0, offset + 8, 0x0C000000);
             g.game.SetU32(table, 0, offset + 12, 0x0C000004);
         }},
        {"header unreadable", kForce, 92,
         [](GameAndImage& g, uint32_t table, uint32_t offset) {
             g.game.PutList(table, 0, offset, {0});
             g.memory->SetAccess(g.game.FieldAddress(table, 0, offset), 1, PageAccess::Fault);
         }},
    };
    for (const Case& c : cases) {
        // Each case gets its own game and image, so damage laid by one cannot affect the next.
        GameAndImage g;
        c.lay(g, c.table, c.offset);
        GameDatabase& db = g.data->Database();
        const uint8_t* slot = g.Image(c.table, 0) + c.offset;
        // A lookup gives null when the slot holds another kind, so these conditions pick the
        // container that fits the case. It is filled before the read, because an empty container
        // could not show whether it was kept or cleared.
        if (IndexList* list = db.ListAt(slot)) list->PushBack(9);
        if (IndexVector* vector = db.SlotAs<IndexVector>(slot)) vector->PushBack(9);
        if (FlagVector* flags = db.SlotAs<FlagVector>(slot)) flags->Values() = {1, 0, 1};
        // A container that cannot be read does not fail the transfer as a whole.
        ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory)) << c.name;
        if (const IndexList* list = db.ListAt(slot)) {
            EXPECT_EQ(list->Values(), (Values{9})) << c.name;
        }
        if (const IndexVector* vector = db.SlotAs<IndexVector>(slot)) {
            EXPECT_EQ(vector->Values(), (Values{9})) << c.name;
        }
        if (const FlagVector* flags = db.SlotAs<FlagVector>(slot)) {
            EXPECT_EQ(flags->Values(), (std::vector<uint8_t>{1, 0, 1})) << c.name;
        }
    }
}

TEST(ReadTablesTest, TablesAreReadInTransferOrder) {
    GameAndImage g;
    // Single mode is used so that the recorded addresses reflect the order in which the tables are
    // handled.
    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory, TransferBatching::Single));
    std::vector<uint32_t> order;
    for (uint32_t address : g.memory->readAddresses) {
        for (uint32_t table = 0; table < kTableCount; ++table) {
            // Only the first read inside a table counts, and addresses outside the tables are
            // ignored. A table missing from kTransferOrder would also appear here and break the
            // comparison, so the test checks which tables are read as well as their order.
            if (g.game.InTable(table, address) && std::find(order.begin(), order.end(), table) == order.end()) {
                order.push_back(table);
            }
        }
    }
    EXPECT_EQ(order, std::vector<uint32_t>(kTransferOrder.begin(), kTransferOrder.end()));
}

TEST(ReadTablesTest, UnreadableRangesLeaveTheImageAsItWas) {
    GameAndImage g;
    // General 10's pointer and name ranges lie on a page that cannot be read.
    g.game.SetPointer(kGeneral, 10, GeneralLayout::kFather, kGeneral, 6);
    g.game.SetText(kGeneral, 10, 4, "Game");
    // Records are 504 bytes, so general 20 starts 5040 bytes after general 10, more than a
    // 4096-byte page. It stays readable and shows that the read carries on after a failure.
    g.game.SetPointer(kGeneral, 20, GeneralLayout::kFather, kGeneral, 6);
    uint8_t* general = g.Image(kGeneral, 10);
    // The 5 plays an index from an earlier read. If the conversion ran although the copy had
    // failed, it would take 5 for an address and store some other number.
    StoreU32(general + 300, 5);
    std::memcpy(general + 4, "Kept", 5);
    g.data->Pool().SetSlot(TextSegment::GeneralFamilyName, 10, u"Kept");
    const uint32_t page = g.game.FieldAddress(kGeneral, 10, GeneralLayout::kFather) & ~0xFFFu;
    // Makes sure that the start of the record and its pointer field share a page. The name at
    // offset 4 lies between them, so one faulting page covers both ranges; if the table moved, the
    // test would stop here.
    ASSERT_EQ(g.game.FieldAddress(kGeneral, 10, 0) & ~0xFFFu, page);
    g.memory->SetAccess(page, 1, PageAccess::Fault);

    ASSERT_TRUE(ReadAllTablesFromGame(*g.data, *g.memory));
    EXPECT_EQ(LoadU32(general + 300), 5u);  // not converted a second time
    EXPECT_STREQ(reinterpret_cast<const char*>(general + 4), "Kept");
    EXPECT_EQ(g.PoolText(90988 + 11 * 10), u"Kept");
    EXPECT_EQ(LoadU32(g.Image(kGeneral, 20) + GeneralLayout::kFather), 6u);
}

TEST(ReadTablesTest, BatchedAndSingleReadsLeaveTheSameImage) {
    // Applied to both games, so that any difference afterwards comes from the batching mode. The
    // steps include 301 (7 * 43) and 1000 (5 * 200), the records checked at the end.
    const auto lay = [](GameAndImage& g) {
        FakeGame& game = g.game;
        for (uint32_t i = 0; i < 2600; i += 7) {
            game.SetPointer(kGeneral, i, GeneralLayout::kRefusedForce, kForce, i % 66);
            game.SetText(kGeneral, i, 4, "G" + std::to_string(i));
        }
        for (uint32_t i = 0; i < 8192; i += 5) game.SetPointer(kBuilding, i, BuildingLayout::kFacility, kFacility, i % 59);
        game.PutList(kForce, 3, ForceLayout::kYouths,
                     {game.RecordAddress(kGeneral, 7), game.RecordAddress(kGeneral, 14)});
        game.PutVector(kGeneral, 700, GeneralLayout::kFavoured, {game.RecordAddress(kGeneral, 701)});
        game.PutBitVector(kTechnology, 2, TechnologyLayout::kTroopTypes, 33, {0xF0F0F0F0, 1});
        game.PutTaggedRef(kBase, 2, BaseLayout::kSecondRef, game.RecordAddress(kBase, 3), 0, 3);
        // A page that never reads, one readable only past its protection, a record split by both.
        g.memory->SetAccess(game.FieldAddress(kGeneral, 300, 0), 1, PageAccess::Fault);
        // Unlike the faulting pages, this one is expected to be read: building 1000 must have its
        // index at the end.
        g.memory->SetAccess(game.FieldAddress(kBuilding, 1000, 0), 1, PageAccess::NoAccess);
        g.memory->SetAccess(game.FieldAddress(kItem, 17, 0), 1, PageAccess::Fault);
        // A field whose read fails keeps 0xABCD in both images, so the comparison also covers what
        // a failed read leaves behind.
        for (uint32_t i = 0; i < 2600; ++i) StoreU32(g.Image(kGeneral, i) + GeneralLayout::kRefusedForce, 0xABCD);
    };
    // Both games get the same kind of memory, so the mode passed to the read decides whether calls
    // are combined, not what the memory can do.
    GameAndImage batched(7, std::make_unique<FakeBatchedMemory>());
    GameAndImage single(7, std::make_unique<FakeBatchedMemory>());
    lay(batched);
    lay(single);
    ASSERT_TRUE(ReadAllTablesFromGame(*batched.data, *batched.memory, TransferBatching::Batched));
    ASSERT_TRUE(ReadAllTablesFromGame(*single.data, *single.memory, TransferBatching::Single));

    // The records hold container handles, not contents. This comparison therefore needs the same
    // handles in both images, and the contents are compared separately below.
    EXPECT_EQ(std::memcmp(batched.data->Database().Bytes(), single.data->Database().Bytes(), kDatabaseBytes), 0);
    EXPECT_EQ(std::memcmp(batched.data->Pool().Data(), single.data->Pool().Data(), kTextPoolUnits * 2), 0);
    EXPECT_TRUE(SameContainers(batched.data->Database(), single.data->Database()));

    // The batch went through far fewer calls, and the protected page was still read.
    const auto& memory = static_cast<const FakeBatchedMemory&>(*batched.memory);
    EXPECT_GT(memory.vectoredCalls, 0u);
    EXPECT_LT(memory.vectoredCalls + memory.readCalls, single.memory->readCalls / 10);
    // 1000 % 59 is 56.
    EXPECT_EQ(LoadU32(batched.Image(kBuilding, 1000) + BuildingLayout::kFacility), 1000u % 59);
    // 301 % 66 is 37. General 301 comes right after the record whose page faults, so this relies
    // on its field lying on the next page; moving the table or the field could break it.
    EXPECT_EQ(LoadU32(batched.Image(kGeneral, 301) + GeneralLayout::kRefusedForce), 301u % 66);
    // Force 0 gives index 0, which differs both from the 0xABCD laid before and from the 0xFFFF of
    // a null pointer.
    EXPECT_EQ(LoadU32(batched.Image(kGeneral, 0) + GeneralLayout::kRefusedForce), 0u);
}
