/*
 * Fills sample records with random bytes and reads each column as a value and as a text, expecting
 * both reads to agree. Container handles survive the scrambling, so list and map columns still
 * refer to real containers.
 */
#include <gtest/gtest.h>

#include <random>

#include "database/ContainerLayouts.h"
#include "database/FieldAccess.h"
#include "database/GameDataMgr.h"
#include "database/Pages.h"

using namespace tavrin;

namespace {

// Fills a record with random bytes but keeps its container handles.
void Scramble(uint8_t* record, uint32_t size, std::span<const ContainerSlotDesc> slots, std::mt19937& rng) {
    std::vector<uint32_t> handles;
    // Handles are saved before the fill and written back after it, since a random word would not
    // name a container in the store.
    for (const ContainerSlotDesc& s : slots) handles.push_back(LoadU32(record + s.offset));
    for (uint32_t i = 0; i < size; ++i) record[i] = static_cast<uint8_t>(rng());
    for (size_t i = 0; i < slots.size(); ++i) StoreU32(record + slots[i].offset, handles[i]);
}

// The parameter is the game version and also the random seed, so a failing run repeats with the
// same bytes.
class FieldWalkTest : public ::testing::TestWithParam<uint32_t> {};

}  // namespace

// Every column of every page answers the same value through both reads, with a text.
TEST_P(FieldWalkTest, TextAndValueAgreeOnEveryColumn) {
    CGameDataMgr mgr;
    mgr.SetVersion(GetParam());
    std::mt19937 rng(GetParam());
    for (uint32_t page = 0; page < kTableCount; ++page) {
        const uint32_t count = mgr.RecordCount(page);
        // Skipping empty tables also keeps count - 1 from wrapping.
        if (ColumnCount(page) == 0 || count == 0) continue;
        for (uint32_t index : {0u, count / 2, count - 1}) {
            uint8_t* record = mgr.GetRecord(page, index);
            Scramble(record, kTables[page].imageRecordSize, TableContainerSlots(page), rng);
            for (uint32_t id = 0; id < ColumnCount(page); ++id) {
                // Reset before the column's reads and not between them, so text and number are
                // compared before the next reset.
                mgr.Arena().Reset();
                const int32_t value = mgr.GetFieldValue(page, index, id);
                const char16_t* text = nullptr;
                EXPECT_EQ(mgr.GetFieldText(page, index, id, nullptr, text), value)
                    << "page " << page << " record " << index << " column " << id;
                ASSERT_NE(text, nullptr) << "page " << page << " column " << id;
                const FieldDesc* field = FindField(page, id);
                if (field != nullptr && field->show.kind == ShowKind::Number) {
                    const char16_t* number = nullptr;
                    // Number columns must show exactly what the shared formatter gives for the
                    // value taken as unsigned, so -1 goes in as 4294967295.
                    mgr.NumberTextOrBlank(static_cast<uint32_t>(value), number);
                    EXPECT_EQ(std::u16string(text), std::u16string(number))
                        << "page " << page << " record " << index << " column " << id;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothEditions, FieldWalkTest, ::testing::Values(1u, 7u));
