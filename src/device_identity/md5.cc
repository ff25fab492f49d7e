#include "device_identity/md5.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qx {
namespace {

// Words, the length and the digest are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little);

constexpr uint32_t kSines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a,
    0xa8304613, 0xfd469501, 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be,
    0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821, 0xf61e2562, 0xc040b340,
    0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8,
    0x676f02d9, 0x8d2a4c8a, 0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c,
    0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70, 0x289b7ec6, 0xeaa127fa,
    0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92,
    0xffeff47d, 0x85845dd1, 0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1,
    0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

constexpr int kRotations[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void Compress(const uint8_t* block, std::array<uint32_t, 4>& state) {
  uint32_t words[16];
  std::memcpy(words, block, sizeof(words));

  auto [a, b, c, d] = state;
  for (int step = 0; step < 64; ++step) {
    const int round = step / 16;
    uint32_t sum = a + kSines[step];
    switch (round) {
      case 0:
        sum += ((b & c) | (~b & d)) + words[step];
        break;
      case 1:
        sum += ((b & d) | (c & ~d)) + words[(5 * step + 1) % 16];
        break;
      case 2:
        sum += (b ^ c ^ d) + words[(3 * step + 5) % 16];
        break;
      default:
        sum += (c ^ (b | ~d)) + words[(7 * step) % 16];
        break;
    }
    a = d;
    d = c;
    c = b;
    b += std::rotl(sum, kRotations[round][step % 4]);
  }
  state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

}  // namespace

void Md5Context::Init() {
  state_ = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  count_ = 0;
  buffered_ = 0;
}

void Md5Context::Update(const void* data, uint32_t length) {
  const auto* input = static_cast<const uint8_t*>(data);
  if (buffered_ != 0) {
    const uint32_t taken = std::min(length, 2 * kBlockSize - buffered_);
    std::copy_n(input, taken, buffer_ + buffered_);
    buffered_ += taken;
    if (buffered_ > kBlockSize) {
      const uint32_t whole = buffered_ - buffered_ % kBlockSize;
      Transform(buffer_, whole);
      buffered_ -= whole;
      std::copy_n(buffer_ + whole, buffered_, buffer_);
    }
    input += taken;
    length -= taken;
  }
  if (length > kBlockSize) {
    const uint32_t whole = length - length % kBlockSize;
    Transform(input, whole);
    input += whole;
    length -= whole;
  }
  if (length != 0) {
    std::copy_n(input, length, buffer_);
    buffered_ = length;
  }
}

void Md5Context::Final(Md5Digest* digest) {
  count_ += buffered_;
  const uint64_t bits = count_ * 8;
  const uint32_t end =
      buffered_ + sizeof(bits) < kBlockSize ? kBlockSize : 2 * kBlockSize;
  std::fill(buffer_ + buffered_, buffer_ + end, 0);
  buffer_[buffered_] = 0x80;
  std::memcpy(buffer_ + end - sizeof(bits), &bits, sizeof(bits));
  Transform(buffer_, end);
  *digest = std::bit_cast<Md5Digest>(state_);
}

void Md5Context::Transform(const void* blocks, uint32_t length) {
  count_ += length;
  for (uint32_t offset = 0; offset < length; offset += kBlockSize) {
    Compress(static_cast<const uint8_t*>(blocks) + offset, state_);
  }
}

}  // namespace qx
