#pragma once

#include <cstdint>
#include <vector>

namespace lwreference {

// The container that the first LW encoder wrote for data (size > 0): header, literal table and
// bit stream; empty when the stream would not have been shorter than the input.
std::vector<uint8_t> EncodeContainer(const uint8_t* data, uint32_t size);

}  // namespace lwreference
