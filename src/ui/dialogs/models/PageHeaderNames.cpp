/*
 * Collects a page's captions as pointers, one per column; the texts themselves are not copied.
 */
#include "ui/dialogs/models/PageHeaderNames.h"

#include "database/Pages.h"

namespace tavrin {

std::vector<const char16_t*> PageHeaderNames(uint32_t page) {
    std::vector<const char16_t*> names(ColumnCount(page));
    for (uint32_t k = 0; k < names.size(); ++k) names[k] = ColumnCaption(page, k);
    return names;
}

}  // namespace tavrin
