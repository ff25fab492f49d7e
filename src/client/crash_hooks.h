#pragma once

#include <cstdint>

// For the thread that runs start-up. Texts are UTF-8, and a null one leaves the
// earlier value in place.

namespace qx {

// Routes unhandled exceptions, heap corruption, invalid C runtime parameters,
// pure calls and aborts to HandleCrash. Earlier handlers are dropped, and
// kernel32's SetUnhandledExceptionFilter is disabled. Nothing undoes
// this, so the library must stay loaded.
void InstallCrashHandlers(int32_t app_id, const char* app_name);

void SetReporterIdentity(const char* app_version, const char* device_id,
                         const char* user_id);

}  // namespace qx
