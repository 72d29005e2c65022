/*
 * Describes how each table appears as a page of the list and keeps the columns that each page
 * currently shows. The constant rows in kPages are indexed by table identifier and supply command,
 * caption, column count and default columns; the lookup functions read them through Page, which
 * also answers for identifiers out of range. CurrentColumnLists starts from those defaults and
 * holds a changeable copy, ended by -1, with a separate count. Whoever writes through Entries has
 * to call Recount afterwards, because Shown and ShownCount rely on the stored count.
 */
#include "database/Pages.h"

#include <algorithm>

#include "database/FieldTable.h"

namespace tavrin {

namespace {

constexpr int32_t kGlobalInfoColumns[] = {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 22};
constexpr int32_t kForceColumns[] = {0,  1,  3,  14, 4,  5,  6,  7,  8,  9,  10, 11, 12,
                                     13, 15, 16, 26, 27, 28, 29, 30, 31, 33, 34, 35};
constexpr int32_t kCorpsColumns[] = {0, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int32_t kBaseColumns[] = {0, 21, 42, 22, 23, 25, 24, 3, 4, 13, 5, 6, 7, 8, 9, 26, 27, 28, 43, 44};
constexpr int32_t kDistrictColumns[] = {0, 1, 3, 4};
constexpr int32_t kGeneralColumns[] = {0,  1,  60, 12, 59, 30, 31, 56, 55, 57, 36, 37, 38, 39, 40, 41, 42,
                                       43, 44, 45, 46, 47, 48, 49, 50, 61, 62, 33, 34, 35, 32, 6,  7,  8,
                                       9,  10, 11, 13, 14, 21, 22, 23, 24, 25, 64, 65, 66, 67, 68, 69};
constexpr int32_t kRenameColumns[] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr int32_t kItemColumns[] = {0, 1, 7, 3, 4, 5, 6, 8, 9};
constexpr int32_t kRegionColumns[] = {0, 1, 3, 4, 5};
constexpr int32_t kCastleTypeColumns[] = {0, 1, 4, 5, 6, 7, 3};
constexpr int32_t kOfficeColumns[] = {0, 1, 3, 4, 5};
constexpr int32_t kProvinceColumns[] = {0, 1, 3, 4, 5, 6};
constexpr int32_t kCourtRankColumns[] = {0, 1, 3, 4, 5};
constexpr int32_t kFacilityColumns[] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 16, 12, 13, 14, 3};
constexpr int32_t kTroopTypeColumns[] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 3};
constexpr int32_t kTacticColumns[] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 3};
constexpr int32_t kTechnologyColumns[] = {0,  1,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                          18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 3};
constexpr int32_t kBuildingColumns[] = {0, 1, 3, 4, 5, 6, 7, 8, 9};
constexpr int32_t kOtherForceColumns[] = {0, 1, 10, 5, 15, 11, 8, 3};
constexpr int32_t kMapTileColumns[] = {12, 13, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr int32_t kCultureColumns[] = {0, 1, 4, 5, 6, 7, 8, 9, 3};

constexpr std::array<PageInfo, kTableCount> kPages = {{
    {32819, u"全局信息(&G)", 35, kGlobalInfoColumns},
    {32820, u"势力信息(&F)", 38, kForceColumns},
    {32821, u"军团信息(&M)", 28, kCorpsColumns},
    {32822, u"据点信息(&C)", 45, kBaseColumns},
    {32971, u"郡信息(A)", 6, kDistrictColumns},
    {32825, u"历史武将(&H)", 70, kGeneralColumns},
    {32972, u"改名信息(&S)", 16, kRenameColumns},
    {32826, u"物品信息(&I)", 11, kItemColumns},
    {32827, u"地方信息", 6, kRegionColumns},
    {32973, u"城郭信息", 8, kCastleTypeColumns},
    {32831, u"役职信息", 7, kOfficeColumns},
    {32828, u"国信息", 7, kProvinceColumns},
    {32830, u"官位信息", 6, kCourtRankColumns},
    {32832, u"设施信息", 17, kFacilityColumns},
    {32974, u"兵种特性", 17, kTroopTypeColumns},
    {32836, u"战法信息", 24, kTacticColumns},
    {32834, u"技术信息", 37, kTechnologyColumns},
    {32842, u"建筑信息", 12, kBuildingColumns},
    {32985, u"诸势力信息", 16, kOtherForceColumns},
    {32999, u"坐标信息", 14, kMapTileColumns},
    {0, nullptr, 0, {}},
    {33004, u"文化信息", 11, kCultureColumns},
}};

// Checked at build time: a default identifier outside 0 to columns - 1 stops the build. A page
// with 6 columns may list 5 but not 6.
constexpr bool DefaultsAreColumnsOfTheirPage() {
    for (const PageInfo& p : kPages) {
        for (int32_t c : p.defaultColumns) {
            if (c < 0 || static_cast<uint32_t>(c) >= p.columns) return false;
        }
    }
    return true;
}
static_assert(DefaultsAreColumnsOfTheirPage());

const PageInfo kNoPageInfo{0, nullptr, 0, {}};

}  // namespace

