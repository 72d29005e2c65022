// The map's colours: a stable colour per record, changed only where a neighbour has it already,
// and the heat scale of a value column.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace tavrin::mapview {

// 0xRRGGBB.
using Rgb = uint32_t;

inline constexpr uint8_t Red(Rgb c) { return static_cast<uint8_t>(c >> 16); }
inline constexpr uint8_t Green(Rgb c) { return static_cast<uint8_t>(c >> 8); }
inline constexpr uint8_t Blue(Rgb c) { return static_cast<uint8_t>(c); }
inline constexpr Rgb MakeRgb(uint32_t r, uint32_t g, uint32_t b) { return (r << 16) | (g << 8) | b; }

// Tiles that link to no record of the layer.
inline constexpr Rgb kNoRecordColour = 0x3C3C3C;

// The well-separated colours that records take in turn.
std::span<const Rgb> DistinctColours();

// Which records touch which: for each record, the records beside it (any order, no duplicates
// needed).
using Adjacency = std::vector<std::vector<uint32_t>>;

// Colours records greedily in index order: record r takes the first colour, from its own
// DistinctColours()[r mod size] on, that no neighbour coloured before it has. When every
// distinct colour is taken, further colours are made by turning the hue on.
std::vector<Rgb> ColourRecords(const Adjacency& adjacency);

// The heat scale: min is the coldest colour, max the hottest; a value beyond is clamped; a scale
// whose min equals max shows everything in its middle colour.
Rgb HeatColour(int64_t value, int64_t min, int64_t max);
// The colours the heat scale passes through, coldest first.
std::span<const Rgb> HeatStops();

// Bases and buildings: the tile's colour darkened.
Rgb MarkedColour(Rgb c);
// A highlighted tile: its colour inverted.
Rgb HighlightColour(Rgb c);

}  // namespace tavrin::mapview
