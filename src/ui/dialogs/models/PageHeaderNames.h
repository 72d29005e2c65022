// A page's header names table: one caption per field identifier, as the dialogs take it.
#pragma once

#include <cstdint>
#include <vector>

namespace tavrin {

// Entry k is the caption of column k of the page (possibly empty); no entries for page 20 and
// pages of 22 and above.
std::vector<const char16_t*> PageHeaderNames(uint32_t page);

}  // namespace tavrin
