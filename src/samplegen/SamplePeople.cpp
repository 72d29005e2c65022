// Generals: the daimyos and their retainers in the corps, princesses, youths, ronin, the undiscovered
// and the unborn, with the lists of forces, corps and bases that name them.
#include <algorithm>

#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

using G = GeneralLayout;
using GF = GeneralField;

// Appearance states.
constexpr uint32_t kUnborn = GeneralAppearance::Unborn;
constexpr uint32_t kYouth = GeneralAppearance::Youth;
constexpr uint32_t kUndiscovered = GeneralAppearance::Undiscovered;
constexpr uint32_t kRonin = GeneralAppearance::Ronin;
constexpr uint32_t kPrincess = GeneralAppearance::Princess;
constexpr uint32_t kServing = GeneralAppearance::Serving;

constexpr uint32_t kFewestMembers = 3;  // per corps, besides the commander
// Feeds the worst case asserted below: 60 * 8 + 20 * 3 + 50 + 40 = 630 generals. Roster::Add
// relies on that limit.
constexpr uint32_t kMostMembers = 7;
constexpr uint32_t kClanPercent = 35;   // retainers who bear their lord's family name


// The most generals the plan hands out (60 corps of a commander and retainers, a princess and two
// youths for each of 20 forces, ronin and the undiscovered) stays well below the base edition's 2370.
static_assert(60 * (kMostMembers + 1) + 20 * 3 + 50 + 40 < 2370);

// One planned general. The Plan functions fill these entries before FillGeneral writes them into
// the records; an entry left at its defaults is an unborn general without force, corps, base or
// father.
struct Person {
    uint32_t state = kUnborn;
    bool female = false;
    bool daimyo = false;
    std::u16string family;  // empty: a family name of one's own
    uint32_t force = kNone16;
    uint32_t corps = kNone16;
    // Set for those serving, ronin and the undiscovered; ListPeople picks the base's list by state
    // and takes any state but the first two as undiscovered.
    uint32_t base = kNone16;
    uint32_t father = kNone16;
    uint32_t age = 0;  // at the scenario's start; 0 for the unborn
};

// Per origin (label 6), what the biography calls the person.
constexpr std::u16string_view kRoles[] = {u"武者", u"名門之出", u"僧侶", u"商人", u"海賊", u"忍者", u"兵法者", u"庶民"};
constexpr std::u16string_view kTraits[] = {u"勇猛果敢", u"智謀深慮", u"清廉潔白", u"豪放磊落", u"忠義一途",
                                           u"野心旺盛", u"博識", u"剛直", u"慈悲深", u"風流雅趣"};

std::u16string Biography(SampleWorld& w, SampleRandom& rng, const Person& p, uint32_t province, uint32_t origin) {
    std::u16string text = w.provinceNames[province] + u"出身之" + std::u16string(kRoles[origin]) + u"。";
    const uint32_t first = rng.Below(static_cast<uint32_t>(std::size(kTraits)));
    // Steps 1 to 9 places on from first, so the two traits always differ: first 7 and a draw of 5
    // give (7 + 1 + 5) % 10 = 3.
    const uint32_t second = (first + 1 + rng.Below(static_cast<uint32_t>(std::size(kTraits)) - 1)) % std::size(kTraits);
    text += std::u16string(kTraits[first]) + u"、" + std::u16string(kTraits[second]) + u"。";
    // A daimyo is in the serving state too, so this test has to come first.
    if (p.daimyo) text += w.clanNames[p.force] + u"家之主。";
    else if (p.state == kServing) text += w.clanNames[p.force] + u"家之臣。";
    return FitToWidth(text, G::kBiographyBytes);
}

uint32_t BirthYear(SampleWorld& w, SampleRandom& rng, const Person& p) {
    return p.state == kUnborn ? w.start.year + rng.Below(30) : w.start.year - p.age;
}

