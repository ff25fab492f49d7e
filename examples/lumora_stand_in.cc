// A stand-in for lumora.dll that prints the calls it receives and uploads
// nothing. The factory named by the variable LUMORA_FAIL returns null.

#define LUMORA_API __declspec(dllexport)
#include "lumora_wrapper/lumora.h"

// Compiled in the Microsoft ABI, for which there are no C runtime headers here.
extern "C" {
int printf(const char* format, ...);
int fflush(void* stream);
char* getenv(const char* name);
int strcmp(const char* left, const char* right);
}

using GlobalBuilder = lumora::LumoraGlobalEnvBuilderBase;
using InstanceBuilder = lumora::LumoraEnvBuilderBase;
using Wrapper = lumora::LumoraWrapperBase;

namespace {

Wrapper g_wrapper;
GlobalBuilder g_global_builder;
InstanceBuilder g_instance_builder;

template <typename... Arguments>
void Show(const char* call, const char* format, Arguments... arguments) {
  printf("lumora: %s(", call);
  printf(format, arguments...);
  printf(")\n");
  fflush(nullptr);
}

void Show(const char* call) {
  Show(call, "%s", "");
}

template <typename Builder>
Builder& ShowSetter(Builder* builder, const char* call, const char* text) {
  Show(call, "\"%s\"", text);
  return *builder;
}

template <typename Object>
Object* UnlessFailing(const char* factory, Object* object) {
  const char* failing = getenv("LUMORA_FAIL");
  return failing && strcmp(failing, factory) == 0 ? nullptr : object;
}

const char* NameOf(const void* builder) {
  if (builder == &g_global_builder) {
    return "global builder";
  }
  return builder == &g_instance_builder ? "instance builder" : "not a builder";
}

}  // namespace

Wrapper* CreateLumoraWrapper() {
  Show(__func__);
  return UnlessFailing(__func__, &g_wrapper);
}

GlobalBuilder* CreateLumoraGlobalEnvBuilder(int64_t aid) {
  Show(__func__, "%lld", aid);
  return UnlessFailing(__func__, &g_global_builder);
}

InstanceBuilder* CreateLumoraEnvBuilder(int64_t aid, const char* module_name) {
  Show(__func__, "%lld, \"%s\"", aid, module_name);
  return UnlessFailing(__func__, &g_instance_builder);
}

void DestroyLumoraGlobalEnvBuilder(GlobalBuilder** builder) {
  Show(__func__, "%s", NameOf(*builder));
}

void DestroyLumoraEnvBuilder(InstanceBuilder** builder) {
  Show(__func__, "%s", NameOf(*builder));
}

void GlobalBuilder::SetIsDebug(bool is_debug) {
  Show(__func__, "%s", is_debug ? "true" : "false");
}

GlobalBuilder& GlobalBuilder::SetReportInterval(int interval) {
  Show(__func__, "%d", interval);
  return *this;
}

GlobalBuilder& GlobalBuilder::SetRootPathName(const char* path) {
  return ShowSetter(this, __func__, path);
}

GlobalBuilder& GlobalBuilder::SetChannel(const char* channel) {
  return ShowSetter(this, __func__, channel);
}

GlobalBuilder& GlobalBuilder::SetDid(const char* did) {
  return ShowSetter(this, __func__, did);
}

GlobalBuilder& GlobalBuilder::SetUid(const char* uid) {
  return ShowSetter(this, __func__, uid);
}

GlobalBuilder& GlobalBuilder::SetAppVersion(const char* version) {
  return ShowSetter(this, __func__, version);
}

GlobalBuilder& GlobalBuilder::SetHost(const char* host) {
  return ShowSetter(this, __func__, host);
}

InstanceBuilder& InstanceBuilder::SetProcessName(const char* name) {
  return ShowSetter(this, __func__, name);
}

InstanceBuilder& InstanceBuilder::SetPid(const char* pid) {
  return ShowSetter(this, __func__, pid);
}

void Wrapper::InitGlobalEnv(GlobalBuilder& builder) {
  Show(__func__, "%s", NameOf(&builder));
}

void Wrapper::InitInstanceEnv(InstanceBuilder& builder) {
  Show(__func__, "%s", NameOf(&builder));
}

void Wrapper::UploadWithFlushImmediately() {
  Show(__func__);
}

void Wrapper::Upload() {
  Show(__func__);
}
