#include "device_identity/md5.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/files.h"

namespace qx::test {
namespace {

std::string Md5InPieces(std::string_view message, size_t first, size_t later) {
  Md5Context context;
  context.Init();
  for (size_t size = first; !message.empty(); size = later) {
    size = std::min(size, message.size());
    context.Update(message.data(), size);
    message.remove_prefix(size);
  }
  Md5Digest digest;
  context.Final(&digest);
  return ToHex(std::string(digest.begin(), digest.end()));
}

TEST(Md5, MatchesKnownDigestsHoweverTheMessageIsSplit) {
  std::string text;
  for (int i = 0; i < 300; ++i) {
    text += static_cast<char>('!' + i % 90);
  }
  const std::pair<std::string, const char*> cases[] = {
      // RFC 1321.
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      // md5sum, around the edges of the padding.
      {text.substr(0, 55), "dfa7d7a4195c9dcf581c28b9bd9da8b2"},
      {text.substr(0, 56), "fa24e227263127308f3b11557e140119"},
      {text.substr(0, 64), "5cdce4305447981768a83ebf68e751db"},
      {text.substr(0, 65), "2b7c4d615a98818db4bfb925fa8ad65a"},
      {text, "e62cf0791261b4a01069c841cfca723c"},
  };
  for (const auto& [message, digest] : cases) {
    for (const size_t first : {0, 60, 64, 300}) {
      for (const size_t later : {1, 10, 64, 130}) {
        EXPECT_EQ(Md5InPieces(message, first, later), digest)
            << message.size() << " bytes by " << first << ", " << later;
      }
    }
  }
}

}  // namespace
}  // namespace qx::test