// Writes the names, biography and fields of one general. The values come from one shared
// generator, so adding, dropping or moving a draw changes everything drawn after it, for this
// general and the later ones.
void FillGeneral(SampleWorld& w, SampleRandom& rng, uint32_t g, const Person& p) {
    // Bases are numbered province by province, so dividing by kBasesPerProvince gives the base's
    // province. Without a base the province is drawn.
    const uint32_t province = p.base != kNone16 ? p.base / kBasesPerProvince : rng.Below(w.Count(kProvince));
    // Origin 0 comes up in 70 + 30 / 8 = 73.75 percent of cases; the 8 has to match the length of
    // kRoles.
    const uint32_t origin = rng.Percent(70) ? 0 : rng.Below(8);
    SetText(w, kGeneral, g, GF::FamilyName, p.family.empty() ? FamilyName(rng) : p.family);
    SetText(w, kGeneral, g, GF::GivenName, GivenName(rng, p.female));
    SetText(w, kGeneral, g, GF::Biography, Biography(w, rng, p, province, origin));

    uint8_t* r = w.Record(kGeneral, g);
    const bool serving = p.state == kServing;
    Put(r, G::kFather, p.father);
    Put(r, G::kProvince, province);
    Put(r, G::kCorps, p.corps);
    Put(r, G::kStayingForce, p.force);
    for (uint16_t i = 0; i < G::kAptitudeCount; ++i) {
        const uint32_t aptitude = rng.Below(5);
        Put(r, G::Aptitude(i), aptitude);
        Put(r, G::ShownAptitude(i), aptitude);
    }
    if (p.base != kNone16) {
        Put(r, G::kLocationBase, p.base);
        Put(r, G::kLocationMode, LocationMode::StayingAtBase);
    }
    // The force index plus one, so that 0 is left for people with a family name of their own:
    // force 4 is stored as 5. A planned family name comes only with a force, so kNone16 is not
    // stored here.
    Put(r, G::kClan, p.family.empty() ? 0 : p.force + 1);
    Put(r, G::kAppearance, p.state);
    Put(r, G::kVoice, p.female ? rng.Between(10, 11) : rng.Below(10));
    Put(r, G::kHealth, rng.Percent(90) ? 0 : rng.Between(1, 2));
    Put(r, G::kBirthClass, origin);
    Put(r, G::kReligion, rng.Below(4));
    Put(r, G::kFace, rng.Below(2000));
    Put(r, G::kCompatibility, rng.Below(150));
    const uint32_t born = BirthYear(w, rng, p);
    Put(r, G::kBirthYear, born);
    // A youth is at most 14 at the start, so the earliest appearance is one year later: 14 years
    // old in 1560 means born in 1546 and appearing in 1561.
    Put(r, G::kAppearanceYear, born + 15);
    Put(r, G::kDeathYear, born + rng.Between(45, 85));
    // The start's year caps this, or a retainer of 16 could enter service later: born in 1544, a
    // draw of 5 would give 1565 for a start in 1560.
    Put(r, G::kServiceYear, serving ? std::min(w.start.year, born + 16 + rng.Below(10)) : 0);
    Put(r, G::kMerit, serving ? rng.Below(5000) : 0);
    const uint32_t floor = p.daimyo ? 50 : 20;
    for (const uint16_t at : {G::kLeadership, G::kValour, G::kIntellect, G::kPolitics}) {
        Put(r, at, rng.Between(floor, 100));
    }
    Put(r, G::kGrade, rng.Below(4));
    Put(r, G::kDuty, rng.Between(1, 15));
    Put(r, G::kLoyalty, p.daimyo ? 100 : serving ? rng.Between(50, 100) : 0);
    Put(r, G::kStipend, serving ? rng.Between(10, 500) : 0);
    if (w.expansion) {
        Put(r, G::kTeaching, rng.Below(5));
        Put(r, G::kGrowth, rng.Below(10));
    }
    uint8_t flags = p.female ? 1u << G::kSexBit : 0;
    if (serving && !p.daimyo && rng.Percent(2)) flags |= 1u << G::kRetiredBit;
    if (rng.Percent(5)) flags |= 1u << G::kDiesOfIllnessBit;
    r[G::kFlags] = flags;
    if (serving) {
        IndexList& tactics = ListAt(w, r, G::kTactics);
        for (const uint32_t t : PickSome(rng, w.tactics, 3)) tactics.PushBack(t);
    }
}

// Who is who: general indices handed out in order, the rest stay unborn.
class Roster {
public:
    explicit Roster(uint32_t count) : people_(count) {}

    // Returns the new general's index, counting up from 0. The caller must not add more people
    // than the count given to the constructor.
    uint32_t Add(const Person& p) {
        people_[next_] = p;
        return next_++;
    }
    const std::vector<Person>& People() const { return people_; }

private:
    std::vector<Person> people_;
    uint32_t next_ = 0;
};

