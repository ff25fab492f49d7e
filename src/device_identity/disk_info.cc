#include "device_identity/disk_info.h"

#include <windows.h>

#include <wbemcli.h>
#include <winioctl.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <iterator>
#include <optional>

#include "base/scoped_com.h"
#include "base/scoped_handle.h"
#include "base/utf_string_conversions.h"

namespace qx {
namespace {

constexpr int kDriveCount = 16;

// A descriptor and the room behind it, where its strings lie.
struct DescriptorBuffer {
  bool Holds(DWORD offset) const {
    return offset != 0 && offset < sizeof(*this);
  }

  // Ends at a NUL or with the buffer.
  std::string StringAt(DWORD offset) const {
    const char* text = reinterpret_cast<const char*>(this) + offset;
    return {text, strnlen(text, sizeof(*this) - offset)};
  }

  STORAGE_DEVICE_DESCRIPTOR descriptor;
  char strings[2048 - sizeof(descriptor)];
};
static_assert(sizeof(DescriptorBuffer) == 2048);

bool QueryDescriptor(int drive_number, DescriptorBuffer* buffer) {
  wchar_t path[256] = {};
  _snwprintf_s(path, std::size(path) - 1, _TRUNCATE, LR"(\\.\PhysicalDrive%d)",
               drive_number);
  const base::ScopedHandle drive(
      CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                  OPEN_EXISTING, 0, nullptr));
  if (!drive.is_valid()) {
    return false;
  }
  // All zeros is a PropertyStandardQuery for the StorageDeviceProperty.
  STORAGE_PROPERTY_QUERY query;
  ZeroMemory(&query, sizeof(query));
  ZeroMemory(buffer, sizeof(*buffer));
  DWORD returned = 0;
  return DeviceIoControl(drive.get(), IOCTL_STORAGE_QUERY_PROPERTY, &query,
                         sizeof(query), buffer, sizeof(*buffer), &returned,
                         nullptr);
}

bool QueryPhysicalDriveInfo(std::string& serial, std::string& model,
                            std::string& firmware) {
  DescriptorBuffer buffer;
  const STORAGE_DEVICE_DESCRIPTOR& descriptor = buffer.descriptor;
  for (int number = 0; number < kDriveCount; ++number) {
    if (QueryDescriptor(number, &buffer) &&
        buffer.Holds(descriptor.SerialNumberOffset) &&
        buffer.Holds(descriptor.ProductIdOffset) &&
        buffer.Holds(descriptor.ProductRevisionOffset)) {
      serial = buffer.StringAt(descriptor.SerialNumberOffset);
      model = buffer.StringAt(descriptor.ProductIdOffset);
      firmware = buffer.StringAt(descriptor.ProductRevisionOffset);
      return true;
    }
  }
  return false;
}

// None if the property cannot be read, is not a string, or is a null one.
std::optional<std::wstring> ReadText(IWbemClassObject* entry,
                                     const wchar_t* property) {
  base::ScopedVariant value;
  if (FAILED(entry->Get(property, 0, value.Receive(), nullptr, nullptr)) ||
      !value.text()) {
    return std::nullopt;
  }
  return value.text();
}

void ReadAnsiText(IWbemClassObject* entry, const wchar_t* property,
                  std::string& value) {
  if (const std::optional<std::wstring> text = ReadText(entry, property)) {
    value = base::WideToMultiByte(*text, CP_THREAD_ACP);
  }
}

bool ReadDriveZero(IEnumWbemClassObject* entries, std::string& serial,
                   std::string& model, std::string& firmware) {
  for (;;) {
    base::ComPtr<IWbemClassObject> entry;
    ULONG returned = 0;
    const HRESULT result = entries->Next(static_cast<LONG>(WBEM_INFINITE), 1,
                                         entry.Receive(), &returned);
    if (FAILED(result) || result == WBEM_S_FALSE || returned == 0 ||
        !entry.get()) {
      return false;
    }
    const std::optional<std::wstring> name = ReadText(entry.get(), L"Name");
    if (!name) {
      return false;  // Even if drive 0 would follow.
    }
    if (_wcsicmp(LR"(\\.\physicaldrive0)", name->c_str()) == 0) {
      ReadAnsiText(entry.get(), L"SerialNumber", serial);
      ReadAnsiText(entry.get(), L"Model", model);
      ReadAnsiText(entry.get(), L"FirmwareRevision", firmware);
      return true;
    }
  }
}

bool GetDiskInfoByWmi(std::string& serial, std::string& model,
                      std::string& firmware) {
  const base::ScopedCOMInitializer apartment;
  if (!apartment.Succeeded()) {
    return false;
  }
  base::ComPtr<IWbemLocator> locator;
  if (CoCreateInstance(CLSID_WbemLocator, nullptr, CLSCTX_INPROC_SERVER,
                       IID_PPV_ARGS(locator.Receive())) != S_OK) {
    return false;
  }
  base::ComPtr<IWbemServices> services;
  if (FAILED(locator->ConnectServer(base::ScopedBstr(LR"(ROOT\CIMV2)").get(),
                                    nullptr, nullptr, nullptr, 0, nullptr,
                                    nullptr, services.Receive()))) {
    return false;
  }
  if (CoSetProxyBlanket(services.get(), RPC_C_AUTHN_WINNT, RPC_C_AUTHZ_NONE,
                        nullptr, RPC_C_AUTHN_LEVEL_CALL,
                        RPC_C_IMP_LEVEL_IMPERSONATE, nullptr,
                        EOAC_NONE) != S_OK) {
    return false;
  }
  base::ComPtr<IEnumWbemClassObject> entries;
  if (FAILED(services->ExecQuery(
          base::ScopedBstr(L"WQL").get(),
          base::ScopedBstr(L"SELECT * FROM Win32_DiskDrive").get(),
          WBEM_FLAG_FORWARD_ONLY | WBEM_FLAG_RETURN_IMMEDIATELY, nullptr,
          entries.Receive()))) {
    return false;
  }
  return entries.get() && ReadDriveZero(entries.get(), serial, model, firmware);
}

}  // namespace

bool GetDiskInfo(std::string& serial, std::string& model,
                 std::string& firmware) {
  return QueryPhysicalDriveInfo(serial, model, firmware) ||
         GetDiskInfoByWmi(serial, model, firmware);
}

}  // namespace qx
