#include "client/crash_info.h"

#include <windows.h>

#include <string>
#include <string_view>

#include "base/utf_string_conversions.h"
#include "client/debug_log.h"

namespace qx {
namespace {

constexpr std::string_view kCallbackFailed = "fail_to_get_crash_info:1#";

uint32_t g_callback_code = 0;
get_crash_info_func g_callback = nullptr;

// Measuring the text shows that it can be read. Not inlined, because clang's
// __try covers only what happens inside a call.
[[gnu::noinline]] std::string_view CallAndMeasure() {
  const char* text = g_callback();
  return text ? std::string_view(text) : std::string_view();
}

// The result's data() is null if the callback's was.
std::string_view CallGuarded() {
  __try {
    return CallAndMeasure();
  } __except (EXCEPTION_EXECUTE_HANDLER) {
    return kCallbackFailed;
  }
}

}  // namespace

void SetGetCrashInfoFunc(uint32_t exception_code,
                         get_crash_info_func callback) {
  g_callback_code = exception_code;
  g_callback = callback;
}

const char* PublishCrashInfo(uint32_t exception_code, bool nested) {
  if (exception_code != g_callback_code) {
    DebugLog(
        "[qx_crash] code `0x%x` of get_crash_info_func != code `0x%x` of this "
        "crash %s",
        g_callback_code, exception_code, "(no crash info)");
    return nullptr;
  }
  if (!g_callback) {
    DebugLog("[qx_crash] no get_crash_info_func");
    return nullptr;
  }
  const std::string_view text = nested ? kCallbackFailed : CallGuarded();
  if (!text.data()) {
    DebugLog("[qx_crash] no info from get_crash_info_func");
    return nullptr;
  }
  const std::wstring wide = base::UTF8ToWide(text);
  SetEnvironmentVariableW(L"crash_report_crash_info", wide.c_str());
  DebugLog("[qx_crash] get crash info success, crash info size: %d",
           static_cast<int>(wide.size()));
  return text.data();
}

}  // namespace qx
