#include <gtest/gtest.h>

#include "config/qx_crash_reporter_config_init.h"
#include "device_identity/device_id.h"
#include "support/fake_folders.h"
#include "support/fake_machine.h"

namespace qx::test {
namespace {

class ConfigDefaults : public testing::Test, public FakeFolders {
 protected:
  ConfigDefaults() {
    machine_.adapters = {{true, "\x10hello"}};  // So that there is a hash.
    config_.guid = "configured";
    config_.dump_dir = "configured";
    config_.crash_context["key"] = "configured";
  }

  FakeMachine machine_;
  ReporterConfig config_;
};

TEST_F(ConfigDefaults, FillsWhatIsEmptyAndOverridesThree) {
  ApplyConfigDefaults(&config_);
  EXPECT_EQ(config_.app_name, "Qx Pröduct");
  EXPECT_EQ(config_.app_version, "7.8.9");
  EXPECT_EQ(config_.electron_version, "36.4.0-kv.29.release.main.0");
  EXPECT_EQ(config_.guid.size(), 32u);
  EXPECT_EQ(config_.guid, GetDeviceId());
  EXPECT_EQ(config_.user_id, config_.guid);
  EXPECT_EQ(config_.device_id, config_.guid);
  EXPECT_TRUE(config_.crash_context.empty());
  EXPECT_EQ(config_.dump_dir,
            ToUTF8(roaming) + R"(\Qx Pröduct\qx_crash_reporter_dump)");
}

TEST_F(ConfigDefaults, KeepsWhatIsSetAndTheDumpFolderIfItMust) {
  const auto fields = {&config_.app_name,         &config_.app_version,
                       &config_.electron_version, &config_.user_id,
                       &config_.device_id,        &config_.dump_dir};
  for (std::string* field : fields) {
    *field = " ";
  }
  roaming.clear();
  ApplyConfigDefaults(&config_);
  for (const std::string* field : fields) {
    EXPECT_EQ(*field, " ");
  }
}

}  // namespace
}  // namespace qx::test
