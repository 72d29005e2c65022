/*
 * Draws names at random from fixed character pools and cuts text to the byte width of a game
 * field.
 */
#include "samplegen/SampleNames.h"

namespace tavrin::samplegen {

std::u16string Compose(SampleRandom& rng, std::u16string_view first, std::u16string_view rest, uint32_t count) {
    std::u16string name(1, rng.PickChar(first));
    // Ends only if rest holds enough distinct characters: count - 1 besides the one drawn from
    // first.
    while (name.size() < count) {
        const char16_t c = rng.PickChar(rest);
        if (name.find(c) == std::u16string::npos) name += c;
    }
    return name;
}

std::u16string PlaceName(SampleRandom& rng) { return Compose(rng, chars::kPlaceFirst, chars::kPlaceSecond); }

std::u16string FamilyName(SampleRandom& rng) { return Compose(rng, chars::kFamilyFirst, chars::kFamilySecond); }

std::u16string GivenName(SampleRandom& rng, bool female) {
    return female ? Compose(rng, chars::kFemaleFirst, chars::kFemaleSecond)
                  : Compose(rng, chars::kMaleGiven, chars::kMaleGiven);
}

std::u16string FitToWidth(std::u16string_view text, uint32_t width) {
    std::u16string out;
    // Starts at 1 for the terminator: a width of 5 holds two kanji (1 + 2 + 2), and a third would
    // need 7.
    uint32_t bytes = 1;
    for (const char16_t c : text) {
        const uint32_t size = c < 0x80 ? 1 : 2;
        if (bytes + size > width) break;
        bytes += size;
        out += c;
    }
    return out;
}

}  // namespace tavrin::samplegen
