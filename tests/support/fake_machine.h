#pragma once

#include <windows.h>

#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/imports.h"

namespace qx::test {

// For a scope, the adapters, drives and WMI that Windows reports are these.
// Calls are noted in `trace`, wrong arguments fail the test, and so does
// anything that is still held at the end.
struct FakeMachine {
  struct Adapter {
    bool has_gateway;
    std::string address;  // Its size is claimed even if the field is smaller.
  };
  struct Device {
    std::optional<std::string> answer;  // None fails the query.
  };
  // Null is a null BSTR; a property that is left out cannot be read, and one
  // that reads "object" holds a COM object.
  using WmiEntry = std::map<std::wstring, const wchar_t*>;

  FakeMachine();
  FakeMachine(const FakeMachine&) = delete;
  FakeMachine& operator=(const FakeMachine&) = delete;
  ~FakeMachine();

  // A storage descriptor; null gives the offset 0.
  static std::string Descriptor(const char* serial, const char* model,
                                const char* firmware);

  std::vector<Adapter> adapters;          // Named "nic0", "nic1" and so on.
  std::map<std::string, Device> devices;  // By name, without the "\\.\".
  std::vector<UCHAR> lanas;
  std::map<UCHAR, std::string> lana_addresses;
  std::vector<WmiEntry> wmi_entries;

  // The call, as it is traced, that fails.
  std::string failing;
  std::vector<std::string> trace;
  int held = 0;  // Handles, COM objects and BSTRs.

 private:
  std::list<ScopedImport> imports_;
};

}  // namespace qx::test
