#include "config/config_util.h"

#include <windows.h>

#include <optional>
#include <utility>

#include "base/file_util.h"
#include "base/file_version_info.h"
#include "base/json_reader.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/string_number_conversions.h"
#include "base/utf_string_conversions.h"
#include "config/encryptor.h"

namespace qx {
namespace {

constexpr std::string_view kConfigFileName = "qx_crash_reporter_config.dat";
constexpr std::string_view kConfigObjectKey = "qx_crash_reporter";
constexpr int kMaxJsonDepth = 200;

std::optional<base::FileVersionInfo> GetExeVersionInfo() {
  return base::FileVersionInfo::CreateFileVersionInfoForModule(
      GetModuleHandleW(nullptr));
}

// Empty if the name could lead out of the folder that it is appended to.
base::FilePath ToFolderName(const std::string& app_name) {
  base::FilePath name = base::FilePath::FromUTF8Unsafe(app_name);
  if (name.ReferencesParent()) {
    LOG(ERROR) << "invalid app_name";
    return {};
  }
  return name;
}

bool GetPathNextToExe(std::string_view file_name, base::FilePath* path) {
  base::FilePath executable;
  if (!base::PathService::Get(base::FILE_EXE, &executable)) {
    return false;
  }
  *path = executable.DirName().AppendASCII(file_name);
  return true;
}

bool GetPathInUserDataDir(std::string_view file_name, base::FilePath* path,
                          const std::string& app_name) {
  base::FilePath folder;
  if (!GetUserDataDir(&folder, app_name)) {
    LOG(ERROR) << "fail to get user data path";
    return false;
  }
  *path = folder.AppendASCII(file_name);
  return true;
}

std::string GetConfigAppName(const base::Value::Dict& root) {
  ReporterConfig scratch;
  ReadReporterConfig(&scratch, root.FindDict(kConfigObjectKey));
  return scratch.app_name;
}

}  // namespace

bool ConfigLoader::Load() {
  status_ = LoadConfig(kConfigFileName, &merged_);
  return status_ == ConfigFileStatus::kRead;
}

bool ConfigLoader::ReadConfig(ReporterConfig* config) const {
  const base::Value::Dict* object = merged_.FindDict(kConfigObjectKey);
  if (!object || object->empty()) {
    return false;
  }
  ReadReporterConfig(config, object);
  return true;
}

ConfigFileStatus LoadConfig(std::string_view file_name,
                            base::Value::Dict* merged) {
  ConfigFileStatus status = ConfigFileStatus::kNoCopy;
  base::FilePath path;

  base::Value::Dict exe_side;
  if (GetPathNextToExe(file_name, &path) && base::PathExists(path)) {
    status = ReadConfigFile(path, &exe_side);
  }
  base::Value::Dict user_side;
  if (GetPathInUserDataDir(file_name, &path, GetConfigAppName(exe_side)) &&
      base::PathExists(path)) {
    status = ReadConfigFile(path, &user_side);
  }

  merged->Merge(std::move(user_side));
  merged->Merge(std::move(exe_side));
  return status;
}

ConfigFileStatus ReadConfigFile(base::FilePath path, base::Value::Dict* root) {
  if (!base::PathExists(path)) {
    LOG(INFO) << "config file not exist: " << path.AsUTF8Unsafe();
    return ConfigFileStatus::kMissing;
  }
  std::string hex;
  if (!base::ReadFileToString(path, &hex)) {
    LOG(ERROR) << "fail to read config file: " << path.AsUTF8Unsafe();
    return ConfigFileStatus::kUnreadable;
  }
  std::string ciphertext;
  if (!base::HexStringToString(hex, &ciphertext)) {
    LOG(ERROR) << "fail to convert hex string to bytes";
    return ConfigFileStatus::kNotHex;
  }
  std::string json;
  if (!DecryptConfig(ciphertext, &json)) {
    LOG(ERROR) << "fail to decrypt config file";
    return ConfigFileStatus::kNotDecrypted;
  }
  LOG(INFO) << "succeed to read config: " << path.AsUTF8Unsafe();

  std::optional<base::Value> value =
      base::JSONReader::Read(json, kMaxJsonDepth);
  if (!value) {
    return ConfigFileStatus::kNotJson;
  }
  base::Value::Dict* object = value->GetIfDict();
  if (!object) {
    return ConfigFileStatus::kNotAnObject;
  }
  root->Merge(std::move(*object));
  return ConfigFileStatus::kRead;
}

bool GetUserDataDir(base::FilePath* folder, const std::string& app_name) {
  base::FilePath roaming;
  if (!base::PathService::Get(base::DIR_ROAMING_APP_DATA, &roaming)) {
    return false;
  }
  base::FilePath name = ToFolderName(app_name);
  if (name.empty()) {
    name = ToFolderName(GetExeProductName());
  }
  if (name.empty()) {
    LOG(ERROR) << "app_name is empty";
  }
  *folder = roaming.Append(name);
  return true;
}

std::string GetExeProductName() {
  const auto info = GetExeVersionInfo();
  return info ? base::WideToUTF8(info->product_name()) : std::string();
}

std::string GetExeProductVersion() {
  const auto info = GetExeVersionInfo();
  return info ? base::WideToUTF8(info->product_version()) : std::string();
}

}  // namespace qx
