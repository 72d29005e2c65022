#include "datafiles/ScenarioEngine.h"

#include <cstring>
#include <variant>

#include "database/ByteAccess.h"

namespace tavrin::scenario {

void StoreBaseValue(GameDatabase& db, const FieldItem& f, uint8_t* at) {
    switch (f.enc) {
        case Enc::I32:
        case Enc::U16:
        case Enc::U8:
        case Enc::U8Widened:
            for (uint32_t r = 0; r < f.arg; ++r) StoreU32(at + 4 * r, f.value);
            break;
        case Enc::I16: StoreU16(at, static_cast<uint16_t>(f.value)); break;
        case Enc::Byte: *at = static_cast<uint8_t>(f.value); break;
        case Enc::Raw:
        case Enc::Text: std::memset(at, 0, f.arg); break;
        case Enc::L16:
        case Enc::L32:
        case Enc::V16:
        case Enc::V32:
        case Enc::VP:
        case Enc::B:
        case Enc::M:
            if (Container* c = db.Containers().Get(LoadU32(at))) std::visit([](auto& x) { x.Clear(); }, *c);
            break;
        case Enc::K:
        case Enc::Flags7:
        case Enc::TileList:
        case Enc::Constant: break;
    }
}

}  // namespace tavrin::scenario
