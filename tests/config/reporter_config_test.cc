#include "config/reporter_config.h"

#include <gmock/gmock.h>

#include "base/json_reader.h"
#include "config/config_util.h"
#include "support/files.h"

namespace qx {
namespace {

using testing::ElementsAre;
using testing::Pair;

void ReadInto(ReporterConfig* config, std::string_view json) {
  base::Value object = base::JSONReader::Read(json, 10).value_or(base::Value());
  ASSERT_TRUE(object.GetIfDict());
  ReadReporterConfig(config, object.GetIfDict());
}

TEST(ReporterConfig, HasEveryKeyOfAFileThatOpensslEnciphered) {
  base::Value::Dict root;
  ASSERT_EQ(
      ReadConfigFile(
          base::FilePath(test::Built("tests/every_key.dat").native()), &root),
      ConfigFileStatus::kRead);
  ReporterConfig config;
  ReadReporterConfig(&config, root.FindDict("qx_crash_reporter"));

  EXPECT_EQ(config.enable, false);
  EXPECT_EQ(config.debug, true);
  EXPECT_EQ(config.enable_fulldump, true);
  EXPECT_EQ(config.enable_check_md5, false);
  EXPECT_EQ(config.app_id, 1001);
  EXPECT_EQ(config.zel_app_id, -5);
  EXPECT_EQ(config.app_name, "the app_name");
  EXPECT_EQ(config.app_version, "the app_version");
  EXPECT_EQ(config.electron_version, "the electron_version");
  EXPECT_EQ(config.app_channel, "the app_channel");
  EXPECT_EQ(config.user_id, "the user_id");
  EXPECT_EQ(config.device_id, "the device_id");
  EXPECT_EQ(config.guid, "the guid");
  EXPECT_EQ(config.host, "the host");
  EXPECT_EQ(config.dump_dir, "the dump_dir");
  EXPECT_EQ(config.crash_dump_dir, "the crash_dump_dir");
  EXPECT_EQ(config.crashpad_server_url, "the crashpad_server_url");
  EXPECT_EQ(config.mas_identifier, "the mas_identifier");
  EXPECT_EQ(config.zel_host, "the zel_host");
  EXPECT_EQ(config.zel_device_id, "the zel_device_id");
  EXPECT_EQ(config.zel_user_id, "the zel_user_id");
  EXPECT_EQ(config.zel_user_unique_id, "the zel_user_unique_id");
  EXPECT_THAT(config.crash_context, ElementsAre(Pair("text", "kept")));
  EXPECT_THAT(config.minidump_types, ElementsAre("normal", "full"));
  EXPECT_THAT(config.check_md5_ignore_dirs, ElementsAre("logs"));
  EXPECT_THAT(config.critical_file_extension, ElementsAre(".dll", ".exe"));
}

TEST(ReporterConfig, ASecondReadingClearsOnlyTheOptionalFields) {
  ReporterConfig config;
  ReadInto(&config, R"({"enable": true, "debug": true, "app_id": 1,
      "host": "h", "guid": "g", "crash_context": {"a": "1", "b": "1"},
      "minidump_types": ["a"], "check_md5_ignore_dirs": ["a"]})");
  ReadInto(&config, R"({"Enable": true, "debug": 1, "app_id": 1001.0,
      "host": 5, "guid": "", "crash_context": {"b": "2"},
      "minidump_types": ["b"], "check_md5_ignore_dirs": "b"})");

  EXPECT_EQ(config.enable, std::nullopt);
  EXPECT_EQ(config.debug, std::nullopt);
  EXPECT_EQ(config.app_id, std::nullopt);
  EXPECT_EQ(config.host, "h");
  EXPECT_EQ(config.guid, "");
  EXPECT_THAT(config.crash_context,
              ElementsAre(Pair("a", "1"), Pair("b", "2")));
  EXPECT_THAT(config.minidump_types, ElementsAre("a", "b"));
  EXPECT_THAT(config.check_md5_ignore_dirs, ElementsAre("a"));
}

}  // namespace
}  // namespace qx
