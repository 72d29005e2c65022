/*
 * Maps a table number to its field descriptors; numbers past the end get an empty table whose
 * identifiers all read -1.
 */
#include "database/FieldRegistry.h"

#include <array>

#include "database/TableId.h"

namespace tavrin {

namespace {

const TableFields kNoFields{{}, Unlisted::MinusOne};

// FieldsOf indexes by position, so the order must follow the table numbers. An entry left out at
// the end would be a null pointer that FieldsOf dereferences.
const std::array<const TableFields*, kTableCount> kFieldTables = {
    &kGlobalInfoTable, &kForceTable,      &kCorpsTable,      &kBaseTable,       &kDistrictTable,
    &kGeneralTable,    &kRenameTable,     &kItemTable,       &kRegionTable,     &kCastleTypeTable,
    &kOfficeTable,     &kProvinceTable,   &kCourtRankTable,  &kFacilityTable,   &kTroopTypeTable,
    &kTacticTable,     &kTechnologyTable, &kBuildingTable,   &kOtherForceTable, &kMapTileTable,
    &kNoFields,        &kCultureTable,
};

}  // namespace

const TableFields& FieldsOf(uint32_t table) { return table < kTableCount ? *kFieldTables[table] : kNoFields; }

}  // namespace tavrin
