#include "datafiles/ScenarioImport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "database/ByteAccess.h"
#include "database/ContainerLayouts.h"
#include "database/GameDataMgr.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"

namespace tavrin {

namespace {

using TS = TextSegment;

struct ImportCategory {
    uint32_t table;
    std::array<TextSegment, 3> segments;  // the text pool slots copied with each record (Count: none)
    TextSegment expansionSegment = TS::Count;  // copied only when both sides are expansion editions
    bool expansionOnly = false;
};

constexpr ImportCategory kImportCategories[kImportCategoryCount] = {
    {kRegion, {TS::RegionName, TS::Count, TS::Count}},
    {kProvince, {TS::ProvinceName, TS::Count, TS::Count}},
    {kDistrict, {TS::DistrictName, TS::Count, TS::Count}},
    {kCastleType, {TS::CastleTypeName, TS::CastleTypeDescription, TS::Count}},
    {kOffice, {TS::OfficeName, TS::Count, TS::Count}},
    {kCourtRank, {TS::CourtRankName, TS::Count, TS::Count}},
    {kFacility, {TS::FacilityName, TS::FacilityDescription, TS::Count}},
    {kTroopType, {TS::TroopTypeName, TS::TroopTypeDescription, TS::Count}},
    {kTactic, {TS::TacticName, TS::TacticDescription, TS::Count}},
    {kTechnology, {TS::TechnologyName, TS::TechnologyDescription, TS::Count}},
    {kItem, {TS::ItemName, TS::Count, TS::Count}, TS::ItemDescription},
    {kRename, {TS::RenameFamilyName, TS::RenameGivenName, TS::RenameFullName}},
    {kCulture, {TS::CultureName, TS::CultureDescription, TS::Count}, TS::Count, true},
};

constexpr size_t MostContainerSlots() {
    size_t most = 0;
    for (const ContainerBlockDesc& block : kContainerBlocks) most = std::max(most, block.layout.size());
    return most;
}
constexpr size_t kMostSlots = MostContainerSlots();

// Copies a record's bytes and its containers' elements; each database keeps its own handles.
void CopyRecord(GameDatabase& to, const GameDatabase& from, uint32_t table, uint32_t index) {
    uint8_t* dst = to.Record(table, index);
    const uint8_t* src = from.Record(table, index);
    const std::span<const ContainerSlotDesc> slots = TableContainerSlots(table);
    std::array<uint32_t, kMostSlots> handles{};
    for (size_t i = 0; i < slots.size(); ++i) handles[i] = LoadU32(dst + slots[i].offset);
    std::memcpy(dst, src, kTables[table].imageRecordSize);
    for (size_t i = 0; i < slots.size(); ++i) {
        StoreU32(dst + slots[i].offset, handles[i]);
        Container* target = to.Containers().Get(handles[i]);
        const Container* source = from.Containers().Get(LoadU32(src + slots[i].offset));
        if (target != nullptr && source != nullptr) *target = *source;
    }
}

void CopySlots(TextPool& to, const TextPool& from, TextSegment segment, uint32_t count) {
    if (segment == TS::Count || count == 0) return;
    const TextSegmentInfo& s = SegmentInfo(segment);
    const uint32_t slots = std::min(count, s.slotCount);
    std::copy_n(from.Slot(segment, 0), slots * s.stride, to.Slot(segment, 0));
}

void ImportCategoryRecords(CGameDataMgr& to, const CGameDataMgr& from, const ImportCategory& category) {
    const bool expansion = to.EditionIsExpansion();
    if (category.expansionOnly && !expansion) return;
    const uint32_t count = to.RecordCount(category.table);
    for (uint32_t i = 0; i < count; ++i) CopyRecord(to.Database(), from.Database(), category.table, i);
    for (TextSegment segment : category.segments) CopySlots(to.Pool(), from.Pool(), segment, count);
    if (expansion) CopySlots(to.Pool(), from.Pool(), category.expansionSegment, count);
}

}  // namespace

bool ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file, const ImportSelection& selection) {
    auto source = std::make_unique<CGameDataMgr>();
    const int result = LoadScenario(*source, file, mgr.GameLanguage());
    if (result != scenario::kBaseScenario && result != scenario::kExpansionScenario) return false;
    if ((result == scenario::kExpansionScenario) != mgr.EditionIsExpansion()) return false;
    for (size_t i = 0; i < kImportCategoryCount; ++i) {
        if (selection[i]) ImportCategoryRecords(mgr, *source, kImportCategories[i]);
    }
    return true;
}

}  // namespace tavrin
