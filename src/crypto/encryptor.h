#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace crypto {

// Raw key bytes, which are overwritten with zeros on destruction.
class SymmetricKey {
 public:
  enum Algorithm { AES };

  // Copies the key. Null unless it has 16 or 32 bytes.
  static std::unique_ptr<SymmetricKey> Import(Algorithm algorithm,
                                              std::string_view raw_key);

  SymmetricKey(const SymmetricKey&) = delete;
  SymmetricKey& operator=(const SymmetricKey&) = delete;
  virtual ~SymmetricKey();

  std::span<const uint8_t> key() const { return key_; }

 private:
  explicit SymmetricKey(std::string_view raw_key)
      : key_(raw_key.begin(), raw_key.end()) {}

  std::vector<uint8_t> key_;
};

// AES-128 or AES-256, by the length of the key. A call that fails changes
// neither the object nor its output. For one thread at a time.
class Encryptor {
 public:
  enum Mode : int32_t { CBC, CTR };

  // `key` must outlive its use. `iv` has 16 bytes for CBC and none for CTR.
  bool Init(const SymmetricKey* key, Mode mode, std::string_view iv);

  // Sets the 16-byte big-endian counter that CTR needs after Init.
  bool SetCounter(std::string_view counter);

  // CBC pads by PKCS#7 and starts from the IV in every call. CTR goes on with
  // the next whole block of the counter. Inputs of about 2 GiB are refused.
  bool CryptString(bool encrypt, std::string_view input, std::string* output);
  bool Decrypt(std::string_view input, std::string* output) {
    return CryptString(/*encrypt=*/false, input, output);
  }

 private:
  // Each returns how much of `output` it has written.
  std::optional<size_t> Crypt(bool encrypt, std::span<const uint8_t> input,
                              std::span<uint8_t> output);
  std::optional<size_t> CryptCTR(std::span<const uint8_t> input,
                                 std::span<uint8_t> output);

  const SymmetricKey* key_ = nullptr;
  Mode mode_ = CBC;
  std::vector<uint8_t> iv_;  // The counter, in CTR mode.
};

}  // namespace crypto
