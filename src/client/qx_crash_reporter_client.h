#pragma once

#include "base/command_line.h"
#include "config/reporter_config.h"

// Start-up takes no lock: it must not overlap another start-up, a reader of the
// record, or a failure on another thread.

namespace qx {

// Reads the configuration and, if it passes the gate, installs the crash hooks.
// True if that happened or reporting is switched off; false if the
// configuration is missing or invalid. Hooks of an earlier call stay in force.
bool InitializeReporter(bool is_main_process,
                        const base::CommandLine& command_line);

// The same, and then the test commands in `command_line`, whatever the outcome.
void InitializeAndRunTestCommands(bool is_main_process,
                                  const wchar_t* command_line);

// Whether the last start-up installed the hooks.
bool IsReporterInitialized();

// The last start-up's record, whatever its outcome; null before the first. The
// next start-up deletes it.
const ReporterConfig* GetCurrentConfig();

}  // namespace qx
