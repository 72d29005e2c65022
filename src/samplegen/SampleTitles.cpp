// Offices and court ranks, and the forces and generals that hold them.
#include <algorithm>

#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

// Upper limits: PickIndices lowers them to the table's record count when that is smaller.
constexpr uint32_t kOfficesInUse = 36;
constexpr uint32_t kCourtRanksInUse = 130;
constexpr uint32_t kMostRankLevel = 25;

constexpr std::u16string_view kOfficeTitles[] = {u"探題", u"奉行", u"守護", u"管領", u"執事", u"城代", u"所司代"};
constexpr std::u16string_view kRankPrefixes[] = {u"左", u"右", u"中", u"少"};
constexpr std::u16string_view kRankCores[] = {u"大臣", u"納言", u"弁", u"近衛", u"兵衛", u"衛門", u"馬頭", u"京大夫"};
constexpr std::u16string_view kRankSuffixes[] = {u"", u"介", u"掾", u"目"};

// Where a holder's title is kept: the holder words of the title, the force's list of such titles
// and the general's word.
struct TitleTable {
    uint32_t table;
    uint16_t holderForce;
    uint16_t holderGeneral;
    uint16_t forceList;
    uint16_t generalWord;
};
// The offsets are all that differs between offices and court ranks when titles are granted, so
// GrantTitles serves both through these two rows.
constexpr TitleTable kOffices{kOffice, OfficeLayout::kForce, OfficeLayout::kGeneral, ForceLayout::kOffices,
                              GeneralLayout::kOffice};
constexpr TitleTable kCourtRanks{kCourtRank, CourtRankLayout::kForce, CourtRankLayout::kGeneral,
                                 ForceLayout::kCourtRanks, GeneralLayout::kCourtRank};

// The n-th court rank name: first "<province>守", then the court's own titles.
std::u16string CourtRankName(const SampleWorld& w, uint32_t n) {
    if (n < w.provinceNames.size()) return w.provinceNames[n] + u"守";
    n -= static_cast<uint32_t>(w.provinceNames.size());
    constexpr uint32_t prefixes = std::size(kRankPrefixes);
    constexpr uint32_t cores = std::size(kRankCores);
    // Reads n as a mixed number: prefix fastest, then core, then suffix. For n = 37: 37 % 4 = 1
    // gives 右, 37 / 4 % 8 = 1 gives 納言, 37 / 32 % 4 = 1 gives 介. That makes 4 * 8 * 4 = 128
    // different names before they repeat, so 130 ranks need at least two province names in front
    // of them.
    return std::u16string(kRankPrefixes[n % prefixes]) + std::u16string(kRankCores[n / prefixes % cores]) +
           std::u16string(kRankSuffixes[n / (prefixes * cores) % std::size(kRankSuffixes)]);
}

// Generals of a force who may hold a title, the daimyo first.
std::vector<uint32_t> Candidates(const SampleWorld& w, uint32_t force) {
    std::vector<uint32_t> candidates{w.daimyos[force]};
    for (const uint32_t c : w.forceCorps[force]) {
        for (const uint32_t g : w.corpsGenerals[c]) {
            // The daimyo is already at the front; a second entry could give him two titles of one
            // kind, while his record has one word for it.
            if (g != w.daimyos[force]) candidates.push_back(g);
        }
    }
    return candidates;
}

// Hands out titles from the front of `free` to each force: the force holds it, and the first of its
// candidates without such a title holds it in person.
void GrantTitles(SampleWorld& w, SampleRandom& rng, const TitleTable& t, std::vector<uint32_t> free, uint32_t most) {
    for (const uint32_t f : w.forces) {
        std::vector<uint32_t> candidates = Candidates(w, f);
        size_t nextCandidate = 0;
        for (uint32_t n = rng.Between(1, most); n > 0 && !free.empty(); --n) {
            const uint32_t title = free.front();
            free.erase(free.begin());
            uint8_t* record = w.Record(t.table, title);
            Put(record, t.holderForce, f);
            // Titles arrive shuffled, so the sorted insert is what keeps the force's list
            // ascending.
            ListAt(w, w.Record(kForce, f), t.forceList).SortedInsert(title);
            // In the other 15 percent the force holds the title with no general, and the same
            // candidate stays next in line. With no candidates left, no chance is drawn.
            if (nextCandidate < candidates.size() && rng.Percent(85)) {
                const uint32_t g = candidates[nextCandidate++];
                Put(record, t.holderGeneral, g);
                Put(w.Record(kGeneral, g), t.generalWord, title);
            }
        }
    }
}

std::vector<uint32_t> Shuffled(SampleRandom& rng, std::vector<uint32_t> items) {
    // Swaps each place, from the last down, with a random one at or before it. Lists of zero or
    // one item draw nothing.
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[rng.Below(static_cast<uint32_t>(i))]);
    return items;
}

void BuildOffices(SampleWorld& w, SampleRandom& rng) {
    UniqueNames names;
    const std::vector<uint32_t> offices = PickIndices(rng, w.Count(kOffice), kOfficesInUse);
    for (const uint32_t o : offices) {
        SetText(w, kOffice, o, OfficeField::Name, names.Next([&] {
            return PlaceName(rng) + std::u16string(kOfficeTitles[rng.Below(static_cast<uint32_t>(std::size(kOfficeTitles)))]);
        }));
        uint8_t* r = w.Record(kOffice, o);
        Put(r, OfficeLayout::kRankLevel, rng.Between(2, kMostRankLevel));
        std::vector<uint32_t> provinces(w.Count(kProvince));
        for (uint32_t p = 0; p < provinces.size(); ++p) provinces[p] = p;
        IndexList& required = ListAt(w, r, OfficeLayout::kProvinces);
        // Zero to two provinces, ascending and without repeats.
        for (const uint32_t p : PickSome(rng, provinces, 2)) required.PushBack(p);
        w.MarkInUse(kOffice, o);
    }
    // Granted only after all offices are filled in. The shuffle keeps the low-numbered offices
    // from always going to the first forces.
    GrantTitles(w, rng, kOffices, Shuffled(rng, offices), 2);
}

void BuildCourtRanks(SampleWorld& w, SampleRandom& rng) {
    const std::vector<uint32_t> ranks = PickIndices(rng, w.Count(kCourtRank), kCourtRanksInUse);
    for (uint32_t n = 0; n < ranks.size(); ++n) {
        // Named by the running number n, not by the record index, which has gaps; that way no name
        // is skipped.
        SetText(w, kCourtRank, ranks[n], CourtRankField::Name, CourtRankName(w, n));
        Put(w.Record(kCourtRank, ranks[n]), CourtRankLayout::kRankLevel, rng.Between(2, kMostRankLevel));
        w.MarkInUse(kCourtRank, ranks[n]);
    }
    GrantTitles(w, rng, kCourtRanks, Shuffled(rng, ranks), 4);
}

}  // namespace

// Needs the provinces, forces, corps, daimyos and corps generals of earlier stages. Both tables
// draw from one generator, so a change to the offices also changes the court ranks. A general can
// hold one title of each kind.
void BuildTitles(SampleWorld& w) {
    SampleRandom rng = w.Random(601);
    BuildOffices(w, rng);
    BuildCourtRanks(w, rng);
}

}  // namespace tavrin::samplegen
