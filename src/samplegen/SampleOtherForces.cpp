// The other forces: independent groups, each with a place of its own on the map.
#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

using OF = OtherForceLayout;

constexpr uint32_t kOtherForcesInUse = 12;
constexpr uint32_t kPlacementTries = 40;

// Per kind (labels "OtherForceKind"): the word in its name and its note.
constexpr std::u16string_view kKindWords[] = {u"鍛冶", u"忍者", u"海賊"};
constexpr std::u16string_view kKindNotes[] = {u"鍛冶之名手", u"忍之一族", u"海上之雄"};

// A free corner of a district in use, or nothing after a few tries.
std::optional<uint32_t> PlaceHideout(SampleWorld& w, SampleRandom& rng, uint32_t facility) {
    // A district outside any province and a spot that PlaceBuilding refuses each use up one try,
    // so the search ends after 40 draws.
    for (uint32_t tries = 0; tries < kPlacementTries; ++tries) {
        const uint32_t d = rng.Below(static_cast<uint32_t>(w.districtRects.size()));
        if (w.districtProvince[d] == kNone16) continue;
        const TileRect& rect = w.districtRects[d];
        if (std::optional<uint32_t> b = PlaceBuilding(w, facility, rect.x0 + 3, rect.y1 - 4)) return b;
    }
    return std::nullopt;
}

}  // namespace

// Reads the districts, tactics and hideout facilities held in w, so these must be filled first.
// Neither tactics nor hideoutFacilities may be empty, because Below(0) returns 0 and would index a
// missing entry.
void BuildOtherForces(SampleWorld& w) {
    SampleRandom rng = w.Random(301);
    UniqueNames names;
    for (const uint32_t o : PickIndices(rng, w.Count(kOtherForce), kOtherForcesInUse)) {
        // One draw picks the word, the note and the stored kind, so the three agree. It is made
        // before the name, so a retry for a unique name changes only the place.
        const uint32_t kind = rng.Below(static_cast<uint32_t>(std::size(kKindWords)));
        SetText(w, kOtherForce, o, OtherForceField::Name,
                names.Next([&] { return PlaceName(rng) + std::u16string(kKindWords[kind]); }));
        // The longest text is 2 + 1 + 5 = 8 characters, or 17 bytes with the terminator; what goes
        // past the field's width is dropped.
        SetText(w, kOtherForce, o, OtherForceField::Description,
                FitToWidth(PlaceName(rng) + u"之" + std::u16string(kKindNotes[kind]), OF::kDescriptionBytes));

        uint8_t* r = w.Record(kOtherForce, o);
        Put(r, OF::kStrength, rng.Between(100, 3000));
        Put(r, OF::kLp70, rng.Below(100));
        PutKindedValue(rng, r, OF::kRef, OF::kRefKind);
        Put(r, OF::kTactic, w.tactics[rng.Below(static_cast<uint32_t>(w.tactics.size()))]);
        Put(r, OF::kLp88, rng.Below(100));
        Put(r, OF::kLp8C, rng.Below(100));
        Put(r, OF::kLp90, rng.Below(100));
        Put(r, OF::kKind, kind);
        Put(r, OF::kLpC, rng.Below(10));
        r[OF::kLp10] = static_cast<uint8_t>(rng.Below(4));
        const uint32_t facility = w.hideoutFacilities[rng.Below(static_cast<uint32_t>(w.hideoutFacilities.size()))];
        // Without a free spot the building field is left as it was, and the force is still marked
        // in use.
        if (std::optional<uint32_t> place = PlaceHideout(w, rng, facility)) Put(r, OF::kBuilding, *place);
        w.MarkInUse(kOtherForce, o);
    }
}

}  // namespace tavrin::samplegen
