// Items, held by forces and generals, and the rename records.
#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

constexpr uint32_t kItemsInUsePercent = 45;
constexpr uint32_t kRenamesInUse = 30;

constexpr uint32_t kShown = 1;  // item state (labels "Appearance"): 0 not yet shown, 1 shown, 2 not in use

using G = GeneralLayout;
using I = ItemLayout;
using R = RenameLayout;

// Item kinds (labels "ItemKind") the sample uses, and what an item of the kind is called.
struct ItemKind {
    uint32_t kind;
    std::u16string_view noun;
};
constexpr ItemKind kItemKinds[] = {
    {1, u"茶壺"}, {3, u"茶碗"}, {8, u"刀"},     {9, u"槍"}, {10, u"馬"}, {11, u"弓"},
    {16, u"鎧"},  {17, u"兜"},  {18, u"軍旗"}, {29, u"兵法書"}, {28, u"書"}, {35, u"香"},
};
constexpr std::u16string_view kItemNotes[] = {u"由緒正統之名品", u"風流雅趣之逸品", u"古伝之秘品", u"舶載之珍品",
                                              u"愛用之名品"};

// Records the holding on both sides: the item names its force and general, and their item lists
// name the item. A change to one side must change the other. kNone16 leaves that holder out.
void HoldItem(SampleWorld& w, uint32_t item, uint32_t force, uint32_t general) {
    uint8_t* r = w.Record(kItem, item);
    Put(r, I::kForce, force);
    Put(r, I::kGeneral, general);
    if (force != kNone16) ListAt(w, w.Record(kForce, force), ForceLayout::kItems).SortedInsert(item);
    if (general != kNone16) ListAt(w, w.Record(kGeneral, general), G::kItems).SortedInsert(item);
}

}  // namespace

// Needs the forces, the corps and their generals in place, since holders are drawn from them;
// w.forces must not be empty.
void BuildItems(SampleWorld& w) {
    SampleRandom rng = w.Random(701);
    UniqueNames names;
    std::vector<uint32_t> serving;
    // Joins all corps into one list, so a general's chance of an item does not depend on the size
    // of the corps.
    for (const std::vector<uint32_t>& members : w.corpsGenerals) serving.insert(serving.end(), members.begin(), members.end());
    for (uint32_t i = 0; i < w.Count(kItem); ++i) {
        // Skipped records stay unmarked and get no name.
        if (!rng.Percent(kItemsInUsePercent)) continue;
        const ItemKind& kind = kItemKinds[rng.Below(static_cast<uint32_t>(std::size(kItemKinds)))];
        SetText(w, kItem, i, ItemField::Name, names.Next([&] { return PlaceName(rng) + std::u16string(kind.noun); }));
        if (w.expansion) {
            const std::u16string note = PlaceName(rng) + u"伝承。" +
                                        std::u16string(kItemNotes[rng.Below(static_cast<uint32_t>(std::size(kItemNotes)))]);
            SetText(w, kItem, i, ItemField::Description, FitToWidth(note, I::kDescriptionBytes));
        }
        uint8_t* r = w.Record(kItem, i);
        Put(r, I::kPicture, rng.Below(400));
        Put(r, I::kGrade, rng.Between(1, 10));
        Put(r, I::kKind, kind.kind);
        const uint32_t roll = rng.Below(100);
        uint32_t state = kShown;
        // Rolls 0 to 39 give the item to a general and 40 to 64 to a force alone; 65 to 99 leave
        // it unheld and not yet shown. With no serving generals, the low rolls fall through to a
        // force.
        if (roll < 40 && !serving.empty()) {
            const uint32_t g = serving[rng.Below(static_cast<uint32_t>(serving.size()))];
            // The force comes from the general's own corps, so the two holders agree.
            HoldItem(w, i, w.corpsForce[w.generalCorps[g]], g);
        } else if (roll < 65) {
            HoldItem(w, i, w.forces[rng.Below(static_cast<uint32_t>(w.forces.size()))], kNone16);
        } else {
            state = 0;
        }
        // State and origin share one byte, each shifted to its own place.
        r[I::kStateAndOrigin] = static_cast<uint8_t>((state << I::kStateShift) | (rng.Below(4) << I::kOriginShift));
        w.MarkInUse(kItem, i);
    }
}

void BuildRenames(SampleWorld& w) {
    SampleRandom rng = w.Random(801);
    for (const uint32_t n : PickIndices(rng, w.Count(kRename), kRenamesInUse)) {
        // Drawn from the whole table, so the general need not serve in a corps, and two renames
        // may name the same one.
        const uint32_t g = rng.Below(w.Count(kGeneral));
        const uint8_t* general = w.Record(kGeneral, g);
        SetText(w, kRename, n, RenameField::FamilyName, FamilyName(rng));
        // The given name depends on the sex bit, so the generals must be filled before this runs.
        SetText(w, kRename, n, RenameField::GivenName, GivenName(rng, ((general[G::kFlags] >> G::kSexBit) & 1u) != 0));
        uint8_t* r = w.Record(kRename, n);
        Put(r, R::kYear, w.start.year + rng.Between(1, 20));
        const bool staying = Get(general, G::kLocationMode) == LocationMode::StayingAtBase;
        // The location base is used only for a general staying at a base; otherwise the rename has
        // none.
        Put(r, R::kBase, staying ? Get(general, G::kLocationBase) : kNone16);
        Put(r, R::kGeneral, g);
        for (const uint16_t at : {R::kLp58, R::kLp5C, R::kLp60}) Put(r, at, rng.Below(100));
        r[R::kLp64] = static_cast<uint8_t>(rng.Below(4));
        r[R::kLp65] = static_cast<uint8_t>(rng.Below(4));
        w.MarkInUse(kRename, n);
    }
}

}  // namespace tavrin::samplegen
