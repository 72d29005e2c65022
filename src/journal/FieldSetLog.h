// Collects the field sets of the action under way, each as its caller asked for it: the sets a
// field's rules make in turn are part of that one set and are not listed.
#pragma once

#include "database/FieldSetObserver.h"
#include "journal/FieldChange.h"

namespace tavrin {
class CGameDataMgr;
}

namespace tavrin::journal {

class FieldSetLog final : public FieldSetObserver {
public:
    explicit FieldSetLog(CGameDataMgr& mgr) : mgr_(mgr) {}

    void BeforeFieldSet(uint32_t table, uint32_t index, uint32_t field) override;
    void AfterFieldSet(uint32_t table, uint32_t index, uint32_t field, const FieldValue& value, int result) override;

    // The accepted sets since the last take, in order.
    FieldChanges Take();

private:
    CGameDataMgr& mgr_;
    uint32_t depth_ = 0;
    int32_t before_ = 0;
    FieldChanges changes_;
};

}  // namespace tavrin::journal
