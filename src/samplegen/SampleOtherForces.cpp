// The other forces: independent groups, each with a place of its own on the map.
#include "samplegen/SampleWorld.h"

namespace tavrin::samplegen {

namespace {

constexpr uint32_t kOtherForcesInUse = 12;
constexpr uint32_t kPlacementTries = 40;

// Per kind (label 53): the word in its name and its note.
constexpr std::u16string_view kKindWords[] = {u"鍛冶", u"忍者", u"海賊"};
constexpr std::u16string_view kKindNotes[] = {u"鍛冶之名手", u"忍之一族", u"海上之雄"};

// A free corner of a district in use, or nothing after a few tries.
std::optional<uint32_t> PlaceHideout(SampleWorld& w, SampleRandom& rng, uint32_t facility) {
    for (uint32_t tries = 0; tries < kPlacementTries; ++tries) {
        const uint32_t d = rng.Below(static_cast<uint32_t>(w.districtRects.size()));
        if (w.districtProvince[d] == kNone16) continue;
        const TileRect& rect = w.districtRects[d];
        if (std::optional<uint32_t> b = PlaceBuilding(w, facility, rect.x0 + 3, rect.y1 - 4)) return b;
    }
    return std::nullopt;
}

}  // namespace

void BuildOtherForces(SampleWorld& w) {
    SampleRandom rng = w.Random(301);
    UniqueNames names;
    for (const uint32_t o : PickIndices(rng, w.Count(kOtherForce), kOtherForcesInUse)) {
        const uint32_t kind = rng.Below(static_cast<uint32_t>(std::size(kKindWords)));
        SetText(w, kOtherForce, o, 1, names.Next([&] { return PlaceName(rng) + std::u16string(kKindWords[kind]); }));
        SetText(w, kOtherForce, o, 3,
                FitToWidth(PlaceName(rng) + u"之" + std::u16string(kKindNotes[kind]), 41));

        uint8_t* r = w.Record(kOtherForce, o);
        Put(r, 108, rng.Between(100, 3000));
        Put(r, 112, rng.Below(100));
        PutKindedValue(rng, r, 116, 124);
        Put(r, 132, w.tactics[rng.Below(static_cast<uint32_t>(w.tactics.size()))]);
        Put(r, 136, rng.Below(100));
        Put(r, 140, rng.Below(100));
        Put(r, 144, rng.Below(100));
        Put(r, 148, kind);
        Put(r, 12, rng.Below(10));
        r[16] = static_cast<uint8_t>(rng.Below(4));
        const uint32_t facility = w.hideoutFacilities[rng.Below(static_cast<uint32_t>(w.hideoutFacilities.size()))];
        if (std::optional<uint32_t> place = PlaceHideout(w, rng, facility)) Put(r, 4, *place);
        w.MarkInUse(kOtherForce, o);
    }
}

}  // namespace tavrin::samplegen
