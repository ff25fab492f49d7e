#pragma once

#include <string>
#include <string_view>

namespace base {

// A Windows path, as text: nothing here touches the disk. Both slashes count as
// separators, and a NUL ends any text that is passed in.
class FilePath {
 public:
  FilePath() = default;
  explicit FilePath(std::wstring_view path);

  static FilePath FromUTF8Unsafe(std::string_view utf8);
  std::string AsUTF8Unsafe() const;

  const std::wstring& value() const { return path_; }
  bool empty() const { return path_.empty(); }

  // The path without its last component. A root is its own parent.
  FilePath DirName() const;

  // Joins with exactly one backslash, or none after an empty path or a bare
  // drive such as "C:". An empty component changes nothing.
  FilePath Append(const FilePath& component) const;
  FilePath AppendASCII(std::string_view component) const;

  // True if a component could mean the parent folder. Windows drops trailing
  // dots and blanks, so that is any run of dots and white space holding "..".
  bool ReferencesParent() const;

 private:
  std::wstring path_;
};

}  // namespace base
