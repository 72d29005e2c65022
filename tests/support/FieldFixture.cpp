/*
 * Runs field tests on a single CGameDataMgr, which is already at the Japanese expansion version
 * when a test body starts. The helpers all go through that manager, so what one of them changes is
 * there for the next.
 */
#include "support/FieldFixture.h"

#include "support/GameVersions.h"

namespace tavrin::test {

FieldFixture::FieldFixture() { mgr.SetVersion(kJapaneseExpansion); }

int32_t FieldFixture::Get(uint32_t table, uint32_t index, uint32_t id) { return mgr.GetFieldValue(table, index, id); }

int FieldFixture::Set(uint32_t table, uint32_t index, uint32_t id, const FieldValue& value) {
    return mgr.SetFieldValue(table, index, id, value);
}

std::u16string FieldFixture::Text(uint32_t table, uint32_t index, uint32_t id) {
    const char16_t* text = nullptr;
    // text starts out null, so a call that sets nothing gives "(null)", distinct from an empty
    // text.
    mgr.GetFieldText(table, index, id, nullptr, text);
    return text != nullptr ? std::u16string(text) : u"(null)";
}

uint8_t* FieldFixture::Record(uint32_t table, uint32_t index) { return mgr.GetRecord(table, index); }

std::vector<uint8_t> FieldFixture::Bytes(uint32_t table, uint32_t index) {
    const uint8_t* record = Record(table, index);
    return {record, record + kTables[table].imageRecordSize};
}

IndexList& FieldFixture::List(uint32_t table, uint32_t index, uint16_t offset) {
    // offset counts bytes from the record's start.
    return *mgr.Database().ListAt(Record(table, index) + offset);
}

}  // namespace tavrin::test
