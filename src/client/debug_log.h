#pragma once

namespace qx {

// Sends one message to the debugger, with nothing added. This is the only log
// of the crash road.
[[gnu::format(printf, 1, 2)]] void DebugLog(const char* format, ...);

}  // namespace qx
