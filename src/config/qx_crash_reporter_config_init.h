#pragma once

#include "config/reporter_config.h"

namespace qx {

// Completes a record that has passed the gate: fills the names, versions and
// ids that are empty, and overrides `guid`, `crash_context` and (if there is a
// roaming folder) `dump_dir`.
void ApplyConfigDefaults(ReporterConfig* config);

}  // namespace qx
