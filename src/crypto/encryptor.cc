#include "crypto/encryptor.h"

#include <openssl/aes.h>
#include <openssl/cipher.h>
#include <openssl/err.h>
#include <openssl/mem.h>

#include <climits>
#include <utility>

#include "base/logging.h"

namespace crypto {
namespace {

constexpr size_t kAes128KeySize = 16;
constexpr size_t kAes256KeySize = 32;

// The EVP calls count in int, padding included.
constexpr size_t kMaxInputSize = INT_MAX - AES_BLOCK_SIZE;

// Null for a size that is not a key's.
const EVP_CIPHER* GetCbcCipher(size_t key_size) {
  switch (key_size) {
    case kAes128KeySize:
      return EVP_aes_128_cbc();
    case kAes256KeySize:
      return EVP_aes_256_cbc();
    default:
      return nullptr;
  }
}

}  // namespace

std::unique_ptr<SymmetricKey> SymmetricKey::Import(Algorithm algorithm,
                                                   std::string_view raw_key) {
  if (algorithm != AES || !GetCbcCipher(raw_key.size())) {
    return nullptr;
  }
  return std::unique_ptr<SymmetricKey>(new SymmetricKey(raw_key));
}

SymmetricKey::~SymmetricKey() {
  OPENSSL_cleanse(key_.data(), key_.size());
}

bool Encryptor::Init(const SymmetricKey* key, Mode mode, std::string_view iv) {
  const size_t iv_size = mode == CBC ? AES_BLOCK_SIZE : 0;
  if (iv.size() != iv_size || !key || !GetCbcCipher(key->key().size())) {
    return false;
  }
  key_ = key;
  mode_ = mode;
  iv_.assign(iv.begin(), iv.end());
  return true;
}

bool Encryptor::SetCounter(std::string_view counter) {
  if (mode_ != CTR || counter.size() != AES_BLOCK_SIZE) {
    return false;
  }
  iv_.assign(counter.begin(), counter.end());
  return true;
}

bool Encryptor::CryptString(bool encrypt, std::string_view input,
                            std::string* output) {
  if (!key_ || input.size() > kMaxInputSize) {
    return false;
  }
  const size_t padding = encrypt && mode_ == CBC ? AES_BLOCK_SIZE : 0;
  std::string result(input.size() + padding, '\0');
  const std::span from(reinterpret_cast<const uint8_t*>(input.data()),
                       input.size());
  const std::span to(reinterpret_cast<uint8_t*>(result.data()), result.size());
  const std::optional<size_t> length =
      mode_ == CTR ? CryptCTR(from, to) : Crypt(encrypt, from, to);
  if (!length) {
    return false;
  }
  result.resize(*length);
  *output = std::move(result);
  return true;
}

std::optional<size_t> Encryptor::Crypt(bool encrypt,
                                       std::span<const uint8_t> input,
                                       std::span<uint8_t> output) {
  const EVP_CIPHER* cipher = GetCbcCipher(key_->key().size());
  EVP_CIPHER_CTX context;
  EVP_CIPHER_CTX_init(&context);
  int body = 0;
  int tail = 0;
  const bool done =
      EVP_CipherInit_ex(&context, cipher, nullptr, key_->key().data(),
                        iv_.data(), encrypt) &&
      EVP_CipherUpdate(&context, output.data(), &body, input.data(),
                       static_cast<int>(input.size())) &&
      EVP_CipherFinal_ex(&context, output.data() + body, &tail);
  EVP_CIPHER_CTX_cleanup(&context);
  ERR_clear_error();
  return done ? std::optional<size_t>(body + tail) : std::nullopt;
}

std::optional<size_t> Encryptor::CryptCTR(std::span<const uint8_t> input,
                                          std::span<uint8_t> output) {
  if (iv_.size() != AES_BLOCK_SIZE) {
    LOG(ERROR) << "Counter value not set in CTR mode.";
    return std::nullopt;
  }
  AES_KEY schedule;
  if (AES_set_encrypt_key(key_->key().data(), key_->key().size() * CHAR_BIT,
                          &schedule) != 0) {
    return std::nullopt;
  }
  uint8_t keystream[AES_BLOCK_SIZE] = {};
  unsigned offset = 0;
  AES_ctr128_encrypt(input.data(), output.data(), input.size(), &schedule,
                     iv_.data(), keystream, &offset);
  return input.size();
}

}  // namespace crypto
