// A host of the built DLL. Each argument is a step, "name" or "name=value", and
// they run in order. It prints their results and the library's debug messages.

#include <windows.h>

#include <malloc.h>

#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <latch>
#include <map>
#include <string>
#include <thread>

#include "qx_crash_reporter.h"
#include "support/files.h"
#include "support/imports.h"

extern "C" void CallPureVirtual();

namespace {

constexpr DWORD kHeapCorruption = 0xC0000374;

std::atomic<int> g_handoffs;
std::wstring g_callback_script;

void RunStep(const std::wstring& step);

HMODULE Library() {
  return GetModuleHandleW(L"qx_crash_reporter_dylib.dll");
}

template <typename Function>
void ReplaceInLibrary(const char* name, Function* replacement) {
  new qx::test::ScopedImport(name, replacement, Library());  // For good.
}

// With no debugger attached, a debug message passes by as an exception.
LONG WINAPI PrintDebugMessage(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (record.ExceptionCode == DBG_PRINTEXCEPTION_C) {
    const auto* text = reinterpret_cast<char*>(record.ExceptionInformation[1]);
    std::printf("%s\n", text);
    g_handoffs += std::strcmp(text, "[qx_crash] crash captured") == 0;
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

[[gnu::noinline]] void Fault() {
  int* volatile nowhere = nullptr;
  *nowhere = 1;
}

// Wine's heap never raises this itself.
[[gnu::noinline]] void RaiseHeapCorruption() {
  RaiseException(kHeapCorruption, EXCEPTION_NONCONTINUABLE, 0, nullptr);
}

// As Windows treats a block whose header is overwritten.
BOOL StrictHeapFree(HANDLE heap, DWORD flags, void* block) {
  if (static_cast<uint64_t*>(block)[-1] == 0xCCCCCCCCCCCCCCCC) {
    RaiseHeapCorruption();
  }
  return HeapFree(heap, flags, block);
}

// A freed block may otherwise keep its text, and hide that it is still read.
void WipeAndFree(void* block) {
  if (block) {
    SecureZeroMemory(block, _msize(block));
  }
  std::free(block);
}

DWORD WaitBriefly(HANDLE handle, DWORD timeout) {
  const bool signalled = WaitForSingleObject(handle, 1500) == WAIT_OBJECT_0;
  std::printf("wait of %lu ms: %s\n", timeout, signalled ? "met" : "not met");
  return signalled ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

void Catch(void (*action)()) {
  __try {
    action();
  } __except (EXCEPTION_EXECUTE_HANDLER) {
    std::puts("caught");
  }
}

int CaptureFilter(EXCEPTION_POINTERS* failure) {
  std::printf("capturing %lu %p\n", GetCurrentThreadId(), failure);
  QxCrashReporterCaptureException(failure);
  return EXCEPTION_EXECUTE_HANDLER;
}

void Capture() {
  __try {
    Fault();
  } __except (CaptureFilter(GetExceptionInformation())) {
    std::puts("the capture returned");
  }
}

void FaultOnManyThreads() {
  constexpr int kThreads = 16;
  std::latch ready(kThreads);
  for (int i = 0; i < kThreads; ++i) {
    std::thread([&ready] {
      ready.arrive_and_wait();
      Fault();
    }).detach();
  }
  Sleep(INFINITE);
}

// Returns once that thread has failed and had the time to be parked.
void RunOnAnotherThread(const std::wstring& step) {
  const int before = g_handoffs;
  std::thread(RunStep, step).detach();
  while (g_handoffs == before) {
    Sleep(1);
  }
  Sleep(100);
}

const char* UnterminatedText() {
  constexpr size_t kPage = 4096;
  void* pages = VirtualAlloc(nullptr, 2 * kPage, MEM_RESERVE, PAGE_NOACCESS);
  VirtualAlloc(pages, kPage, MEM_COMMIT, PAGE_READWRITE);
  return static_cast<char*>(std::memset(pages, 'x', kPage));
}

// The script is steps, each followed by "+", and then what to return.
const char* ScriptedCallback() {
  std::puts("callback");
  std::wstring script = g_callback_script;
  for (size_t end; (end = script.find(L'+')) != script.npos;) {
    RunStep(script.substr(0, end));
    script.erase(0, end + 1);
  }
  if (script == L"null") {
    return nullptr;
  }
  if (script == L"unterminated") {
    return UnterminatedText();
  }
  return _strdup(qx::test::ToUTF8(script).c_str());
}

// "code" for a null callback, or "code:script".
void RegisterCallback(const std::wstring& value) {
  wchar_t* rest = nullptr;
  const DWORD code = std::wcstoul(value.c_str(), &rest, 16);
  g_callback_script = *rest ? rest + 1 : L"";
  QxCrashReporterSetGetCrashInfoFunc(code, *rest ? ScriptedCallback : nullptr);
}

void PrintStartUp(int result) {
  std::printf("result=%d initialized=%d\n", result,
              QxCrashReporterIsInitialized());
}

void ReplaceFilter() {
  const auto previous = SetUnhandledExceptionFilter(
      [](EXCEPTION_POINTERS*) -> LONG { return EXCEPTION_EXECUTE_HANDLER; });
  std::puts(previous ? "a previous filter" : "no previous filter");
}

void PrintVerifier() {
  const auto get = std::bit_cast<const char* (*)()>(
      GetProcAddress(Library(), "GetHandleVerifier"));
  std::puts(get());
}

void RunStep(const std::wstring& step) {
  using Value = const std::wstring&;
  static const std::map<std::wstring, void (*)(Value)> kSteps = {
      {L"init",
       [](Value) {
         PrintStartUp(QxCrashReporterInit(true, GetCommandLineW()));
       }},
      {L"init-child",
       [](Value) {
         PrintStartUp(QxCrashReporterInit(false, GetCommandLineW()));
       }},
      {L"init-null",
       [](Value) { PrintStartUp(QxCrashReporterInit(false, nullptr)); }},
      {L"init-testing",
       [](Value) { PrintStartUp(InitCrashReporter(true, GetCommandLineW())); }},
      {L"init-testing-null",
       [](Value) { PrintStartUp(InitCrashReporter(false, nullptr)); }},
      {L"lumora",
       [](Value) { std::printf("lumora=%d\n", QxCrashReporterInitLumora()); }},
      {L"folder",
       [](Value v) {
         QxCrashReporterSetExeFolder(qx::test::ToUTF8(v).c_str());
       }},
      {L"info", RegisterCallback},
      {L"stub", [](Value v) { QxCrashReporterTestStub(v.c_str()); }},
      {L"verifier", [](Value) { PrintVerifier(); }},

      {L"setenv", [](Value v) { _wputenv(v.c_str()); }},
      {L"config",
       [](Value v) {
         CopyFileW(v.c_str(), L"qx_crash_reporter_config.dat", FALSE);
       }},
      {L"replace-filter", [](Value) { ReplaceFilter(); }},
      {L"strict-heap",
       [](Value) { ReplaceInLibrary("HeapFree", StrictHeapFree); }},
      {L"wipe-freed", [](Value) { ReplaceInLibrary("free", WipeAndFree); }},
      {L"brief-waits",
       [](Value) { ReplaceInLibrary("WaitForSingleObject", WaitBriefly); }},

      {L"fault", [](Value) { Fault(); }},
      {L"caught-fault", [](Value) { Catch(Fault); }},
      {L"caught-heap-corruption", [](Value) { Catch(RaiseHeapCorruption); }},
      {L"invalid-parameter", [](Value) { strcpy_s(nullptr, 1, ""); }},
      {L"described-parameter",
       [](Value) {
         _get_invalid_parameter_handler()(L"x > 0", L"Draw", L"draw.c", 0x42,
                                          0);
       }},
      {L"pure-call", [](Value) { CallPureVirtual(); }},
      {L"abort", [](Value) { std::abort(); }},
      {L"capture", [](Value) { Capture(); }},
      {L"many-faults", [](Value) { FaultOnManyThreads(); }},
      {L"thread", RunOnAnotherThread},
  };
  const size_t equals = step.find(L'=');
  kSteps.at(step.substr(0, equals))(
      equals == step.npos ? L"" : step.substr(equals + 1));
}

}  // namespace

// Arguments that begin with a dash are there for the library to find.
int wmain(int count, wchar_t** arguments) {
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  _set_abort_behavior(0, _WRITE_ABORT_MSG);
  AddVectoredExceptionHandler(/*First=*/1, PrintDebugMessage);
  for (int i = 1; i < count; ++i) {
    if (arguments[i][0] != L'-') {
      RunStep(arguments[i]);
    }
  }
}
