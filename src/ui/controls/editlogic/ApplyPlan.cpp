/*
 * Makes one pass over the collected steps per kind, so every step runs whatever result an earlier
 * one returned.
 */
#include "ui/controls/editlogic/ApplyPlan.h"

#include "ui/controls/editlogic/FieldBinding.h"

namespace tavrin {

int ApplyPlan::Run() const {
    ResultMerge merged;
    for (ApplyKind kind : kApplyOrder) {
        for (const Entry& entry : steps_) {
            if (entry.kind == kind) merged.Add(entry.step());
        }
    }
    return merged.Value();
}

}  // namespace tavrin
