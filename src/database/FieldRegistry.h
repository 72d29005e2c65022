/*
 * Declares the constant field tables that FieldsOf chooses from by table number. A new table also
 * needs its place in the pointer array behind FieldsOf. Its definition should see this header,
 * since a const object at namespace scope has internal linkage unless declared extern, and the
 * array could not link to it.
 */
#pragma once

#include <cstdint>

#include "database/FieldTable.h"

namespace tavrin {

// The field table of each record family.
extern const TableFields kGlobalInfoTable;
extern const TableFields kForceTable;
extern const TableFields kCorpsTable;
extern const TableFields kBaseTable;
extern const TableFields kDistrictTable;
extern const TableFields kRegionTable;
extern const TableFields kProvinceTable;
extern const TableFields kBuildingTable;
extern const TableFields kMapTileTable;
extern const TableFields kGeneralTable;
extern const TableFields kRenameTable;
extern const TableFields kItemTable;
extern const TableFields kCastleTypeTable;
extern const TableFields kOfficeTable;
extern const TableFields kCourtRankTable;
extern const TableFields kFacilityTable;
extern const TableFields kTroopTypeTable;
extern const TableFields kTacticTable;
extern const TableFields kTechnologyTable;
extern const TableFields kOtherForceTable;
extern const TableFields kCultureTable;

}  // namespace tavrin
