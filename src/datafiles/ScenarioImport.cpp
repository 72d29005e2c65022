/*
 * Copies chosen catalogue tables out of a scenario file into the open database. ImportScenario
 * loads the file into a scratch manager and settles the load status, the language of the texts and
 * the code tables before it changes the open data. Each selected category then has its records
 * copied first and its texts handled second, because the text step converts in place the bytes
 * that the record copy has just stored. The text pool is refilled last, from those converted
 * bytes.
 */
#include "datafiles/ScenarioImport.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "database/ByteAccess.h"
#include "database/ContainerLayouts.h"
#include "database/FieldAccess.h"
#include "database/GameDataMgr.h"
#include "database/GameText.h"
#include "datafiles/ScenarioFormat.h"
#include "datafiles/ScenarioReader.h"
#include "textenc/GameLanguageEvidence.h"
#include "textenc/GameTextCarry.h"
#include "textenc/GameTextCodec.h"

namespace tavrin {

namespace {

using TS = TextSegment;

struct ImportCategory {
    uint32_t table;
    std::array<TextSegment, 3> segments;  // the texts brought over with each record (Count: none)
    TextSegment expansionSegment = TS::Count;  // brought over only when both sides are expansion editions
    bool expansionOnly = false;
};

// A row's position is its index in ImportSelection, so moving a row changes which check mark
// copies which table. In the kRename row the full name stands last, so that the family and given
// names are already carried over when it is rebuilt.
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
// Sizes the fixed handle array in CopyRecord at compile time, so the slots of any block in
// kContainerBlocks fit.
constexpr size_t kMostSlots = MostContainerSlots();

// Copies a record's bytes and its containers' elements; each database keeps its own handles.
void CopyRecord(GameDatabase& to, const GameDatabase& from, uint32_t table, uint32_t index) {
    uint8_t* dst = to.Record(table, index);
    const uint8_t* src = from.Record(table, index);
    const std::span<const ContainerSlotDesc> slots = TableContainerSlots(table);
    std::array<uint32_t, kMostSlots> handles{};
    // The handles are saved because the memcpy below overwrites them with the source database's.
    // With 7 in the target field and 12 in the source field, the field reads 12 after the copy and
    // is put back to 7; then container 7 here receives the elements of container 12 there.
    for (size_t i = 0; i < slots.size(); ++i) handles[i] = LoadU32(dst + slots[i].offset);
    std::memcpy(dst, src, kTables[table].imageRecordSize);
    for (size_t i = 0; i < slots.size(); ++i) {
        StoreU32(dst + slots[i].offset, handles[i]);
        Container* target = to.Containers().Get(handles[i]);
        const Container* source = from.Containers().Get(LoadU32(src + slots[i].offset));
        // When either side has no container for the slot, the elements are left alone and only the
        // target's handle is kept.
        if (target != nullptr && source != nullptr) *target = *source;
    }
}

// Where a record keeps the text of a pool segment, as the file's record encoding says.
const scenario::FieldItem* TextFieldOf(uint32_t table, TextSegment segment) {
    for (const scenario::BlockDesc& block : scenario::kBlocks) {
        // The scan goes on past a matching block that lacks the segment, so a table described by
        // several blocks is searched in all of them.
        if (block.member != TableMember(table)) continue;
        for (const scenario::FieldItem& field : block.fields) {
            if (field.enc == scenario::Enc::Text && field.segment == segment) return &field;
        }
    }
    return nullptr;
}

// The two game languages of an import: the file's and the open data's.
struct Languages {
    uint32_t source;
    uint32_t target;
};

// Brings the texts of a segment's imported records into the open data's language and rewrites
// their pool slots from the stored bytes.
void CarryTexts(CGameDataMgr& to, uint32_t table, TextSegment segment, uint32_t count, Languages languages,
                ImportSummary& summary) {
    if (segment == TS::Count) return;
    const TextSegmentInfo& slots = SegmentInfo(segment);
    // Keeps the slot index inside the segment: 300 records against 256 slots would handle indexes
    // 0 to 255.
    const uint32_t records = std::min(count, slots.slotCount);
    // The full name is rebuilt by index rather than carried over, so it adds nothing to the
    // summary's counts.
    if (segment == TS::RenameFullName) {
        for (uint32_t i = 0; i < records; ++i) RebuildFullName(to, FullName::Rename, i);
        return;
    }
    const scenario::FieldItem* field = TextFieldOf(table, segment);
    if (field == nullptr) return;
    for (uint32_t i = 0; i < records; ++i) {
        uint8_t* text = to.Database().Record(table, i) + field->offset;
        // The conversion works in place within the field's arg bytes, and its return value is
        // added to the lost characters.
        summary.lostCharacters += static_cast<uint32_t>(
            textenc::CarryGameText({text, field->arg}, languages.source, languages.target));
        if (text[0] != 0) ++summary.texts;
        // The bytes are in the target language by now, so they must be decoded with that one and
        // not with the source's.
        DecodeFieldText(languages.target, text, field->arg, to.Pool().Slot(segment, i), slots.stride);
    }
}

void ImportCategoryRecords(CGameDataMgr& to, const CGameDataMgr& from, const ImportCategory& category,
                           Languages languages, ImportSummary& summary) {
    const bool expansion = to.EditionIsExpansion();
    if (category.expansionOnly && !expansion) return;
    // The open data's count also indexes the source's records. StatusOfLoad has already refused a
    // file of the other edition.
    const uint32_t count = to.RecordCount(category.table);
    for (uint32_t i = 0; i < count; ++i) CopyRecord(to.Database(), from.Database(), category.table, i);
    // Runs only after the loop above has copied the whole table, since CarryTexts reads the record
    // bytes in the open database.
    for (TextSegment segment : category.segments) CarryTexts(to, category.table, segment, count, languages, summary);
    if (expansion) CarryTexts(to, category.table, category.expansionSegment, count, languages, summary);
}

// The game language that the texts of a scenario read into db tell for certain, or none.
uint32_t LanguageOfTexts(const GameDatabase& db, bool expansion) {
    textenc::GameLanguageEvidence evidence;
    for (const scenario::BlockDesc& block : scenario::kBlocks) {
        if (!scenario::BlockInEdition(block, expansion)) continue;
        const uint8_t* records = db.Member(block.member) + block.offset;
        for (const scenario::FieldItem& field : block.fields) {
            if (field.enc != scenario::Enc::Text || !scenario::FieldInEdition(field, expansion)) continue;
            for (uint32_t i = 0; i < scenario::BlockRecords(block, expansion); ++i) {
                // Record i's text starts i strides plus the field offset into the block: with
                // stride 100 and offset 8, record 2 has it at byte 208.
                evidence.Add({records + i * block.stride + field.offset, field.arg});
            }
        }
    }
    return evidence.Verdict();
}

// Save files are sorted out first, then everything else that is no scenario, so the edition
// comparison sees only the two scenario results. An expansion scenario with base data open gives
// OtherEdition.
ImportStatus StatusOfLoad(int loaded, bool openIsExpansion) {
    if (loaded == scenario::kBaseSaveFile || loaded == scenario::kExpansionSaveFile) return ImportStatus::SaveFile;
    if (loaded != scenario::kBaseScenario && loaded != scenario::kExpansionScenario) return ImportStatus::Unreadable;
    if ((loaded == scenario::kExpansionScenario) != openIsExpansion) return ImportStatus::OtherEdition;
    return ImportStatus::Imported;
}

}  // namespace

ImportResult ImportScenario(CGameDataMgr& mgr, const std::filesystem::path& file, const ImportSelection& selection,
                            uint32_t sourceLanguage) {
    ImportResult result;
    const uint32_t readWith = sourceLanguage != textenc::kGameLanguageNone ? sourceLanguage : mgr.GameLanguage();
    // Loading fills a whole manager, so the file goes into a separate one and the open data stays
    // untouched if the load is refused.
    auto source = std::make_unique<CGameDataMgr>();
    const int loaded = LoadScenario(*source, file, readWith);
    result.status = StatusOfLoad(loaded, mgr.EditionIsExpansion());
    if (!result.Imported()) return result;
    // Detection looks at the record bytes, which are the file's own whatever the language read with.
    result.sourceLanguage = sourceLanguage != textenc::kGameLanguageNone
                                ? sourceLanguage
                                : LanguageOfTexts(source->Database(), mgr.EditionIsExpansion());
    if (result.sourceLanguage == textenc::kGameLanguageNone) {
        result.status = ImportStatus::LanguageUnknown;
        return result;
    }
    const Languages languages{result.sourceLanguage, mgr.GameLanguage()};
    const int mode = textenc::CarryMode(languages.source, languages.target);
    // Tables are needed only when the two languages differ enough to have a carry mode. They are
    // ensured before the first record is copied, because a failure found later would leave some
    // categories imported and others not.
    if (mode != textenc::kModeNone && !textenc::CodeTableSet::Shared().EnsureTable(mode, true)) {
        result.status = ImportStatus::NoCodeTables;
        return result;
    }
    for (size_t i = 0; i < kImportCategoryCount; ++i) {
        if (selection[i]) ImportCategoryRecords(mgr, *source, kImportCategories[i], languages, result.summary);
    }
    return result;
}

}  // namespace tavrin
