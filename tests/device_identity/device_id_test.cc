#include "device_identity/device_id.h"

#include <gmock/gmock.h>
#include <objbase.h>

#include <cstdlib>
#include <latch>
#include <mutex>
#include <regex>
#include <thread>

#include "support/fake_machine.h"
#include "support/files.h"

namespace qx::test {
namespace {

using namespace std::string_literals;

// From md5sum, of "001A2B3C4D5E".
constexpr char kAddressHash[] = "7598b725a578ee13656d280b6520f326";

FakeMachine::Adapter Adapter() {
  return {true, "\0\x1A\x2B\x3C\x4D\x5E"s};
}

std::string Digest() {
  Md5Digest digest = {};
  EXPECT_TRUE(ComputeDeviceDigest(&digest));
  return ToHex(std::string(digest.begin(), digest.end()));
}

// The cache lasts as long as the process, so these checks get a new one.
void InNewProcess(void (*checks)()) {
  EXPECT_EXIT((checks(), std::_Exit(testing::Test::HasFailure())),
              testing::ExitedWithCode(0), "");
}

TEST(DeviceId, HashesTheAddressAndTheDiskByteForByte) {
  FakeMachine machine;
  machine.adapters = {Adapter()};
  EXPECT_EQ(Digest(), kAddressHash);

  machine.wmi_entries = {{{L"Name", LR"(\\.\PhysicalDrive0)"},
                          {L"SerialNumber", L"S-1"},
                          {L"FirmwareRevision", L"fw1"}}};
  // "001A2B3C4D5E S-1  fw1"
  EXPECT_EQ(Digest(), "bd83ef7dacf9ff80b16084678f26c353");

  machine.devices["PhysicalDrive0"] = {
      FakeMachine::Descriptor("  S-1 ", "Disk One", "fw1")};
  // "001A2B3C4D5E   S-1  Disk One fw1"
  EXPECT_EQ(Digest(), "40e551a72e5779da29b9cd75ed0b3218");
}

TEST(DeviceId, RemembersASuccessButNotAFailure) {
  InNewProcess([] {
    FakeMachine machine;
    EXPECT_EQ(GetDeviceId(), "");
    EXPECT_THAT(machine.trace, testing::ElementsAre("enum"));

    machine.adapters = {Adapter()};
    EXPECT_EQ(GetDeviceId(), kAddressHash);

    machine.trace.clear();
    std::string buffer(41, '.');
    EXPECT_FALSE(GetDeviceDigestHex(nullptr, 32));
    EXPECT_FALSE(GetDeviceDigestHex(buffer.data(), 31));
    EXPECT_EQ(buffer, std::string(41, '.'));
    EXPECT_TRUE(GetDeviceDigestHex(buffer.data(), 40));
    EXPECT_EQ(buffer, kAddressHash + std::string(8, '\0') + '.');
    EXPECT_TRUE(machine.trace.empty());
  });
}

TEST(DeviceId, OfTheRealMachineIsTheSameOnEveryThread) {
  InNewProcess([] {
    // Wine's WMI deadlocks or corrupts the heap when threads overlap in it, so
    // they take turns there. Every answer is still the real one.
    static std::mutex com_mutex;
    static auto* volatile initialize = &CoInitialize;
    static auto* volatile uninitialize = &CoUninitialize;
    const ScopedImport enter(
        "CoInitialize", +[](void* reserved) {
          com_mutex.lock();
          return initialize(reserved);
        });
    const ScopedImport leave(
        "CoUninitialize", +[] {
          uninitialize();
          com_mutex.unlock();
        });

    std::vector<std::string> ids(8);
    std::latch ready(std::ssize(ids));
    std::vector<std::thread> threads;
    threads.reserve(ids.size());
    for (std::string& id : ids) {
      threads.emplace_back([&ready, &id] {
        ready.arrive_and_wait();
        id = GetDeviceId();
      });
    }
    for (std::thread& thread : threads) {
      thread.join();
    }
    EXPECT_TRUE(std::regex_match(ids[0], std::regex("([0-9a-f]{32})?")));
    EXPECT_THAT(ids, testing::Each(GetDeviceId()));
  });
}

}  // namespace
}  // namespace qx::test
