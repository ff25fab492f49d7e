#include "client/shared_crash_block.h"

#include <cstring>

namespace qx {
namespace {

// Never unmapped, nor its handle closed: a failure may come at any time.
SharedCrashBlock* g_view = nullptr;

}  // namespace

void MapSharedCrashBlock(HANDLE mapping) {
  g_view = static_cast<SharedCrashBlock*>(MapViewOfFile(
      mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(SharedCrashBlock)));
}

SharedCrashBlock* GetSharedCrashBlock() {
  return g_view;
}

void FillSharedCrashBlock(SharedCrashBlock* block, EXCEPTION_POINTERS* failure,
                          const char* crash_info) {
  block->process_id = GetCurrentProcessId();
  block->thread_id = GetCurrentThreadId();
  block->exception_pointers = failure;
  if (crash_info) {
    block->crash_info = crash_info;
    block->crash_info_length = std::strlen(crash_info);
  }
}

}  // namespace qx
