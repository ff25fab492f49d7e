#pragma once

#include <string>
#include <string_view>

namespace qx {

// Deciphers AES-128-CBC under the key and IV of this build. A failure is logged
// and leaves `plaintext` untouched.
bool DecryptConfig(std::string_view ciphertext, std::string* plaintext);

}  // namespace qx
