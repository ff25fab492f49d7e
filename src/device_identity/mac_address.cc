#include "device_identity/mac_address.h"

#include <winsock2.h>

#include <windows.h>

#include <iphlpapi.h>
#include <nb30.h>
#include <ntddndis.h>
#include <winioctl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "base/scoped_handle.h"

namespace qx {
namespace {

struct AdapterStatus {
  ADAPTER_STATUS status;
  NAME_BUFFER names[30];
};
static_assert(sizeof(AdapterStatus) == 600);
static_assert(sizeof(LANA_ENUM) == 256);

// `length` is a driver's claim, and may exceed the field.
std::string FormatAddress(std::span<const BYTE> field, size_t length) {
  std::string text;
  for (const BYTE byte : field.first(std::min(length, field.size()))) {
    char digits[4] = {};
    _snprintf_s(digits, 3, _TRUNCATE, "%.2X", byte);
    text += digits;
  }
  return text;
}

// The first byte has its "local" bit set and its "group" bit clear.
bool IsLocallyAdministered(std::string_view address) {
  return address.size() >= 2 && std::strchr("26AE", address[1]);
}

std::string GetPermanentMacAddress(const std::string& adapter_name) {
  const std::string path = R"(\\.\)" + adapter_name;
  const base::ScopedHandle device(CreateFileA(
      path.c_str(), GENERIC_READ | GENERIC_WRITE,
      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr));
  if (!device.is_valid()) {
    return {};
  }
  DWORD query = OID_802_3_PERMANENT_ADDRESS;
  BYTE address[MAX_ADAPTER_ADDRESS_LENGTH] = {};
  DWORD length = 0;
  if (!DeviceIoControl(device.get(), IOCTL_NDIS_QUERY_GLOBAL_STATS, &query,
                       sizeof(query), address, sizeof(address), &length,
                       nullptr)) {
    return {};
  }
  return FormatAddress(address, length);
}

std::string GetGatewayAdapterMac() {
  ULONG size = 0;
  GetAdaptersAddresses(AF_UNSPEC, GAA_FLAG_INCLUDE_GATEWAYS, nullptr, nullptr,
                       &size);
  std::vector<BYTE> buffer(size);
  auto* adapter = reinterpret_cast<IP_ADAPTER_ADDRESSES*>(buffer.data());
  if (GetAdaptersAddresses(AF_UNSPEC, GAA_FLAG_INCLUDE_GATEWAYS, nullptr,
                           adapter, &size) != NO_ERROR) {
    return {};
  }
  while (adapter && !adapter->FirstGatewayAddress) {
    adapter = adapter->Next;
  }
  if (!adapter) {
    return {};
  }
  const std::string address =
      FormatAddress(adapter->PhysicalAddress, adapter->PhysicalAddressLength);
  return IsLocallyAdministered(address)
             ? GetPermanentMacAddress(adapter->AdapterName)
             : address;
}

bool EnumerateLanas(LANA_ENUM* lanas) {
  NCB command = {};
  command.ncb_command = NCBENUM;
  command.ncb_buffer = reinterpret_cast<UCHAR*>(lanas);
  command.ncb_length = sizeof(*lanas);
  return Netbios(&command) == NRC_GOODRET;
}

bool ResetLana(UCHAR lana) {
  NCB command = {};
  command.ncb_command = NCBRESET;
  command.ncb_lana_num = lana;
  return Netbios(&command) == NRC_GOODRET;
}

bool QueryLana(UCHAR lana, AdapterStatus* answer) {
  NCB command = {};
  command.ncb_command = NCBASTAT;
  command.ncb_lana_num = lana;
  strcpy_s(reinterpret_cast<char*>(command.ncb_callname), NCBNAMSZ, "* ");
  command.ncb_buffer = reinterpret_cast<UCHAR*>(answer);
  command.ncb_length = sizeof(*answer);
  return Netbios(&command) == NRC_GOODRET;
}

std::string GetMacByNetbios() {
  LANA_ENUM lanas = {};
  if (!EnumerateLanas(&lanas)) {
    return {};
  }
  for (int i = lanas.length - 1; i >= 0; --i) {
    AdapterStatus answer = {};
    if (ResetLana(lanas.lana[i]) && QueryLana(lanas.lana[i], &answer)) {
      const auto& address = answer.status.adapter_address;
      return FormatAddress(address, sizeof(address));
    }
  }
  return {};
}

}  // namespace

std::string GetMacAddress() {
  std::string address = GetGatewayAdapterMac();
  return address.empty() ? GetMacByNetbios() : address;
}

}  // namespace qx
