#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/values.h"

namespace qx {

// The "qx_crash_reporter" object of the configuration: one field to a key, with
// texts in UTF-8. The README says which of them the library acts on.
struct ReporterConfig {
  ReporterConfig();
  ReporterConfig(const ReporterConfig&) = delete;
  ReporterConfig& operator=(const ReporterConfig&) = delete;
  ~ReporterConfig();

  std::optional<bool> enable = true;
  std::optional<bool> debug;
  std::optional<bool> enable_fulldump;
  std::optional<bool> enable_check_md5;
  std::optional<int> app_id;
  std::string app_name;
  std::string app_version;
  std::string electron_version;
  std::string app_channel;
  std::string user_id;
  std::string device_id;
  std::string guid;
  std::string host;
  std::string dump_dir;
  std::string crash_dump_dir;
  std::string crashpad_server_url;
  std::string mas_identifier;
  std::string zel_host;
  std::optional<int> zel_app_id;
  std::string zel_device_id;
  std::string zel_user_id;
  std::string zel_user_unique_id;
  std::map<std::string, std::string> crash_context;
  std::vector<std::string> minidump_types;
  std::vector<std::string> check_md5_ignore_dirs;
  std::vector<std::string> critical_file_extension;
};

// Fills `config` from `object`, unless that is null. A key that is missing or
// of the wrong type clears an optional field and leaves any other as it was.
// The map and the lists are added to, with strings only.
void ReadReporterConfig(ReporterConfig* config,
                        const base::Value::Dict* object);

}  // namespace qx
