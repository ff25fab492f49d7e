#include "config/config_util.h"

#include <gmock/gmock.h>

#include "support/captured_log.h"
#include "support/fake_folders.h"

namespace qx::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Pair;
using enum ConfigFileStatus;

std::string Error(const std::string& text) {
  return "[ERROR:config\\config_util] " + text + "\n";
}

// An object with arrays in it, `depth` levels in all.
std::string Nested(size_t depth) {
  return R"({"a":)" + std::string(depth - 1, '[') +
         std::string(depth - 1, ']') + "}";
}

class ConfigFiles : public testing::Test, public FakeFolders {
 protected:
  const Path exe_side_ = executable.parent_path() / kConfigName;
  const Path product_side_ = roaming / L"Qx Pröduct" / kConfigName;
  ReporterConfig config_;
};

TEST_F(ConfigFiles, ABadCopyGivesItsStatusAndSparesTheOther) {
  const std::string good = ConfigWith(R"("host": "bad copy")");
  const std::string not_hex = Error("fail to convert hex string to bytes");
  const std::string not_decrypted =
      "[ERROR:config\\encryptor] Encryption failed: Could not decrypt.\n" +
      Error("fail to decrypt config file");
  const struct {
    std::optional<std::string> content;  // None is a folder.
    ConfigFileStatus status;
    std::string log;
  } cases[] = {
      {{},
       kUnreadable,
       Error("fail to read config file: " + ToUTF8(exe_side_))},
      {"", kNotHex, not_hex},
      {good + "\n", kNotHex, not_hex},
      {good + "\r\n", kNotHex, not_hex},
      {"0g" + good, kNotHex, not_hex},
      {good.substr(0, good.size() - 2), kNotDecrypted, not_decrypted},
      {good.substr(0, 32), kNotDecrypted, not_decrypted},
      {Encipher(""), kNotJson, ""},
      {ConfigWith(R"("host": "bad copy",)"), kNotJson, ""},
      {Encipher(Nested(200)), kNotJson, ""},
      {Encipher(Nested(100'000)), kNotJson, ""},
      {Encipher("[]"), kNotAnObject, ""},
  };
  for (const auto& bad : cases) {
    SCOPED_TRACE(&bad - cases);
    std::filesystem::remove(exe_side_);
    std::filesystem::remove(product_side_);
    if (bad.content) {
      Write(exe_side_, *bad.content);
    } else {
      std::filesystem::create_directories(exe_side_);
    }
    base::Value::Dict merged;
    EXPECT_EQ(
        LogOf([&] { EXPECT_EQ(LoadConfig(kConfigName, &merged), bad.status); }),
        bad.log);
    EXPECT_TRUE(merged.empty());

    Write(product_side_, Encipher(R"({"other": true})"));
    LogOf([&] { EXPECT_EQ(LoadConfig(kConfigName, &merged), kRead); });
    EXPECT_EQ(merged.FindBool("other"), true);
  }
}

TEST_F(ConfigFiles, ReadsEitherCaseAndTheDeepestNesting) {
  const base::FilePath path(exe_side_.native());
  base::Value::Dict root;
  EXPECT_EQ(LoadConfig(kConfigName, &root), kNoCopy);
  EXPECT_EQ(ReadConfigFile(path, &root), kMissing);

  std::string file = Encipher(Nested(199) + std::string(50'000, ' '));
  for (size_t i = 0; i < file.size(); i += 3) {
    file[i] = static_cast<char>(std::toupper(file[i]));
  }
  Write(exe_side_, file);
  EXPECT_EQ(LogOf([&] { EXPECT_EQ(ReadConfigFile(path, &root), kRead); }), "");
  EXPECT_TRUE(root.FindList("a"));

  const Path roundabout = exe_side_.parent_path() / "../app-1.0" / kConfigName;
  LogOf([&] {
    EXPECT_EQ(ReadConfigFile(base::FilePath(roundabout.native()), &root),
              kUnreadable);
  });
}

TEST_F(ConfigFiles, TheExecutableSideNamesTheFolderAndWinsKeyByKey) {
  Write(exe_side_, ConfigWith(R"("app_name": "Vendor\\App", "host": "a",
      "user_id": null, "crash_context": {"k1": "a", "both": "a"},
      "minidump_types": ["a"])"));
  Write(roaming / "Vendor/App" / kConfigName, ConfigWith(R"("host": "b",
      "app_channel": "b", "user_id": "b",
      "crash_context": {"k2": "b", "both": "b"}, "minidump_types": ["b", "b"])"));
  Write(product_side_, ConfigWith(R"("guid": "the wrong folder")"));

  ASSERT_TRUE(ConfigLoader().ReadConfig(&config_));
  EXPECT_EQ(config_.host, "a");
  EXPECT_EQ(config_.app_channel, "b");
  EXPECT_EQ(config_.user_id, "");
  EXPECT_EQ(config_.guid, "");
  EXPECT_THAT(config_.crash_context,
              ElementsAre(Pair("both", "a"), Pair("k1", "a"), Pair("k2", "b")));
  EXPECT_THAT(config_.minidump_types, ElementsAre("a"));
}

TEST_F(ConfigFiles, NeedsAnObjectThatIsNotEmpty) {
  for (const char* json : {"{}", R"({"qx_crash_reporter": {}})",
                           R"({"qx_crash_reporter": [1]})"}) {
    Write(exe_side_, Encipher(json));
    EXPECT_FALSE(ConfigLoader().ReadConfig(&config_)) << json;
    EXPECT_EQ(config_.enable, true);
  }
}

TEST_F(ConfigFiles, AnUnknownFolderLosesOnlyItsOwnCopy) {
  Write(exe_side_, ConfigWith(R"("host": "a")"));
  Write(product_side_, ConfigWith(R"("host": "b")"));
  const auto load = [this] { ConfigLoader().ReadConfig(&config_); };

  const Path known = std::exchange(executable, {});
  EXPECT_EQ(LogOf(load), "");
  EXPECT_EQ(config_.host, "b");

  executable = known;
  roaming.clear();
  EXPECT_EQ(LogOf(load), Error("fail to get user data path"));
  EXPECT_EQ(config_.host, "a");
}

TEST_F(ConfigFiles, NoNameLeadsOutOfTheRoamingFolder) {
  const std::string invalid = Error("invalid app_name");
  const struct {
    std::string name;
    const char* folder;
    std::string log;
  } cases[] = {
      {R"(..\..\x)", "Qx Pröduct", invalid},
      {"a/.. /x", "Qx Pröduct", invalid},
      {"..\0x"s, "Qx Pröduct", invalid},
      {"", "Qx Pröduct", ""},
      {"App..1", "App..1", ""},
      {"测试\0/.."s, "测试", ""},
  };
  for (const auto& named : cases) {
    base::FilePath folder;
    EXPECT_EQ(LogOf([&] { GetUserDataDir(&folder, named.name); }), named.log);
    EXPECT_EQ(folder.AsUTF8Unsafe(), ToUTF8(roaming) + "\\" + named.folder);
  }
}

}  // namespace
}  // namespace qx::test
