#pragma once

#include <stdint.h>

// What the bridge imports from lumora.dll. That library is built in the
// Microsoft ABI, so each member here needs its line in lumora.def.

#ifndef LUMORA_API
#define LUMORA_API __declspec(dllimport)
#endif

namespace lumora {

// Texts are UTF-8 and never null. Lumora copies what it keeps.

class LumoraGlobalEnvBuilderBase {
 public:
  LUMORA_API static void SetIsDebug(bool is_debug);
  LUMORA_API LumoraGlobalEnvBuilderBase& SetRootPathName(const char* path);
  LUMORA_API LumoraGlobalEnvBuilderBase& SetChannel(const char* channel);
  LUMORA_API LumoraGlobalEnvBuilderBase& SetDid(const char* did);
  LUMORA_API LumoraGlobalEnvBuilderBase& SetUid(const char* uid);
  LUMORA_API LumoraGlobalEnvBuilderBase& SetAppVersion(const char* version);
  LUMORA_API LumoraGlobalEnvBuilderBase& SetReportInterval(int interval);
  LUMORA_API LumoraGlobalEnvBuilderBase& SetHost(const char* host);
};

class LumoraEnvBuilderBase {
 public:
  LUMORA_API LumoraEnvBuilderBase& SetProcessName(const char* name);
  LUMORA_API LumoraEnvBuilderBase& SetPid(const char* pid);
};

class LumoraWrapperBase {
 public:
  LUMORA_API void InitGlobalEnv(LumoraGlobalEnvBuilderBase& builder);
  LUMORA_API void InitInstanceEnv(LumoraEnvBuilderBase& builder);
  LUMORA_API void UploadWithFlushImmediately();
  LUMORA_API void Upload();
};

}  // namespace lumora

// The factories return null on failure.
extern "C" {
LUMORA_API lumora::LumoraWrapperBase* CreateLumoraWrapper();
LUMORA_API lumora::LumoraGlobalEnvBuilderBase* CreateLumoraGlobalEnvBuilder(
    int64_t aid);
LUMORA_API void DestroyLumoraGlobalEnvBuilder(
    lumora::LumoraGlobalEnvBuilderBase** builder);
LUMORA_API lumora::LumoraEnvBuilderBase* CreateLumoraEnvBuilder(
    int64_t aid, const char* module_name);
LUMORA_API void DestroyLumoraEnvBuilder(lumora::LumoraEnvBuilderBase** builder);
}
