// The map command: a layer of the map as a PNG picture, its legend as JSON on stdout.
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <span>
#include <system_error>

#include "cli/CliSession.h"
#include "cli/CommandSource.h"
#include "cli/Commands.h"
#include "cli/ExitCodes.h"
#include "cli/PngImage.h"
#include "mapview/MapLayers.h"
#include "mapview/MapRender.h"
#include "platform/FileReplace.h"
#include "textenc/Utf.h"

namespace tavrin::cli {

namespace {

constexpr char kGame[] = "game";

std::string LayerNames() {
    std::string names;
    // With keys a and b and captions x and y the text becomes "a, b, or a value column of MapTile:
    // x y".
    for (const mapview::RecordLayer& layer : mapview::RecordLayers()) names += std::string(layer.key) + ", ";
    names += "or a value column of MapTile:";
    for (const mapview::HeatColumn& column : mapview::HeatColumns()) names += " " + textenc::Utf16ToUtf8(column.caption);
    return names;
}

std::string ColourText(mapview::Rgb colour) {
    // Eight bytes hold the hash sign, six hex digits and the closing zero: 0x12AB00 becomes
    // #12AB00. A value above 24 bits would lose its last digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour));
    return text;
}

nlohmann::json LegendJson(const mapview::MapLegend& legend) {
    nlohmann::json json = nlohmann::json::object();
    // A heat legend is a value range with its two end colours and leaves out the "records" key, so
    // a reader of the JSON can tell the two forms apart by the key that is present.
    if (legend.heat) {
        json["heat"] = {{"min", legend.heat->min},
                        {"max", legend.heat->max},
                        {"from", ColourText(mapview::HeatStops().front())},
                        {"to", ColourText(mapview::HeatStops().back())}};
        return json;
    }
    nlohmann::json entries = nlohmann::json::array();
    for (const mapview::LegendEntry& entry : legend.entries) {
        entries.push_back({{"colour", ColourText(entry.colour)},
                           {"index", entry.record},
                           {"name", textenc::Utf16ToUtf8(entry.name)},
                           {"tiles", entry.tiles}});
    }
    json["records"] = std::move(entries);
    return json;
}

}  // namespace

int RunMap(const SourceOptions& options, const MapArgs& args) {
    // Parsed before any source is opened, so a mistyped layer ends the command at once with the
    // list of accepted names.
    const std::optional<mapview::MapLayer> layer = mapview::ParseLayer(args.layer);
    if (!layer) {
        PrintError("not a layer: " + args.layer + " (" + LayerNames() + ")");
        return kUsage;
    }
    const bool game = args.file == kGame;
    if (game && args.tiles.empty()) {
        PrintError("the game's map tiles are not read from its memory: name the scenario it was started from with --tiles FILE");
        return kUsage;
    }
    CommandSource source;
    // Memory options are passed on only when FILE is the word game, even if the caller supplied
    // them. For the game a missing set is replaced by a default one, so the options are present in
    // any case.
    const SourceOptions from{options.file, game ? options.memory.value_or(MemoryOptions{}) : std::optional<MemoryOptions>()};
    if (const int failed = source.Open(from, args.file); failed != kDone) return failed;
    if (!args.tiles.empty()) {
        // The tile scenario lives only inside this block, so its grid has to be copied out before
        // the block ends. The block also runs for a scenario FILE when --tiles is given.
        CommandSource tiles;
        if (const int failed = tiles.Open({options.file, std::nullopt}, args.tiles); failed != kDone) return failed;
        if (tiles.Data().EditionIsExpansion() != source.Data().EditionIsExpansion()) {
            PrintError(args.tiles + " is of the other edition");
            return kRefused;
        }
        mapview::CopyTileGrid(tiles.Data(), source.Data());
    }

    // Must come after the tile copy, because the links and the colouring are both built from the
    // image as it stands at this point.
    const mapview::MapLinks links(source.Data());
    const mapview::MapColouring map = mapview::ColourMap(source.Data(), links, *layer);
    // A scale of 3 triples both sides and so gives nine times the pixels. EncodePng refuses a
    // pixel buffer that does not match these two sizes.
    const uint32_t width = kMapWidth * args.scale;
    const uint32_t height = kMapHeight * args.scale;
    std::vector<uint8_t> png;
    std::string error;
    if (!EncodePng(width, height, mapview::RenderRgb(map.tiles, args.scale), png, error)) {
        PrintError("cannot make the picture: " + error);
        return kFileError;
    }
    const std::span<const uint8_t> pieces[] = {png};
    std::error_code written;
    // The picture is written before the report is printed, so a JSON line on stdout means that the
    // PNG was written.
    if (!ReplaceFileContents(PathArgument(args.out), pieces, WriteToTemp, &written)) {
        PrintError("cannot write " + args.out + ": " + written.message());
        return kFileError;
    }
    nlohmann::json report = {{"layer", args.layer}, {"width", width}, {"height", height}, {"scale", args.scale}};
    report["legend"] = LegendJson(map.legend);
    std::cout << report.dump() << '\n';
    return kDone;
}

}  // namespace tavrin::cli
