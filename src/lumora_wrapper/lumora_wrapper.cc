#include "lumora_wrapper/lumora_wrapper.h"

#include "base/logging.h"
#include "base/process.h"
#include "base/string_number_conversions.h"
#include "client/qx_crash_reporter_client.h"

namespace qx {
namespace {

constexpr char kDefaultModuleName[] = "QxElectron";

}  // namespace

bool InitLumora() {
  const ReporterConfig* config = GetCurrentConfig();
  if (!config) {
    return false;
  }
  const LumoraInitParams params = {
      .aid = config->app_id.value_or(0),
      .channel = config->app_channel,
      .did = config->device_id,
      .uid = config->user_id,
      .app_version = config->app_version,
      .host = config->host,
      .mas_identifier = config->mas_identifier,
      .root_path = base::FilePath::FromUTF8Unsafe(config->dump_dir),
      .is_debug = config->debug.value_or(false),
      .module_name = config->app_name,
      .process_name = config->app_name,
  };
  return LumoraWrapper::GetInstance()->Init(params);
}

LumoraWrapper* LumoraWrapper::GetInstance() {
  static auto* const instance = new LumoraWrapper;
  return instance;
}

bool LumoraWrapper::Init(const LumoraInitParams& params) {
  if (initialized_) {
    LOG(ERROR) << "[LumoraWraaper] LumoraWrapper has completed initialization.";
    return false;
  }
  lumora::LumoraGlobalEnvBuilderBase::SetIsDebug(params.is_debug);
  if (!wrapper_base_) {
    wrapper_base_ = CreateLumoraWrapper();
  }
  if (!wrapper_base_) {
    LOG(ERROR) << "[LumoraWraaper] Failed to create LumoraWrapperBase.";
    return false;
  }
  if (!InitGlobalEnv(params) || !InitInstanceEnv(params)) {
    return false;
  }

  initialized_ = true;
  mas_identifier_ = params.mas_identifier;
  params_ = params;
  UploadWithFlushImmediately();
  EnableAutoPeriodicUpload();
  return true;
}

bool LumoraWrapper::InitGlobalEnv(const LumoraInitParams& params) {
  lumora::LumoraGlobalEnvBuilderBase* builder =
      CreateLumoraGlobalEnvBuilder(params.aid);
  if (!builder) {
    LOG(ERROR)
        << "[LumoraWraaper] Failed to create LumoraGlobalEnvBuilderBase.";
    return false;
  }
  const std::string root_path = params.root_path.AsUTF8Unsafe();
  builder->SetRootPathName(root_path.c_str())
      .SetChannel(params.channel.c_str())
      .SetDid(params.did.c_str())
      .SetUid(params.uid.c_str())
      .SetAppVersion(params.app_version.c_str())
      .SetReportInterval(params.report_interval)
      .SetHost(params.host.c_str());
  wrapper_base_->InitGlobalEnv(*builder);
  DestroyLumoraGlobalEnvBuilder(&builder);
  return true;
}

bool LumoraWrapper::InitInstanceEnv(const LumoraInitParams& params) {
  const char* module_name = params.module_name.empty()
                                ? kDefaultModuleName
                                : params.module_name.c_str();
  lumora::LumoraEnvBuilderBase* builder =
      CreateLumoraEnvBuilder(params.aid, module_name);
  if (!builder) {
    LOG(ERROR) << "[LumoraWraaper] Failed to create LumoraEnvBuilderBase.";
    return false;
  }
  const std::string pid = base::NumberToString(base::GetCurrentProcId());
  builder->SetProcessName(params.process_name.c_str()).SetPid(pid.c_str());
  wrapper_base_->InitInstanceEnv(*builder);
  DestroyLumoraEnvBuilder(&builder);
  return true;
}

void LumoraWrapper::UploadWithFlushImmediately() {
  if (!initialized_ || !wrapper_base_) {
    LOG(ERROR) << "[LumoraWraaper] Failed to call UploadWithFlushImmediately.";
    return;
  }
  wrapper_base_->UploadWithFlushImmediately();
}

void LumoraWrapper::EnableAutoPeriodicUpload() {
  if (!initialized_ || !wrapper_base_) {
    LOG(ERROR) << "[LumoraWraaper] Failed to call EnableAutoPeriodicUpload.";
    return;
  }
  wrapper_base_->Upload();
}

}  // namespace qx
