#include "database/FieldAccess.h"

#include "database/GameDataMgr.h"

namespace tavrin {

namespace {

int32_t NoFieldGet(CGameDataMgr&, const uint8_t*, uint32_t, uint32_t) { return -1; }

int32_t NoFieldText(CGameDataMgr&, const uint8_t*, uint32_t, uint32_t, const char16_t*& text) {
    text = kEmptyText;
    return -1;
}

int NoFieldSet(CGameDataMgr&, uint32_t, uint32_t, const FieldValue&) { return 0; }

constexpr RecordAccessor kNoFields{NoFieldGet, NoFieldText, NoFieldSet};

}  // namespace

const RecordAccessor& RecordAccessorFor(uint32_t) { return kNoFields; }

}  // namespace tavrin
