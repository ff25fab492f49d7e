#include "device_identity/mac_address.h"

#include <gmock/gmock.h>

#include "support/fake_machine.h"

namespace qx::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr char kNetbios[] = "4E657442494F";  // "NetBIO"

class MacAddress : public testing::Test, public FakeMachine {
 protected:
  MacAddress() {
    lanas = {0};
    lana_addresses[0] = "NetBIOS";
  }
};

TEST_F(MacAddress, ComesFromTheFirstAdapterWithAGateway) {
  const std::pair<std::vector<Adapter>, const char*> cases[] = {
      {{{false, "000000"}, {true, "\0\x1A\x2B\x3C\x4D\xFE"s}, {true, "000000"}},
       "001A2B3C4DFE"},
      {{{true, "0123456789ABCDEF"}}, "3031323334353637"},
      {{{true, ""}, {true, "000000"}}, kNetbios},
      {{{false, "000000"}}, kNetbios},
      {{}, kNetbios},
  };
  for (const auto& [list, address] : cases) {
    adapters = list;
    EXPECT_EQ(GetMacAddress(), address);
  }
}

TEST_F(MacAddress, AListThatGrewIsNotAskedForAgain) {
  adapters = {{true, "000000"}};
  failing = "list";
  EXPECT_EQ(GetMacAddress(), kNetbios);
  EXPECT_THAT(trace, ElementsAre("list", "enum", "reset 0", "status 0"));
}

TEST_F(MacAddress, ALocalAddressGivesWayToThePermanentOne) {
  devices["nic1"] = {"\0\x50\xF2\xAA\xBB\xCC"s};
  for (int first = 0; first < 256; ++first) {
    adapters = {{false, ""}, {true, static_cast<char>(first) + "00000"s}};
    EXPECT_EQ(GetMacAddress() == "0050F2AABBCC", (first & 3) == 2) << first;
  }

  adapters[1].address = "\2hello";
  const std::pair<Device, const char*> cases[] = {
      {{"0123456789"}, "3031323334353637"}, {{""}, kNetbios}, {{}, kNetbios}};
  for (const auto& [device, address] : cases) {
    devices["nic1"] = device;
    EXPECT_EQ(GetMacAddress(), address);
  }
  devices.clear();
  EXPECT_EQ(GetMacAddress(), kNetbios);
}

TEST_F(MacAddress, NetbiosIsAskedFromTheLastAdapterBack) {
  lanas = {0, 3, 5, 7};
  lana_addresses[3] = "333333";
  lana_addresses[7] = "777777";
  failing = "reset 7";
  EXPECT_EQ(GetMacAddress(), "333333333333");
  EXPECT_THAT(trace, ElementsAre("enum", "reset 7", "reset 5", "status 5",
                                 "reset 3", "status 3"));

  failing = "enum";
  EXPECT_EQ(GetMacAddress(), "");
  failing.clear();
  lanas = {5};
  EXPECT_EQ(GetMacAddress(), "");
}

}  // namespace
}  // namespace qx::test
