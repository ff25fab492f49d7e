#pragma once

#include <array>
#include <cstdint>

namespace qx {

using Md5Digest = std::array<uint8_t, 16>;

// RFC 1321. Call Init, Update any number of times, then Final, which spends the
// context until the next Init.
struct Md5Context {
  void Init();
  void Update(const void* data, uint32_t length);
  void Final(Md5Digest* digest);

 private:
  static constexpr uint32_t kBlockSize = 64;

  // `length` is a multiple of the block size.
  void Transform(const void* blocks, uint32_t length);

  std::array<uint32_t, 4> state_;
  uint64_t count_;     // Bytes compressed so far.
  uint32_t buffered_;  // At most one block between calls.
  uint8_t buffer_[2 * kBlockSize];
};

}  // namespace qx
