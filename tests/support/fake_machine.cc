// COM's C form lets an object have only the methods that are called.
#define CINTERFACE

#include "support/fake_machine.h"

#include <winsock2.h>

#include <gtest/gtest.h>
#include <iphlpapi.h>
#include <nb30.h>
#include <wbemcli.h>
#include <winioctl.h>

#include <algorithm>
#include <cstring>
#include <format>

#include "support/files.h"

namespace qx::test {
namespace {

FakeMachine* g_machine = nullptr;

// Notes the call, and says whether it is to succeed.
bool Trace(const std::string& call) {
  g_machine->trace.push_back(call);
  return call != g_machine->failing;
}

ULONG FakeGetAdaptersAddresses(ULONG family, ULONG flags, void*,
                               IP_ADAPTER_ADDRESSES* list, ULONG* size) {
  EXPECT_EQ(family, 0u);
  EXPECT_EQ(flags, 0x80u);
  const size_t count = g_machine->adapters.size();
  if (count == 0) {
    return ERROR_NO_DATA;
  }
  if (*size < count * sizeof(*list) || !Trace("list")) {
    *size = count * sizeof(*list);
    return ERROR_BUFFER_OVERFLOW;
  }
  static IP_ADAPTER_GATEWAY_ADDRESS_LH gateway;
  static char names[][5] = {"nic0", "nic1", "nic2"};
  for (size_t i = 0; i < count; ++i) {
    const auto& [has_gateway, address] = g_machine->adapters[i];
    list[i].Next = i + 1 < count ? &list[i + 1] : nullptr;
    list[i].AdapterName = names[i];
    list[i].FirstGatewayAddress = has_gateway ? &gateway : nullptr;
    list[i].PhysicalAddressLength = address.size();
    address.copy(reinterpret_cast<char*>(list[i].PhysicalAddress), 8);
  }
  return NO_ERROR;
}

UCHAR FakeNetbios(NCB* command) {
  const UCHAR lana = command->ncb_lana_num;
  if (command->ncb_command == NCBENUM) {
    auto* answer = reinterpret_cast<LANA_ENUM*>(command->ncb_buffer);
    answer->length = g_machine->lanas.size();
    std::ranges::copy(g_machine->lanas, answer->lana);
    return Trace("enum") ? NRC_GOODRET : NRC_SYSTEM;
  }
  if (command->ncb_command == NCBRESET) {
    return Trace(std::format("reset {}", lana)) ? NRC_GOODRET : NRC_SYSTEM;
  }
  Trace(std::format("status {}", lana));
  EXPECT_EQ(command->ncb_command, NCBASTAT);
  EXPECT_EQ(command->ncb_length, 600);
  EXPECT_STREQ(reinterpret_cast<char*>(command->ncb_callname), "* ");
  if (!g_machine->lana_addresses.contains(lana)) {
    return NRC_SYSTEM;
  }
  std::ranges::copy(g_machine->lana_addresses[lana], command->ncb_buffer);
  return NRC_GOODRET;
}

// Adapters are opened by a narrow name and drives by a wide one.
template <typename Char>
HANDLE FakeCreateFile(const Char* path, DWORD access, DWORD share, void*,
                      DWORD disposition, DWORD, HANDLE) {
  EXPECT_EQ(access, sizeof(Char) == 1 ? 0xC0000000 : 0);
  EXPECT_EQ(share, 3u);
  EXPECT_EQ(disposition, DWORD{OPEN_EXISTING});
  for (auto& [name, device] : g_machine->devices) {
    if (ToUTF8(path) == R"(\\.\)" + name) {
      Trace("open " + name);
      ++g_machine->held;
      return &device;
    }
  }
  return INVALID_HANDLE_VALUE;
}

BOOL FakeDeviceIoControl(HANDLE handle, DWORD code, char* query,
                         DWORD query_size, char* output, DWORD output_size,
                         DWORD* returned, OVERLAPPED*) {
  const std::string request =
      std::format("{:X} {} {}", code, ToHex({query, query_size}), output_size);
  EXPECT_TRUE(request == "170002 01010101 8" ||
              request == "2D1400 000000000000000000000000 2048")
      << request;
  const auto& answer = static_cast<FakeMachine::Device*>(handle)->answer;
  if (!answer) {
    return FALSE;
  }
  answer->copy(output, output_size);
  *returned = answer->size();
  return TRUE;
}

BOOL FakeCloseHandle(HANDLE) {
  --g_machine->held;
  return TRUE;
}

BSTR FakeSysAllocString(const wchar_t* text) {
  ++g_machine->held;
  return _wcsdup(text);
}

void FakeSysFreeString(BSTR text) {
  g_machine->held -= text ? 1 : 0;
  std::free(text);
}

HRESULT FakeVariantClear(VARIANT* value) {
  if (value->vt == VT_BSTR) {
    FakeSysFreeString(value->bstrVal);
  }
  g_machine->held -= value->vt == VT_UNKNOWN ? 1 : 0;
  value->vt = VT_EMPTY;
  return S_OK;
}

template <typename Interface>
ULONG FakeRelease(Interface*) {
  return --g_machine->held;
}

// Hands out the one object of an interface, whose methods the caller fills in.
template <typename Interface>
auto& Give(Interface** result) {
  static std::remove_cvref_t<decltype(*Interface().lpVtbl)> methods;
  static Interface object = {&methods};
  methods.Release = FakeRelease<Interface>;
  ++g_machine->held;
  *result = &object;
  return methods;
}

size_t g_entries_given = 0;

HRESULT FakeGet(IWbemClassObject*, const wchar_t* name, LONG, VARIANT* value,
                CIMTYPE*, LONG*) {
  const auto& entry = g_machine->wmi_entries[g_entries_given - 1];
  if (!entry.contains(name)) {
    return WBEM_E_NOT_FOUND;
  }
  const wchar_t* text = entry.at(name);
  if (text && std::wstring_view(text) == L"object") {
    value->vt = VT_UNKNOWN;
    value->byref = const_cast<wchar_t*>(text);
    ++g_machine->held;
  } else {
    value->vt = VT_BSTR;
    value->bstrVal = text ? FakeSysAllocString(text) : nullptr;
  }
  return S_OK;
}

HRESULT FakeNext(IEnumWbemClassObject*, LONG timeout, ULONG count,
                 IWbemClassObject** entry, ULONG* returned) {
  EXPECT_EQ(timeout, -1);
  EXPECT_EQ(count, 1u);
  if (!Trace("next")) {
    return E_FAIL;
  }
  if (g_entries_given == g_machine->wmi_entries.size()) {
    return WBEM_S_FALSE;
  }
  ++g_entries_given;
  Give(entry).Get = FakeGet;
  *returned = 1;
  return S_OK;
}

HRESULT FakeExecQuery(IWbemServices*, BSTR language, BSTR query, LONG flags,
                      IWbemContext*, IEnumWbemClassObject** entries) {
  EXPECT_STREQ(language, L"WQL");
  EXPECT_STREQ(query, L"SELECT * FROM Win32_DiskDrive");
  EXPECT_EQ(flags, 0x30);
  if (!Trace("query")) {
    return E_FAIL;
  }
  g_entries_given = 0;
  if (Trace("enumerator")) {
    Give(entries).Next = FakeNext;
  }
  return S_OK;
}

HRESULT FakeCoSetProxyBlanket(IUnknown*, DWORD authentication, DWORD, OLECHAR*,
                              DWORD level, DWORD impersonation, void*, DWORD) {
  EXPECT_EQ(std::tuple(authentication, level, impersonation),
            std::tuple(10u, 3u, 3u));
  return Trace("blanket") ? S_OK : S_FALSE;
}

HRESULT FakeConnectServer(IWbemLocator*, BSTR name, BSTR, BSTR, BSTR, LONG,
                          BSTR, IWbemContext*, IWbemServices** services) {
  EXPECT_STREQ(name, LR"(ROOT\CIMV2)");
  if (!Trace("connect")) {
    return E_FAIL;
  }
  Give(services).ExecQuery = FakeExecQuery;
  return S_OK;
}

HRESULT FakeCoCreateInstance(REFCLSID id, IUnknown*, DWORD, REFIID,
                             IWbemLocator** locator) {
  EXPECT_TRUE(IsEqualGUID(id, CLSID_WbemLocator));
  if (!Trace("locator")) {
    return E_FAIL;
  }
  Give(locator).ConnectServer = FakeConnectServer;
  return S_OK;
}

}  // namespace

FakeMachine::FakeMachine() {
  g_machine = this;
  imports_.emplace_back("GetAdaptersAddresses", FakeGetAdaptersAddresses);
  imports_.emplace_back("Netbios", FakeNetbios);
  imports_.emplace_back("CreateFileA", FakeCreateFile<char>);
  imports_.emplace_back("CreateFileW", FakeCreateFile<wchar_t>);
  imports_.emplace_back("DeviceIoControl", FakeDeviceIoControl);
  imports_.emplace_back("CloseHandle", FakeCloseHandle);
  imports_.emplace_back("CoCreateInstance", FakeCoCreateInstance);
  imports_.emplace_back("CoSetProxyBlanket", FakeCoSetProxyBlanket);
  imports_.emplace_back("SysAllocString", FakeSysAllocString);
  imports_.emplace_back("SysFreeString", FakeSysFreeString);
  imports_.emplace_back("VariantClear", FakeVariantClear);
}

FakeMachine::~FakeMachine() {
  EXPECT_EQ(held, 0) << "handles, COM objects or BSTRs were not released";
}

std::string FakeMachine::Descriptor(const char* serial, const char* model,
                                    const char* firmware) {
  STORAGE_DEVICE_DESCRIPTOR descriptor = {};
  std::string bytes(sizeof(descriptor), '\0');
  const auto add = [&bytes](const char* text) -> DWORD {
    const size_t offset = bytes.size();
    bytes.append(text ? text : "").push_back('\0');
    return text ? offset : 0;
  };
  descriptor.ProductIdOffset = add(model);
  descriptor.ProductRevisionOffset = add(firmware);
  descriptor.SerialNumberOffset = add(serial);
  std::memcpy(bytes.data(), &descriptor, sizeof(descriptor));
  return bytes;
}

}  // namespace qx::test
