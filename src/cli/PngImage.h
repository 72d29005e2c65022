// RGB pictures as PNG bytes, through libpng.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tavrin::cli {

// width x height pixels of 3 bytes (R, G, B), rows from the top. False with libpng's reason.
bool EncodePng(uint32_t width, uint32_t height, std::span<const uint8_t> rgb, std::vector<uint8_t>& png,
               std::string& error);

}  // namespace tavrin::cli
