#include "config/qx_crash_reporter_config_init.h"

#include "base/file_path.h"
#include "config/config_util.h"
#include "device_identity/device_id.h"

namespace qx {
namespace {

constexpr char kElectronVersion[] = "36.4.0-kv.29.release.main.0";
constexpr char kDumpFolderName[] = "qx_crash_reporter_dump";

}  // namespace

void ApplyConfigDefaults(ReporterConfig* config) {
  if (config->app_name.empty()) {
    config->app_name = GetExeProductName();
  }
  if (config->app_version.empty()) {
    config->app_version = GetExeProductVersion();
  }
  if (config->electron_version.empty()) {
    config->electron_version = kElectronVersion;
  }

  config->guid = GetDeviceId();
  if (config->user_id.empty()) {
    config->user_id = config->guid;
  }
  if (config->device_id.empty()) {
    config->device_id = config->guid;
  }

  config->crash_context.clear();
  base::FilePath folder;
  if (GetUserDataDir(&folder, config->app_name)) {
    config->dump_dir = folder.AppendASCII(kDumpFolderName).AsUTF8Unsafe();
  }
}

}  // namespace qx
