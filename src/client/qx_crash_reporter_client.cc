#include "client/qx_crash_reporter_client.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "base/logging.h"
#include "base/string_number_conversions.h"
#include "client/crash_hooks.h"
#include "client/shared_crash_block.h"
#include "client/test_commands.h"
#include "config/config_util.h"
#include "config/qx_crash_reporter_config_init.h"

namespace qx {
namespace {

enum class InitStatus : uint32_t {
  kStarted = 1,
  kNotEnabled = 2,
  kNoConfig = 10,
  kInvalidAppId = 11,
  kEmptyHost = 12,
};

// Its one destruction is DestroyConfig's, which leaves it null.
[[clang::no_destroy]] constinit std::unique_ptr<ReporterConfig> g_config;
bool g_initialized = false;

void DestroyConfig() {
  g_config.reset();
}

// In a DLL, atexit functions run when it is unloaded.
[[gnu::constructor]] void RegisterConfigCleanup() {
  std::atexit(DestroyConfig);
}

// Null if the switch is missing or is not a hexadecimal number.
HANDLE GetSharedBlockHandle(const base::CommandLine& command_line) {
  const std::string value =
      command_line.GetSwitchValueASCII("qx-crash-reporter");
  HANDLE handle = nullptr;
  if (!value.empty()) {
    sscanf_s(value.c_str(), "%p", &handle);
  }
  return handle;
}

InitStatus InitializeInternal(bool is_main_process,
                              const base::CommandLine& command_line) {
  g_config = std::make_unique<ReporterConfig>();
  ReporterConfig& config = *g_config;

  const ConfigLoader loader;
  if (!loader.ReadConfig(&config)) {
    return InitStatus::kNoConfig;
  }
  if (!config.enable.value_or(false)) {
    LOG(INFO) << "qx crash reporter is not enabled";
    return InitStatus::kNotEnabled;
  }
  const int app_id = config.app_id.value_or(0);
  if (app_id < 1) {
    LOG(ERROR) << "invalid app_id";
    return InitStatus::kInvalidAppId;
  }
  if (config.host.empty()) {
    LOG(ERROR) << "invalid empty host" << base::NumberToString(app_id);
    return InitStatus::kEmptyHost;
  }

  ApplyConfigDefaults(&config);
  InstallCrashHandlers(app_id, config.app_name.c_str());
  SetReporterIdentity(config.app_version.c_str(), config.device_id.c_str(),
                      config.user_id.c_str());
  if (!is_main_process) {
    if (const HANDLE mapping = GetSharedBlockHandle(command_line)) {
      MapSharedCrashBlock(mapping);
    }
  }
  return InitStatus::kStarted;
}

}  // namespace

bool InitializeReporter(bool is_main_process,
                        const base::CommandLine& command_line) {
  const InitStatus status = InitializeInternal(is_main_process, command_line);
  g_initialized = status == InitStatus::kStarted;
  return g_initialized || status == InitStatus::kNotEnabled;
}

void InitializeAndRunTestCommands(bool is_main_process,
                                  const wchar_t* command_line) {
  if (InitializeReporter(is_main_process,
                         base::CommandLine::FromString(command_line))) {
    LOG(INFO) << "succeed to initialize qx crash reporter";
  } else {
    LOG(INFO) << "fail to initialize qx crash reporter";
  }
  RunCrashTestStub(command_line);
}

bool IsReporterInitialized() {
  return g_initialized;
}

const ReporterConfig* GetCurrentConfig() {
  return g_config.get();
}

}  // namespace qx
