#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "database/FieldSetObserver.h"
#include "database/FieldValue.h"
#include "database/GameDatabase.h"
#include "database/LabelProviders.h"
#include "database/StringArena.h"
#include "database/StructuralEdits.h"
#include "database/TextPool.h"
#include "database/Versions.h"

namespace tavrin {

// Holds the arena of transient wide strings.
class CGameDataMgrBase {
public:
    CGameDataMgrBase() = default;
    virtual ~CGameDataMgrBase() = default;

    StringArena& Arena() { return arena_; }

protected:
    StringArena arena_;
};

// The game data manager: the database image, its text pool, versions and labels.
class CGameDataMgr : public CGameDataMgrBase {
public:
    CGameDataMgr();
    ~CGameDataMgr() override;
    CGameDataMgr(const CGameDataMgr&) = delete;
    CGameDataMgr& operator=(const CGameDataMgr&) = delete;

    GameDatabase& Database() { return *database_; }
    const GameDatabase& Database() const { return *database_; }
    TextPool& Pool() { return *pool_; }
    const TextPool& Pool() const { return *pool_; }

    uint32_t VersionIndex() const { return versionIndex_; }
    uint32_t GameLanguage() const { return gameLanguage_; }
    bool EditionIsExpansion() const { return VersionIsExpansion(versionIndex_); }
    void SetVersion(uint32_t version);
    // Exchanges the database, the texts and the version with another manager. The label providers
    // stay valid: the texts are exchanged within the two text pools.
    void SwapData(CGameDataMgr& other);

    uint32_t RecordCount(uint32_t table) const;
    uint8_t* GetRecord(uint32_t table, uint32_t index);
    const uint8_t* GetRecord(uint32_t table, uint32_t index) const;
    bool IsRecordValid(uint32_t table, uint32_t index, const uint8_t* record = nullptr) const;

    // Field access by identifier; out-of-range tables and indices answer 0.
    int32_t GetFieldValue(uint32_t table, uint32_t index, uint32_t field);
    int32_t GetFieldText(uint32_t table, uint32_t index, uint32_t field, const uint8_t* record,
                         const char16_t*& text);
    int SetFieldValue(uint32_t table, uint32_t index, uint32_t field, const FieldValue& value);
    // The observer stays with this manager when its data are swapped; null for none.
    void SetFieldSetObserver(FieldSetObserver* observer) { observer_ = observer; }

    StrArrayInfoBase* GetLabelProvider(uint32_t slot);
    StrArrayInfoBase* GetLabelProvider(LabelSlot slot) { return GetLabelProvider(SlotIndex(slot)); }
    void LabelText(const char16_t*& text, uint32_t value, uint32_t slot);
    void LabelText(const char16_t*& text, uint32_t value, LabelSlot slot) { LabelText(text, value, SlotIndex(slot)); }

    // Leaves a non-null text as it is; otherwise the decimal digits of value.
    void NumberText(uint32_t value, const char16_t*& text);
    void NumberTextOrBlank(uint32_t value, const char16_t*& text);
    void CorpsLabel(uint32_t corps, const char16_t*& text);
    // "%d:%s" of a general's index and name, in one buffer that the next call overwrites.
    const char16_t* IndexLabel(uint32_t general);

    // Edits that keep several tables' cross-references consistent; checks come before any change,
    // and a refused add names the rule that refused it.
    AddCorpsResult AddCorps(uint32_t force, uint32_t general, uint32_t base);
    void DeleteCorps(uint32_t corps);
    AddBuildingResult AddBuilding(uint32_t facility, uint32_t x, uint32_t y, uint32_t base);
    void DeleteBuilding(uint32_t building);
    bool AssignForceList(uint32_t general, uint32_t kind, uint32_t force);
    bool AssignBaseList(uint32_t general, uint32_t kind, uint32_t base);

private:
    void BuildLabelProviders();

    uint32_t gameLanguage_ = kLanguageNone;
    uint32_t versionIndex_ = kNoVersion;
    std::unique_ptr<GameDatabase> database_;
    std::unique_ptr<TextPool> pool_;
    std::array<std::unique_ptr<StrArrayInfoBase>, kLabelSlotCount> providers_;
    bool providersBuilt_ = false;
    FieldSetObserver* observer_ = nullptr;
};

inline constexpr char16_t kEmptyText[] = u"";

}  // namespace tavrin
