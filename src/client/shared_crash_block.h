#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>

namespace qx {

// Shared memory through which a process that cannot start the reporter hands
// itself to the block's creator. Handles and addresses are this process's.
struct SharedCrashBlock {
  // Written by the creator.
  HANDLE filled_event;
  HANDLE release_event;
  uint64_t reserved;

  // Written on a failure; the last two only if there is a crash-info text.
  uint32_t process_id;
  uint32_t thread_id;
  EXCEPTION_POINTERS* exception_pointers;
  const char* crash_info;
  uint64_t crash_info_length;
};
static_assert(sizeof(SharedCrashBlock) == 56);
static_assert(offsetof(SharedCrashBlock, filled_event) == 0);
static_assert(offsetof(SharedCrashBlock, release_event) == 8);
static_assert(offsetof(SharedCrashBlock, reserved) == 16);
static_assert(offsetof(SharedCrashBlock, process_id) == 24);
static_assert(offsetof(SharedCrashBlock, thread_id) == 28);
static_assert(offsetof(SharedCrashBlock, exception_pointers) == 32);
static_assert(offsetof(SharedCrashBlock, crash_info) == 40);
static_assert(offsetof(SharedCrashBlock, crash_info_length) == 48);

// Makes `mapping` this process's block; if it cannot be mapped, there is none.
void MapSharedCrashBlock(HANDLE mapping);

// Null if there is none.
SharedCrashBlock* GetSharedCrashBlock();

// Describes the calling thread's failure. `crash_info` may be null.
void FillSharedCrashBlock(SharedCrashBlock* block, EXCEPTION_POINTERS* failure,
                          const char* crash_info);

}  // namespace qx
