#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qx::test {

using Path = std::filesystem::path;

inline constexpr char kConfigName[] = "qx_crash_reporter_config.dat";

// A new folder whose name is not ASCII, removed with all that is in it.
class TempDir {
 public:
  explicit TempDir(const Path& parent = std::filesystem::temp_directory_path());
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

// Where the build put a file, given relative to build/release.
Path Built(const Path& relative);

// Copies the built DLL and the stand-in for Lumora into `folder`, with two
// built programs as "host.exe" and the reporter.
void InstallApplication(const Path& folder, const Path& host,
                        const Path& reporter);

Path RoamingFolder();

std::string ToUTF8(const Path& path);

// Makes the folders on the way.
void Write(const Path& file, std::string_view bytes);

// Empty if there is no such file.
std::string Read(const Path& file);

std::string ToHex(std::string_view bytes);

// A configuration file that holds `plaintext`.
std::string Encipher(std::string_view plaintext);

// A configuration file whose "qx_crash_reporter" object has these members.
std::string ConfigWith(std::string_view members);

}  // namespace qx::test
