#include "cli/Commands.h"
#include "lwcodec/zorvlw.h"

namespace tavrin::cli {

int RunLw(bool encode, const std::string& in, const std::string& out) {
    return encode ? LW_FileEncode(in.c_str(), out.c_str(), nullptr, 0) : LW_FileDecode(in.c_str(), out.c_str(), nullptr, 0);
}

}  // namespace tavrin::cli