// Daimyos, corps commanders and their retainers, each at a base of the corps.
void PlanForces(SampleWorld& w, SampleRandom& rng, Roster& roster) {
    for (const uint32_t f : w.forces) {
        const std::vector<uint32_t>& corps = w.forceCorps[f];
        for (size_t j = 0; j < corps.size(); ++j) {
            const uint32_t c = corps[j];
            const std::vector<uint32_t>& bases = w.corpsBases[c];
            // The commander is added before the members and so has the lowest general index in the
            // corps; SetHeads and Marry find him at the front of corpsGenerals. He stays at the
            // corps' first base, which must exist. A daimyo is at least 36, so he was at least 16
            // when a daughter of 20 was born.
            Person commander{kServing, false, j == 0, w.clanNames[f], f, c, bases.front(), kNone16,
                             rng.Between(j == 0 ? 36 : 20, 60)};
            if (j > 0 && !rng.Percent(kClanPercent)) commander.family.clear();
            const uint32_t head = roster.Add(commander);
            if (j == 0) w.daimyos[f] = head;
            for (uint32_t n = rng.Between(kFewestMembers, kMostMembers); n > 0; --n) {
                Person member{kServing, false, false, {}, f, c, bases[rng.Below(static_cast<uint32_t>(bases.size()))],
                              kNone16, rng.Between(16, 60)};
                if (rng.Percent(kClanPercent)) member.family = w.clanNames[f];
                roster.Add(member);
            }
        }
    }
}

// The daimyo's daughter and children not yet of age.
void PlanFamilies(SampleWorld& w, SampleRandom& rng, Roster& roster, std::vector<uint32_t>& princesses) {
    princesses.assign(w.Count(kForce), kNone16);
    for (const uint32_t f : w.forces) {
        // Set by PlanForces, which has to run first so that the children get a father.
        const uint32_t daimyo = w.daimyos[f];
        princesses[f] = roster.Add({kPrincess, true, false, w.clanNames[f], f, kNone16, kNone16, daimyo,
                                    rng.Between(12, 20)});
        for (uint32_t n = rng.Between(1, 2); n > 0; --n) {
            roster.Add({kYouth, rng.Percent(30), false, w.clanNames[f], f, kNone16, kNone16, daimyo, rng.Between(6, 14)});
        }
    }
}

// Ronin and undiscovered generals at random bases, without force, corps or clan name. The upper
// limits of 50 and 40 are counted in the assertion above and must change together with it.
void PlanDrifters(SampleWorld& w, SampleRandom& rng, Roster& roster) {
    for (const auto [state, fewest, most] : {std::array<uint32_t, 3>{kRonin, 30, 50}, {kUndiscovered, 20, 40}}) {
        for (uint32_t n = rng.Between(fewest, most); n > 0; --n) {
            roster.Add({state, rng.Percent(10), false, {}, kNone16, kNone16, rng.Below(w.Count(kBase)), kNone16,
                        rng.Between(16, 50)});
        }
    }
}

// Enters the planned generals in the lists of base, corps and force, and fills corpsGenerals and
// generalCorps for the later steps. Going up by index leaves every corpsGenerals entry in
// ascending order, with the commander in front. The unborn have neither base nor corps and are
// passed over.
void ListPeople(SampleWorld& w, const std::vector<Person>& people) {
    for (uint32_t g = 0; g < people.size(); ++g) {
        const Person& p = people[g];
        if (p.base != kNone16) {
            const uint16_t list = p.state == kServing ? BaseLayout::kGenerals
                                  : p.state == kRonin ? BaseLayout::kRonin
                                                      : BaseLayout::kUndiscovered;
            ListAt(w, w.Record(kBase, p.base), list).SortedInsert(g);
        }
        if (p.corps != kNone16) {
            ListAt(w, w.Record(kCorps, p.corps), CorpsLayout::kCharList).SortedInsert(g);
            w.corpsGenerals[p.corps].push_back(g);
            w.generalCorps[g] = p.corps;
        }
        if (p.state == kYouth) ListAt(w, w.Record(kForce, p.force), ForceLayout::kYouths).SortedInsert(g);
        if (p.state == kPrincess) ListAt(w, w.Record(kForce, p.force), ForceLayout::kPrincesses).SortedInsert(g);
    }
}

