// A database at a Japanese expansion version, with short ways to read and set its fields and
// to look at its record bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "database/GameDataMgr.h"

namespace tavrin::test {

class FieldFixture : public ::testing::Test {
protected:
    FieldFixture();

    int32_t Get(uint32_t table, uint32_t index, uint32_t id);
    int Set(uint32_t table, uint32_t index, uint32_t id, const FieldValue& value);
    // The field's text, "(null)" where it has none.
    std::u16string Text(uint32_t table, uint32_t index, uint32_t id);
    uint8_t* Record(uint32_t table, uint32_t index);
    // A copy of the record's image bytes.
    std::vector<uint8_t> Bytes(uint32_t table, uint32_t index);
    IndexList& List(uint32_t table, uint32_t index, uint16_t offset);

    CGameDataMgr mgr;
};

}  // namespace tavrin::test
