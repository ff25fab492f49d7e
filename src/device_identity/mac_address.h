#pragma once

#include <string>

namespace qx {

// The hardware address of the first adapter that has a gateway, or else of the
// last NetBIOS adapter that answers, in uppercase hexadecimal without
// separators. Empty if there is none. Feeds the device hash: see device_id.h.
std::string GetMacAddress();

}  // namespace qx
