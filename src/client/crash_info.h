#pragma once

#include <cstdint>

#include "qx_crash_reporter.h"

namespace qx {

// Replaces the host's crash-info callback and the one code that it is for.
// Takes no lock, so it must not overlap a failure.
void SetGetCrashInfoFunc(uint32_t exception_code, get_crash_info_func callback);

// Obtains the crash-info text for a failure, and puts it in the environment.
// Returns it, readable up to its NUL, or null if there is none.
//
// A `nested` failure may be the callback's own, so it is not called again: a
// fixed text stands in for it, as for a callback that faults.
const char* PublishCrashInfo(uint32_t exception_code, bool nested);

}  // namespace qx
