#include "device_identity/disk_info.h"

#include <windows.h>

#include <gmock/gmock.h>
#include <objbase.h>
#include <winioctl.h>

#include <cstring>

#include "support/fake_machine.h"

namespace qx::test {
namespace {

using testing::ElementsAre;

constexpr char kNoDisk[] = "none: ?|?|?";
constexpr wchar_t kDriveZero[] = LR"(\\.\PHYSICALDRIVE0)";

// "serial|model|firmware", with "?" for a value that was left untouched.
std::string Identity() {
  std::string serial = "?";
  std::string model = "?";
  std::string firmware = "?";
  const bool found = GetDiskInfo(serial, model, firmware);
  return (found ? "" : "none: ") + serial + "|" + model + "|" + firmware;
}

// None if the thread has no COM.
std::optional<APTTYPE> Apartment() {
  APTTYPE type;
  APTTYPEQUALIFIER qualifier;
  if (FAILED(CoGetApartmentType(&type, &qualifier))) {
    return std::nullopt;
  }
  return type;
}

class DiskInfo : public testing::Test, public FakeMachine {};

TEST_F(DiskInfo, ComesFromTheLowestDriveWithAllThreeValues) {
  devices["PhysicalDrive1"] = {};
  devices["PhysicalDrive2"] = {Descriptor(nullptr, "m", "f")};
  devices["PhysicalDrive3"] = {Descriptor("s", nullptr, "f")};
  devices["PhysicalDrive4"] = {Descriptor("s", "m", nullptr)};
  devices["PhysicalDrive16"] = {Descriptor("s", "m", "f")};
  EXPECT_EQ(Identity(), kNoDisk);

  devices["PhysicalDrive15"] = {Descriptor("  s\xE9 ", "Model", "f")};
  EXPECT_EQ(Identity(), "  s\xE9 |Model|f");

  devices["PhysicalDrive0"] = {Descriptor("", "", "")};
  trace.clear();
  EXPECT_EQ(Identity(), "||");
  EXPECT_THAT(trace, ElementsAre("open PhysicalDrive0"));
}

TEST_F(DiskInfo, StaysInsideTheDescriptorBuffer) {
  const std::pair<DWORD, const char*> cases[] = {
      {2045, "xxx|m|f"}, {2048, kNoDisk}, {0xFFFFFFFF, kNoDisk}};
  for (const auto& [offset, identity] : cases) {
    std::string bytes = Descriptor("s", "m", "f") + std::string(2048, 'x');
    std::memcpy(&bytes[offsetof(STORAGE_DEVICE_DESCRIPTOR, SerialNumberOffset)],
                &offset, sizeof(offset));
    devices["PhysicalDrive0"] = {bytes};
    EXPECT_EQ(Identity(), identity);
  }
}

TEST_F(DiskInfo, FallsBackOnWhatWmiHasForDriveZero) {
  const WmiEntry one = {{L"Name", LR"(\\.\PHYSICALDRIVE1)"}, {L"Model", L"no"}};
  const WmiEntry zero = {{L"Name", kDriveZero},
                         {L"SerialNumber", L" s "},
                         {L"Model", L"Ä测"},
                         {L"FirmwareRevision", L""}};
  const WmiEntry unreadable = {
      {L"Name", kDriveZero}, {L"SerialNumber", nullptr}, {L"Model", L"object"}};
  const std::pair<std::vector<WmiEntry>, const char*> cases[] = {
      {{one, zero}, " s |\xC4?|"},
      {{unreadable, zero}, "?|?|?"},
      {{one}, kNoDisk},
      {{{}, zero}, kNoDisk},
      {{{{L"Name", nullptr}}, zero}, kNoDisk},
      {{{{L"Name", L"object"}}, zero}, kNoDisk},
  };
  for (const auto& [entries, identity] : cases) {
    wmi_entries = entries;
    EXPECT_EQ(Identity(), identity);
    EXPECT_EQ(held, 0);
  }
}

TEST_F(DiskInfo, AFailingWmiCallIsTheLastAndLeavesNothingBehind) {
  wmi_entries = {{{L"Name", kDriveZero}}};
  for (const char* call :
       {"locator", "connect", "blanket", "query", "enumerator", "next"}) {
    failing = call;
    EXPECT_EQ(Identity(), kNoDisk) << call;
    EXPECT_EQ(trace.back(), call);
    EXPECT_EQ(held, 0) << call;
    EXPECT_EQ(Apartment(), std::nullopt) << call;
  }
}

TEST_F(DiskInfo, LeavesTheThreadInItsApartment) {
  wmi_entries = {{{L"Name", kDriveZero}}};
  const std::pair<COINIT, const char*> cases[] = {
      {COINIT_APARTMENTTHREADED, "?|?|?"}, {COINIT_MULTITHREADED, kNoDisk}};
  for (const auto& [model, identity] : cases) {
    ASSERT_EQ(CoInitializeEx(nullptr, model), S_OK);
    const std::optional<APTTYPE> before = Apartment();
    EXPECT_EQ(Identity(), identity);
    EXPECT_EQ(Apartment(), before);
    CoUninitialize();
    EXPECT_EQ(Apartment(), std::nullopt);
  }
}

}  // namespace
}  // namespace qx::test