// Page numbers out of range get an empty row with 0 columns, so callers can use the result without
// a test.
const PageInfo& Page(uint32_t page) { return page < kTableCount ? kPages[page] : kNoPageInfo; }

uint32_t ColumnCount(uint32_t page) { return Page(page).columns; }

const char16_t* ColumnCaption(uint32_t page, uint32_t column) {
    if (column >= ColumnCount(page)) return nullptr;
    // A column within the page's count may have no field or a field with a null caption. Both give
    // empty text, which keeps null for columns that do not exist.
    const FieldDesc* field = FindField(page, column);
    return field != nullptr && field->caption != nullptr ? field->caption : u"";
}

uint32_t PageOfCommand(uint32_t command) {
    for (uint32_t p = 0; p < kTableCount; ++p) {
        // Rows with command 0 are skipped, or a command of 0 would be answered with the page that
        // has none.
        if (kPages[p].command != 0 && kPages[p].command == command) return p;
    }
    return kNoPage;
}

CurrentColumnLists::CurrentColumnLists() {
    for (uint32_t p = 0; p < kTableCount; ++p) {
        // The array needs its full size before Replace runs, since Replace limits the copy by that
        // size. The global page has 35 columns, so it gets 36 entries, of which 13 are defaults
        // and the rest stay -1.
        lists_[p].assign(kPages[p].columns + 1, -1);
        Replace(p, kPages[p].defaultColumns);
    }
}

std::span<const int32_t> CurrentColumnLists::Shown(uint32_t page) const {
    if (page >= kTableCount) return {};
    return std::span<const int32_t>(lists_[page]).first(counts_[page]);
}

std::span<int32_t> CurrentColumnLists::Entries(uint32_t page) {
    if (page >= kTableCount) return {};
    return lists_[page];
}

void CurrentColumnLists::Replace(uint32_t page, std::span<const int32_t> columns) {
    if (page >= kTableCount) return;
    std::vector<int32_t>& list = lists_[page];
    // One entry is held back for the closing -1, so a list that fills the page still ends
    // properly.
    const size_t n = std::min(columns.size(), list.size() - 1);
    std::copy_n(columns.begin(), n, list.begin());
    list[n] = -1;
    Recount(page);
}

void CurrentColumnLists::Recount(uint32_t page) {
    if (page >= kTableCount) return;
    const std::vector<int32_t>& list = lists_[page];
    // The count stops at the first -1, even when more identifiers follow it. With no -1 at all it
    // is the length of the whole array.
    counts_[page] = static_cast<uint32_t>(std::find(list.begin(), list.end(), -1) - list.begin());
}

}  // namespace tavrin
