#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace qx {

// What the reporter is told about the application.
struct ReporterIdentity {
  int32_t app_id = 0;
  std::wstring app_name;
  std::wstring app_version;
  std::wstring device_id;
  std::wstring user_id;
};

// Written at start-up and read on a failure, both without a lock.
extern constinit ReporterIdentity g_reporter_identity;

// Hands the process to the reporter, or else to the shared block's creator, and
// ends it with the failure's code. Runs on the failing thread, perhaps with
// little stack left; any other thread that fails meanwhile is parked here.
//
// It never returns, but is not declared so, which would rule out tail calls.
void HandleCrash(EXCEPTION_POINTERS* failure);

}  // namespace qx
