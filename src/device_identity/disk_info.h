#pragma once

#include <string>

namespace qx {

// The identity of the lowest-numbered drive that reports all three values, or
// else what WMI has of them for drive 0; a value that WMI lacks is untouched,
// as all three are on failure. The bytes are the system's, blanks included.
// Feeds the device hash: see device_id.h.
bool GetDiskInfo(std::string& serial, std::string& model,
                 std::string& firmware);

}  // namespace qx
