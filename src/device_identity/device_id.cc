#include "device_identity/device_id.h"

#include <cstdio>
#include <cstring>
#include <mutex>
#include <optional>

#include "device_identity/disk_info.h"
#include "device_identity/mac_address.h"

namespace qx {
namespace {

constexpr int kHashLength = 2 * sizeof(Md5Digest);

constinit std::mutex g_cache_mutex;
constinit std::optional<Md5Digest> g_cached_digest;

std::optional<Md5Digest> GetCachedOrComputedDigest() {
  if (const std::lock_guard lock(g_cache_mutex); g_cached_digest) {
    return g_cached_digest;
  }
  // Unlocked, since drivers and WMI may be slow. Racing threads each compute.
  Md5Digest digest = {};
  if (!ComputeDeviceDigest(&digest)) {
    return std::nullopt;
  }
  const std::lock_guard lock(g_cache_mutex);
  g_cached_digest = digest;
  return digest;
}

}  // namespace

DeviceHash GetDeviceId() {
  char buffer[kHashLength + 1] = {};
  return GetDeviceDigestHex(buffer, kHashLength) ? buffer : "";
}

bool GetDeviceDigestHex(char* buffer, int capacity) {
  if (!buffer || capacity < kHashLength) {
    return false;
  }
  const std::optional<Md5Digest> digest = GetCachedOrComputedDigest();
  if (!digest) {
    return false;
  }
  std::memset(buffer, 0, capacity);
  for (size_t i = 0; i < digest->size(); ++i) {
    std::snprintf(buffer + 2 * i, 3, "%02x", (*digest)[i]);
  }
  return true;
}

bool ComputeDeviceDigest(Md5Digest* digest) {
  std::string text = GetMacAddress();
  if (text.empty()) {
    return false;
  }
  std::string serial;
  std::string model;
  std::string firmware;
  if (GetDiskInfo(serial, model, firmware)) {
    text += ' ' + serial + ' ' + model + ' ' + firmware;
  }

  Md5Context md5;
  md5.Init();
  md5.Update(text.data(), static_cast<uint32_t>(text.size()));
  md5.Final(digest);
  return true;
}

}  // namespace qx
