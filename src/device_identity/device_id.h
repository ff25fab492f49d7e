#pragma once

#include <string>

#include "device_identity/md5.h"

// Servers know a machine by this hash. Any change to the choice of adapter or
// disk, or to a byte of the hashed text, turns every known device into a new
// one: so nothing in this folder may be trimmed, retried or improved.

namespace qx {

// 32 lowercase hexadecimal digits, or empty.
using DeviceHash = std::string;

// Empty if the machine has no adapter address. The first success is kept for
// the life of the process; a failure is not. Any thread may call it.
DeviceHash GetDeviceId();

// The same, into a buffer of at least 33 bytes and at least `capacity`, which
// is 32 or more: zeros up to `capacity`, then the digits and a NUL over them.
// Writes nothing on failure.
bool GetDeviceDigestHex(char* buffer, int capacity);

// The MD5 of "address", or of "address serial model firmware" if a disk is
// found. Never cached. Leaves `digest` untouched if there is no address.
bool ComputeDeviceDigest(Md5Digest* digest);

}  // namespace qx
