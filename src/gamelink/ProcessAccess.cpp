/*
 * Chooses the remedy for a denied open from ownership and ptrace scope.
 */
#include "gamelink/ProcessAccess.h"

namespace tavrin {

AccessRemedy RemedyForDeniedAccess(bool otherUser, PtraceScope scope) {
    switch (scope) {
        case PtraceScope::NoAttach: return AccessRemedy::Reboot;
        case PtraceScope::AdminOnly: return AccessRemedy::GrantPtraceCapability;
        default: break;
    }
    // Reached only for Unknown, Classic and Restricted; the stricter scopes are settled above.
    if (otherUser) return AccessRemedy::RunAsProcessOwner;
    return scope == PtraceScope::Restricted ? AccessRemedy::RelaxPtraceScope : AccessRemedy::None;
}

}  // namespace tavrin
