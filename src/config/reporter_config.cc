#include "config/reporter_config.h"

#include <string_view>

namespace qx {
namespace {

using Dict = base::Value::Dict;

void Read(const Dict& object, std::string_view key, std::string* field) {
  if (const std::string* text = object.FindString(key)) {
    *field = *text;
  }
}

void Read(const Dict& object, std::string_view key,
          std::map<std::string, std::string>* field) {
  if (const Dict* entries = object.FindDict(key)) {
    for (const auto& [name, value] : *entries) {
      if (const auto* text = value.GetIf<std::string>()) {
        (*field)[name] = *text;
      }
    }
  }
}

void Read(const Dict& object, std::string_view key,
          std::vector<std::string>* field) {
  if (const base::Value::List* elements = object.FindList(key)) {
    for (const base::Value& element : *elements) {
      if (const auto* text = element.GetIf<std::string>()) {
        field->push_back(*text);
      }
    }
  }
}

}  // namespace

ReporterConfig::ReporterConfig() = default;
ReporterConfig::~ReporterConfig() = default;

void ReadReporterConfig(ReporterConfig* config, const Dict* object) {
  if (!object) {
    return;
  }
  config->enable = object->FindBool("enable");
  config->debug = object->FindBool("debug");
  config->app_id = object->FindInt("app_id");
  config->zel_app_id = object->FindInt("zel_app_id");
  config->enable_fulldump = object->FindBool("enable_fulldump");
  config->enable_check_md5 = object->FindBool("enable_check_md5");

  Read(*object, "app_name", &config->app_name);
  Read(*object, "app_version", &config->app_version);
  Read(*object, "electron_version", &config->electron_version);
  Read(*object, "app_channel", &config->app_channel);
  Read(*object, "user_id", &config->user_id);
  Read(*object, "device_id", &config->device_id);
  Read(*object, "guid", &config->guid);
  Read(*object, "host", &config->host);
  Read(*object, "dump_dir", &config->dump_dir);
  Read(*object, "crash_dump_dir", &config->crash_dump_dir);
  Read(*object, "crashpad_server_url", &config->crashpad_server_url);
  Read(*object, "mas_identifier", &config->mas_identifier);
  Read(*object, "zel_host", &config->zel_host);
  Read(*object, "zel_device_id", &config->zel_device_id);
  Read(*object, "zel_user_id", &config->zel_user_id);
  Read(*object, "zel_user_unique_id", &config->zel_user_unique_id);

  Read(*object, "crash_context", &config->crash_context);
  Read(*object, "critical_file_extension", &config->critical_file_extension);
  Read(*object, "check_md5_ignore_dirs", &config->check_md5_ignore_dirs);
  Read(*object, "minidump_types", &config->minidump_types);
}

}  // namespace qx
