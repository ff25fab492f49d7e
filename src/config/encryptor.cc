#include "config/encryptor.h"

#include "base/logging.h"
#include "config/config_key.h"
#include "crypto/encryptor.h"

namespace qx {

bool DecryptConfig(std::string_view ciphertext, std::string* plaintext) {
  crypto::Encryptor encryptor;
  const auto key =
      crypto::SymmetricKey::Import(crypto::SymmetricKey::AES, kConfigKey);
  if (!key) {
    LOG(ERROR) << "fail to import symmetric key";
    return false;
  }
  if (!encryptor.Init(key.get(), crypto::Encryptor::CBC, kConfigIv)) {
    LOG(ERROR) << "Encryptor could not be initialized.";
    return false;
  }
  if (!encryptor.Decrypt(ciphertext, plaintext)) {
    LOG(ERROR) << "Encryption failed: Could not decrypt.";
    return false;
  }
  return true;
}

}  // namespace qx