void SetHeads(SampleWorld& w) {
    for (const uint32_t f : w.forces) {
        Put(w.Record(kForce, f), ForceLayout::kDaimyo, w.daimyos[f]);
        for (const uint32_t c : w.forceCorps[f]) Put(w.Record(kCorps, c), CorpsLayout::kCommander, w.corpsGenerals[c].front());
    }
    for (uint32_t b = 0; b < w.Count(kBase); ++b) {
        uint8_t* base = w.Record(kBase, b);
        const uint32_t corps = Get(base, BaseLayout::kCorps);
        for (const uint32_t g : ListAt(w, base, BaseLayout::kGenerals).Values()) {
            // The first listed general of the base's own corps becomes lord. If there is none, the
            // kNone16 from BuildBaseRecord stays.
            if (w.generalCorps[g] == corps) {
                Put(base, BaseLayout::kLord, g);
                break;
            }
        }
    }
}

// Marries the princess to the commander of her father's second corps and writes the tie into both
// records. A force with a single corps has no such commander and is skipped.
void Marry(SampleWorld& w, const std::vector<uint32_t>& princesses) {
    for (const uint32_t f : w.forces) {
        if (w.forceCorps[f].size() < 2) continue;
        const uint32_t husband = w.corpsGenerals[w.forceCorps[f][1]].front();
        Put(w.Record(kGeneral, husband), G::kSpouse, princesses[f]);
        Put(w.Record(kGeneral, princesses[f]), G::kSpouse, husband);
    }
}

// Some retainers have three favoured generals of their own force and three disliked ones elsewhere.
void SetLikings(SampleWorld& w, SampleRandom& rng) {
    std::vector<uint32_t> serving;
    for (const std::vector<uint32_t>& members : w.corpsGenerals) serving.insert(serving.end(), members.begin(), members.end());
    for (const uint32_t g : serving) {
        const uint32_t force = w.corpsForce[w.generalCorps[g]];
        std::vector<uint32_t> ownForce;
        std::vector<uint32_t> others;
        for (const uint32_t h : serving) {
            if (h == g) continue;
            (w.corpsForce[w.generalCorps[h]] == force ? ownForce : others).push_back(h);
        }
        uint8_t* r = w.Record(kGeneral, g);
        // Picking 3 needs at least 3 candidates. The numbers picked are positions in ownForce, not
        // general indices.
        if (ownForce.size() >= 3 && rng.Percent(10)) {
            for (const uint32_t i : PickIndices(rng, static_cast<uint32_t>(ownForce.size()), 3)) {
                VectorAt(w, r, G::kFavoured).PushBack(ownForce[i]);
            }
        }
        if (others.size() >= 3 && rng.Percent(5)) {
            for (const uint32_t i : PickIndices(rng, static_cast<uint32_t>(others.size()), 3)) {
                VectorAt(w, r, G::kDisliked).PushBack(others[i]);
            }
        }
    }
}

}  // namespace

// Runs after BuildPolitics, whose forces, corps and bases it fills. The whole plan is made first,
// then written for every general, and only then are the lists, heads, marriages and likings set,
// because these read what the earlier steps left.
void BuildPeople(SampleWorld& w) {
    SampleRandom rng = w.Random(501);
    const uint32_t count = w.Count(kGeneral);
    for (uint32_t g = 0; g < count; ++g) {
        // Steps through the fields from kFather to kStayingForce, which must lie four bytes apart;
        // those no later step writes stay kNone16.
        for (uint16_t at = G::kFather; at <= G::kStayingForce; at += 4) Put(w.Record(kGeneral, g), at, kNone16);
        w.MarkInUse(kGeneral, g);
    }
    w.daimyos.assign(w.Count(kForce), kNone16);
    w.generalCorps.assign(count, kNone16);
    w.corpsGenerals.assign(w.Count(kCorps), {});

    Roster roster(count);
    std::vector<uint32_t> princesses;
    PlanForces(w, rng, roster);
    PlanFamilies(w, rng, roster, princesses);
    PlanDrifters(w, rng, roster);
    const std::vector<Person>& people = roster.People();
    for (uint32_t g = 0; g < count; ++g) FillGeneral(w, rng, g, people[g]);
    ListPeople(w, people);
    SetHeads(w);
    Marry(w, princesses);
    SetLikings(w, rng);
}

}  // namespace tavrin::samplegen
