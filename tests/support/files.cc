#include "support/files.h"

#include <windows.h>

#include <shlobj.h>

#include <format>
#include <fstream>
#include <iterator>

#include "config/config_key.h"
#include "crypto/encryptor.h"

namespace qx::test {

TempDir::TempDir(const Path& parent) {
  static int count = 0;
  path_ = parent / std::format(L"qx tést 测试 {}-{}-{}", GetCurrentProcessId(),
                               GetTickCount(), count++);
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // A reporter that is just exiting still holds its executable.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
    if (!error) {
      return;
    }
    Sleep(20);
  }
}

Path Built(const Path& relative) {
  // Not from GetModuleFileNameW, which tests replace.
  wchar_t program[4096] = {};
  DWORD size = std::size(program);
  QueryFullProcessImageNameW(GetCurrentProcess(), 0, program, &size);
  return Path(program).parent_path().parent_path() / relative;
}

void InstallApplication(const Path& folder, const Path& host,
                        const Path& reporter) {
  const std::pair<Path, Path> files[] = {
      {host, "host.exe"},
      {reporter, "qx_crash_reporter.exe"},
      {"bin/qx_crash_reporter_dylib.dll", "qx_crash_reporter_dylib.dll"},
      {"examples/lumora.dll", "lumora.dll"},
  };
  for (const auto& [from, to] : files) {
    std::filesystem::copy_file(Built(from), folder / to);
  }
}

Path RoamingFolder() {
  wchar_t folder[MAX_PATH] = {};
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder);
  return folder;
}

std::string ToUTF8(const Path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}

void Write(const Path& file, std::string_view bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string Read(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator(stream), {}};
}

std::string ToHex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) {
    std::format_to(std::back_inserter(hex), "{:02x}", byte);
  }
  return hex;
}

std::string Encipher(std::string_view plaintext) {
  const auto key =
      crypto::SymmetricKey::Import(crypto::SymmetricKey::AES, kConfigKey);
  crypto::Encryptor encryptor;
  encryptor.Init(key.get(), crypto::Encryptor::CBC, kConfigIv);
  std::string ciphertext;
  encryptor.CryptString(/*encrypt=*/true, plaintext, &ciphertext);
  return ToHex(ciphertext);
}

std::string ConfigWith(std::string_view members) {
  return Encipher(std::format(R"({{"qx_crash_reporter": {{{}}}}})", members));
}

}  // namespace qx::test
