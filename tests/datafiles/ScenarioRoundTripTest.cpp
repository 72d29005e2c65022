/*
 * Fills a scenario database with random data, writes it as a table stream, reads that into a
 * second database holding other random data, and compares the two field by field, for the base and
 * the expansion edition. RoundTrip walks kBlocks and hands the fields to CarriedFieldCheck, which
 * knows for an encoding what may change on the way, such as a cut high half or a flag turned into
 * 0 or 1. A field the edition leaves out is held to a default instead. At the end, writing the
 * second database must give the same stream again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <variant>

#include "ScenarioTestSupport.h"
#include "database/ByteAccess.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"
#include "datafiles/ScenarioWriter.h"

namespace {

using namespace scenariotest;
using namespace tavrin;
using namespace tavrin::scenario;

// What the reader must hold for a field, from what the writer was given: an oracle for each
// encoding that works on the bytes and containers directly.
class CarriedFieldCheck {
public:
    CarriedFieldCheck(GameDatabase& from, GameDatabase& to) : from_(from), to_(to) {}

    // Finds the field of record i in both databases and compares the two by encoding. When the
    // edition leaves the field out, the written value is ignored, because only the default can be
    // expected on the reading side.
    bool Check(const BlockDesc& b, const FieldItem& f, uint32_t i, bool expansion) {
        const uint8_t* a = At(from_, b, f, i);
        const uint8_t* c = At(to_, b, f, i);
        if (!FieldInEdition(f, expansion)) return HoldsBaseValue(f, c);
        switch (f.enc) {
            case Enc::I32:
                return std::memcmp(a, c, 4u * f.arg) == 0;
            // Here arg counts words. Each one comes back as its low half, zero-extended:
            // 0x12345678 must read as 0x00005678.
            case Enc::U16:
                for (uint32_t r = 0; r < f.arg; ++r) {
                    if (LoadU32(c + 4 * r) != (LoadU32(a + 4 * r) & 0xFFFF)) return false;
                }
                return true;
            case Enc::I16: return LoadU16(a) == LoadU16(c);
            case Enc::U8: return LoadU32(c) == (LoadU32(a) & 0xFF);
            case Enc::Byte: return *a == *c;
            case Enc::U8Widened: {
                const uint32_t low = a[0];
                return LoadU32(c) == ((low & 0x50) != 0 ? (0xFFFFFF00u | low) : low);
            }
            case Enc::Raw:
            case Enc::Text: return std::memcmp(a, c, f.arg) == 0;
            // Two conditions in one: the low halves agree, and the values read have no high bits
            // left. A written 0x12345 must come back as exactly 0x2345.
            case Enc::L16:
            case Enc::V16: return Values16(a) == Values16(c) && Values16(c) == Values32(c);
            case Enc::L32:
            case Enc::V32: return Values32(a) == Values32(c);
            case Enc::VP: {
                const auto& x = from_.SlotAs<PairVector>(a)->Values();
                const auto& y = to_.SlotAs<PairVector>(c)->Values();
                if (x.size() != y.size()) return false;
                for (size_t k = 0; k < x.size(); ++k) {
                    if (x[k].index != y[k].index || x[k].value != y[k].value) return false;
                }
                return true;
            }
            case Enc::B: {
                const auto& x = from_.SlotAs<FlagVector>(a)->Values();
                const auto& y = to_.SlotAs<FlagVector>(c)->Values();
                if (x.size() != y.size()) return false;
                for (size_t k = 0; k < x.size(); ++k) {
                    // A nonzero flag has to come back as exactly 1, whatever its written value,
                    // and a zero flag as something other than 1.
                    if ((x[k] != 0) != (y[k] == 1)) return false;
                }
                return true;
            }
            case Enc::M: return from_.SlotAs<IndexMap>(a)->Entries() == to_.SlotAs<IndexMap>(c)->Entries();
            case Enc::K: {
                const uint8_t* recordA = RecordOf(from_, b, i);
                const uint8_t* recordC = RecordOf(to_, b, i);
                // For this encoding arg is the offset of the kind word in the same record. Kind 6
                // carries four bytes and other kinds two, and the rest of the eight-byte field
                // must read as zero: kind 3 compares two bytes and expects six zeros.
                const uint32_t kind = LoadU32(recordA + f.arg);
                const size_t n = kind == 6 ? 4 : 2;
                static constexpr uint8_t kZero[8] = {};
                return LoadU32(recordC + f.arg) == kind && std::memcmp(a, c, n) == 0 &&
                       std::memcmp(c + n, kZero, 8 - n) == 0;
            }
            case Enc::Flags7:
                for (uint32_t k = 0; k < 7; ++k) {
                    if (c[k] != (a[k] != 0 ? 1 : 0)) return false;
                }
                return true;
            case Enc::TileList: return TileRun(from_, i) == TileRun(to_, i);
            case Enc::Constant: return true;
        }
        // Reached only by an encoding without a case above, so a new one fails the test until its
        // rule is added.
        return false;
    }

private:
    static const uint8_t* RecordOf(GameDatabase& db, const BlockDesc& b, uint32_t i) {
        return db.Member(b.member) + b.offset + i * b.stride;
    }
    static const uint8_t* At(GameDatabase& db, const BlockDesc& b, const FieldItem& f, uint32_t i) {
        // A side field lives in another member and steps by its own stride, so the block's offset
        // and stride play no part.
        if (f.side != kInRecord) return db.Member(f.side) + f.offset + i * f.sideStride;
        return RecordOf(db, b, i) + f.offset;
    }

    // A slot must be resolved in the database that holds it, so the owner is found from its
    // address first. A null result for IndexList means that the slot is an IndexVector.
    std::vector<uint32_t> Values32(const uint8_t* slot) const {
        const GameDatabase& db = OwnerOf(slot);
        if (const auto* list = db.SlotAs<IndexList>(slot)) return list->Values();
        return db.SlotAs<IndexVector>(slot)->Values();
    }
    std::vector<uint32_t> Values16(const uint8_t* slot) const {
        std::vector<uint32_t> v = Values32(slot);
        for (uint32_t& x : v) x &= 0xFFFF;
        return v;
    }
    // An address outside the bytes of from_ is taken to lie in to_, so p must point into one of
    // the two databases.
    const GameDatabase& OwnerOf(const uint8_t* p) const {
        const uint8_t* begin = from_.Bytes();
        return p >= begin && p < begin + kDatabaseBytes ? from_ : to_;
    }

    // Entry t is the start of tile t's run in the pool and entry t + 1 its end. Entries 3 and 5
    // give pool elements 3 and 4; equal entries give an empty run.
    static std::vector<uint32_t> TileRun(GameDatabase& db, uint32_t tile) {
        const uint8_t* entries = db.Member(DbMember::TileListIndex);
        const auto& pool = db.TileListPool()->Values();
        return {pool.begin() + LoadU32(entries + 4 * tile), pool.begin() + LoadU32(entries + 4 * tile + 4)};
    }

    bool HoldsBaseValue(const FieldItem& f, const uint8_t* c) const {
        switch (f.enc) {
            case Enc::I32:
            case Enc::U16:
            case Enc::U8: return LoadU32(c) == f.value;
            case Enc::Byte: return *c == f.value;
            case Enc::Raw:
            case Enc::Text: return std::all_of(c, c + f.arg, [](uint8_t x) { return x == 0; });
            case Enc::L16: return to_.SlotAs<IndexList>(c)->Empty();
            // Encodings without a default rule fail, so leaving such a field out of the base
            // edition needs a case here.
            default: return false;
        }
    }

    GameDatabase& from_;
    GameDatabase& to_;
};

// Writes a randomly filled database, reads the stream into another one and checks every field.
void RoundTrip(uint32_t kind, uint32_t seed) {
    auto written = NewScenario(kind);
    FillRandomly(*written, seed);
    const Bytes stream = TableStream(*written);
    auto read = NewScenario(kind);
    FillRandomly(*read, seed + 100);  // everything the stream carries must be overwritten
    ASSERT_TRUE(ReadTableStream(*read, stream, kind, 1));

    const bool expansion = kind == kExpansionKind;
    CarriedFieldCheck check(written->Database(), read->Database());
    int failures = 0;
    for (const BlockDesc& b : kBlocks) {
        if (!BlockInEdition(b, expansion)) continue;
        // The limit is tested between records, so one record with many bad fields can pass 10.
        // After that the remaining records and blocks are skipped.
        for (uint32_t i = 0; i < BlockRecords(b, expansion) && failures < 10; ++i) {
            for (size_t k = 0; k < b.fields.size(); ++k) {
                if (!check.Check(b, b.fields[k], i, expansion)) {
                    ADD_FAILURE() << "tag " << b.tag << " member " << static_cast<int>(b.member) << " record " << i
                                  << " field " << k << " at " << b.fields[k].offset;
                    ++failures;
                }
            }
        }
    }
    EXPECT_EQ(TableStream(*read), stream) << "writing what was read gives the same stream";
}

TEST(ScenarioRoundTrip, ExpansionStreamCarriesEveryField) { RoundTrip(kExpansionKind, 7); }

TEST(ScenarioRoundTrip, BaseStreamCarriesEveryFieldAndDefaultsTheRest) { RoundTrip(kBaseKind, 8); }

}  // namespace
