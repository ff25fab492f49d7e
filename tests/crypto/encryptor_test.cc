#include "crypto/encryptor.h"

#include <gtest/gtest.h>
#include <openssl/err.h>

#include "base/string_number_conversions.h"
#include "support/captured_log.h"
#include "support/files.h"
#include "support/imports.h"

namespace crypto {
namespace {

using qx::test::ToHex;

std::string Bytes(std::string_view hex) {
  std::string bytes;
  EXPECT_TRUE(base::HexStringToString(hex, &bytes));
  return bytes;
}

std::unique_ptr<SymmetricKey> Key(std::string_view bytes) {
  return SymmetricKey::Import(SymmetricKey::AES, bytes);
}

// The first two blocks of NIST SP 800-38A, F.2 and F.5. CBC's padding block is
// from the openssl command.
constexpr char kPlaintext[] =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51";
constexpr char kIv[] = "000102030405060708090a0b0c0d0e0f";
constexpr char kCounter[] = "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff";
constexpr struct {
  const char* key;
  const char* cbc;
  const char* ctr;
} kVectors[] = {
    {"2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "55e21d7100b988ffec32feeafaf23538",
     "874d6191b620e3261bef6864990db6ce9806f66b7970fdff8617187bb9fffdff"},
    {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "3a3aa5e0213db1a9901f9036cf5102d2",
     "601ec313775789a5b7a7f504bbf3d228f443e3ca4d62b59aca84e990cacaf5c5"},
};

TEST(Encryptor, CbcMatchesPublishedVectorsAndSurvivesABadInit) {
  for (const auto& vector : kVectors) {
    const auto key = Key(Bytes(vector.key));
    const auto other_key = Key(std::string(16, 'k'));
    Encryptor encryptor;
    ASSERT_TRUE(encryptor.Init(key.get(), Encryptor::CBC, Bytes(kIv)));
    EXPECT_FALSE(encryptor.Init(other_key.get(), Encryptor::CBC, "short"));
    EXPECT_FALSE(encryptor.Init(other_key.get(), Encryptor::CTR, Bytes(kIv)));

    std::string output;
    EXPECT_TRUE(encryptor.CryptString(true, Bytes(kPlaintext), &output));
    EXPECT_EQ(ToHex(output), vector.cbc);
    EXPECT_TRUE(encryptor.Decrypt(Bytes(vector.cbc), &output));
    EXPECT_EQ(ToHex(output), kPlaintext);
  }
}

TEST(Encryptor, CbcRefusesBadLengthsAndPadding) {
  const auto key = Key(Bytes(kVectors[0].key));
  Encryptor encryptor;
  ASSERT_TRUE(encryptor.Init(key.get(), Encryptor::CBC, Bytes(kIv)));
  for (const size_t length : {0, 17, 32, 47}) {
    std::string output = "untouched";
    EXPECT_FALSE(
        encryptor.Decrypt(Bytes(kVectors[0].cbc).substr(0, length), &output));
    EXPECT_EQ(output, "untouched");
    EXPECT_EQ(ERR_peek_error(), 0u);
  }
}

TEST(Encryptor, CtrNeedsACounterAndCarriesItOn) {
  for (const auto& vector : kVectors) {
    const auto key = Key(Bytes(vector.key));
    Encryptor encryptor;
    ASSERT_TRUE(encryptor.Init(key.get(), Encryptor::CTR, ""));
    std::string output;
    EXPECT_EQ(
        qx::test::LogOf([&] { EXPECT_FALSE(encryptor.Decrypt("x", &output)); }),
        "[ERROR:crypto\\encryptor] Counter value not set in CTR mode.\n");

    // A partial block uses up its counter value.
    ASSERT_TRUE(encryptor.SetCounter(Bytes(kCounter)));
    const std::string plaintext = Bytes(kPlaintext);
    const std::string ciphertext = Bytes(vector.ctr);
    EXPECT_TRUE(encryptor.CryptString(true, plaintext.substr(0, 5), &output));
    EXPECT_EQ(output, ciphertext.substr(0, 5));
    EXPECT_TRUE(encryptor.Decrypt(ciphertext.substr(16), &output));
    EXPECT_EQ(output, plaintext.substr(16));
  }
}

TEST(SymmetricKey, HasOneOfTwoSizesAndIsWiped) {
  for (const size_t size : {0, 15, 17, 24}) {
    EXPECT_FALSE(Key(std::string(size, 'k'))) << size;
  }

  auto key = Key(std::string(32, 'k'));
  const std::span<const uint8_t> storage = key->key();
  {
    const qx::test::ScopedImport keep_memory("free", +[](void*) {});
    key.reset();
  }
  EXPECT_EQ(std::string(storage.begin(), storage.end()), std::string(32, '\0'));
}

}  // namespace
}  // namespace crypto
