#pragma once

#include <cstdint>
#include <string>

#include "base/file_path.h"
#include "lumora_wrapper/lumora.h"

// The monitoring bridge. For one thread at a time, and not during start-up.

namespace qx {

// Starts Lumora from the last start-up's record, even one that failed the gate.
// True only for the call that completes this; a failed one may be repeated.
bool InitLumora();

struct LumoraInitParams {
  int32_t aid = 0;
  std::string channel;
  std::string did;
  std::string uid;
  std::string app_version;
  std::string host;
  std::string mas_identifier;
  base::FilePath root_path;
  int32_t report_interval = 5000;
  bool is_debug = false;
  std::string module_name;
  std::string process_name;
};

class LumoraWrapper {
 public:
  // Made on first use and never destroyed, like the Lumora object it holds.
  static LumoraWrapper* GetInstance();

  // Sets up both of Lumora's environments and asks for the uploads. False if a
  // factory failed, or if an earlier call has succeeded.
  bool Init(const LumoraInitParams& params);

  // Each only logs an error until Init has succeeded.
  void UploadWithFlushImmediately();
  void EnableAutoPeriodicUpload();

 private:
  LumoraWrapper() = default;

  bool InitGlobalEnv(const LumoraInitParams& params);
  bool InitInstanceEnv(const LumoraInitParams& params);

  lumora::LumoraWrapperBase* wrapper_base_ = nullptr;
  LumoraInitParams params_;
  bool initialized_ = false;
  std::string mas_identifier_;
};

}  // namespace qx
