#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_path.h"
#include "base/values.h"
#include "config/reporter_config.h"

// Finds, reads and merges the two copies of the configuration file. Nothing
// here writes to the disk, and what fails leaves its output untouched.

namespace qx {

enum class ConfigFileStatus : int32_t {
  kNoCopy = 0,
  kRead = 1,
  kMissing = 11,
  kUnreadable = 12,
  kNotHex = 13,
  kNotDecrypted = 14,
  kNotJson = 15,
  kNotAnObject = 16,
};

// The configuration as it stood on the disk at construction.
class ConfigLoader {
 public:
  ConfigLoader() { Load(); }
  ConfigLoader(const ConfigLoader&) = delete;
  ConfigLoader& operator=(const ConfigLoader&) = delete;

  // False unless there is a "qx_crash_reporter" object that is not empty.
  bool ReadConfig(ReporterConfig* config) const;

 private:
  bool Load();

  base::Value::Dict merged_;
  ConfigFileStatus status_ = ConfigFileStatus::kNoCopy;
};

// Merges into `merged` the copy in the application folder and then the one
// beside the executable, which therefore wins. Returns the status of the former
// if it exists, else that of the latter.
ConfigFileStatus LoadConfig(std::string_view file_name,
                            base::Value::Dict* merged);

// Merges into `root` the JSON object that `path` holds as hexadecimal text of
// its ciphertext.
ConfigFileStatus ReadConfigFile(base::FilePath path, base::Value::Dict* root);

// The application folder: in the roaming folder, under `app_name` or else the
// product name, or else the roaming folder itself. A name that could lead out
// of it counts as empty. False if there is no roaming folder.
bool GetUserDataDir(base::FilePath* folder, const std::string& app_name);

// From the host executable's version resource; empty if that has none.
std::string GetExeProductName();
std::string GetExeProductVersion();

}  // namespace qx
