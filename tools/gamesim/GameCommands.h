#pragma once

#include <ostream>
#include <string_view>

#include "SimulatedGame.h"

namespace tavrin::gamesim {

enum class CommandOutcome : uint8_t { Continue, Quit };

// Runs one command line and writes its answer, one line:
//   advance                  "date YEAR MONTH DAY"
//   peek ADDRESS BYTES       the bytes in hex, separated by spaces
//   table TABLE              the table's address as 0x%08x (TABLE: a TableId number or name)
//   quit                     no answer
// An empty line is ignored; anything else answers "error ...". Numbers may be decimal or 0x hex.
CommandOutcome RunCommand(SimulatedGame& game, std::string_view line, std::ostream& out);

}  // namespace tavrin::gamesim
