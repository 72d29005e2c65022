/*
 * Picks the colours of the map. ColourRecords walks the records by index and gives each one a
 * colour that differs from those of the neighbours coloured earlier, first from the fixed list and
 * then from MadeColour. HeatColour places a value between two neighbouring heat stops and blends
 * them channel by channel with Mix. The functions hold no state, so the same input gives the same
 * colours on each run.
 */
#include "mapview/MapPalette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tavrin::mapview {

namespace {

// Twenty colours far apart in hue and lightness, none close to the no-record grey.
constexpr std::array<Rgb, 20> kDistinct = {
    0xE6194B, 0x3CB44B, 0xFFE119, 0x4363D8, 0xF58231, 0x911EB4, 0x46F0F0, 0xF032E6, 0xBCF60C, 0xFABEBE,
    0x008080, 0xE6BEFF, 0x9A6324, 0xFFFAC8, 0x800000, 0xAAFFC3, 0x808000, 0xFFD8B1, 0x000075, 0xA9A9A9,
};

// Dark blue through teal and green to yellow.
constexpr std::array<Rgb, 5> kHeat = {0x440154, 0x3B528B, 0x21908C, 0x5DC863, 0xFDE725};

// The n-th colour past the distinct ones: hues a golden angle apart, full saturation.
Rgb MadeColour(uint32_t n) {
    // The hue is in sixths of the colour circle, 0 up to 6, and its whole part picks the case
    // below. For n = 1 it is 2.29, so green is full and blue is x = 0.29.
    const double hue = std::fmod(n * 137.50776, 360.0) / 60.0;
    const double x = 1.0 - std::fabs(std::fmod(hue, 2.0) - 1.0);
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0: r = 1, g = x; break;
        case 1: r = x, g = 1; break;
        case 2: g = 1, b = x; break;
        case 3: g = x, b = 1; break;
        case 4: r = x, b = 1; break;
        default: r = 1, b = x; break;
    }
    // Lightness varies with n too, from 0.45 to under 0.95, so colours with close hues can still
    // differ. For n = 1 it is 0.759, which gives red 0, green 193, blue 56.
    const double light = 0.45 + 0.5 * std::fmod(n * 0.618034, 1.0);
    return MakeRgb(static_cast<uint32_t>(r * 255 * light), static_cast<uint32_t>(g * 255 * light),
                   static_cast<uint32_t>(b * 255 * light));
}

// b becomes a double before the subtraction, because an unsigned b - a would wrap when b is
// smaller.
uint32_t Mix(uint32_t a, uint32_t b, double t) { return static_cast<uint32_t>(std::lround(a + (double(b) - a) * t)); }

}  // namespace

std::span<const Rgb> DistinctColours() { return kDistinct; }
std::span<const Rgb> HeatStops() { return kHeat; }

std::vector<Rgb> ColourRecords(const Adjacency& adjacency) {
    std::vector<Rgb> colours(adjacency.size(), kNoRecordColour);
    std::vector<bool> coloured(adjacency.size(), false);
    std::vector<Rgb> taken;
    for (size_t r = 0; r < adjacency.size(); ++r) {
        taken.clear();
        for (const uint32_t n : adjacency[r]) {
            // Neighbours with a higher index have no colour yet and are skipped; they avoid this
            // record in their own turn, which needs both records to list each other. Indexes past
            // the end are ignored.
            if (n < coloured.size() && coloured[n]) taken.push_back(colours[n]);
        }
        auto free = [&](Rgb c) { return std::find(taken.begin(), taken.end(), c) == taken.end(); };
        Rgb chosen = 0;
        bool found = false;
        for (size_t k = 0; k < kDistinct.size() && !found; ++k) {
            // The search starts at the record's own slot and wraps round: record 23 tries slot 3
            // first, then 4, and so on to slot 2.
            chosen = kDistinct[(r + k) % kDistinct.size()];
            found = free(chosen);
        }
        // Runs only when the neighbours have used up the whole fixed list.
        for (uint32_t n = 0; !found; ++n) {
            chosen = MadeColour(n);
            found = free(chosen) && chosen != kNoRecordColour;
        }
        colours[r] = chosen;
        coloured[r] = true;
    }
    return colours;
}

Rgb HeatColour(int64_t value, int64_t min, int64_t max) {
    double t = 0.5;
    if (max > min) t = std::clamp(double(value - min) / double(max - min), 0.0, 1.0);
    const double scaled = t * (kHeat.size() - 1);
    // The cap keeps low + 1 inside the table: at t = 1 scaled is 4, low stays 3 and f is 1, which
    // yields the last stop exactly. A value of 30 on a scale of 0 to 100 gives scaled 1.2, a fifth
    // of the way from stop 1 to stop 2.
    const size_t low = std::min(static_cast<size_t>(scaled), kHeat.size() - 2);
    const double f = scaled - low;
    const Rgb a = kHeat[low];
    const Rgb b = kHeat[low + 1];
    return MakeRgb(Mix(Red(a), Red(b), f), Mix(Green(a), Green(b), f), Mix(Blue(a), Blue(b), f));
}

Rgb MarkedColour(Rgb c) { return MakeRgb(Red(c) * 5 / 10, Green(c) * 5 / 10, Blue(c) * 5 / 10); }

// Inverting twice gives the first colour back.
Rgb HighlightColour(Rgb c) { return c ^ 0xFFFFFF; }

}  // namespace tavrin::mapview
