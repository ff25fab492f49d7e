#include "base/file_path.h"

#include <algorithm>

#include "base/utf_string_conversions.h"

namespace base {
namespace {

constexpr std::wstring_view kSeparators = L"\\/";
constexpr size_t kNotFound = std::wstring_view::npos;

// The length of a leading "C:", or 0.
size_t DriveLength(std::wstring_view path) {
  if (path.size() < 2 || path[1] != L':') {
    return 0;
  }
  const wchar_t letter = path[0];
  const bool is_letter =
      (letter >= L'A' && letter <= L'Z') || (letter >= L'a' && letter <= L'z');
  return is_letter ? 2 : 0;
}

// The length of a leading "C:\", "C:" or "\", or 0.
size_t RootLength(std::wstring_view path) {
  const size_t drive = DriveLength(path);
  return path.find_first_of(kSeparators, drive) == drive ? drive + 1 : drive;
}

std::wstring_view TrimSeparators(std::wstring_view path) {
  return path.substr(0, path.find_last_not_of(kSeparators) + 1);
}

}  // namespace

FilePath::FilePath(std::wstring_view path)
    : path_(path.substr(0, path.find(L'\0'))) {}

FilePath FilePath::FromUTF8Unsafe(std::string_view utf8) {
  return FilePath(UTF8ToWide(utf8));
}

std::string FilePath::AsUTF8Unsafe() const {
  return WideToUTF8(path_);
}

FilePath FilePath::DirName() const {
  std::wstring_view parent = TrimSeparators(path_);
  parent =
      TrimSeparators(parent.substr(0, parent.find_last_of(kSeparators) + 1));
  return FilePath({path_.data(), std::max(parent.size(), RootLength(path_))});
}

FilePath FilePath::Append(const FilePath& component) const {
  FilePath joined = *this;
  const bool is_empty_or_drive = path_.size() == DriveLength(path_);
  if (!is_empty_or_drive && !component.empty()) {
    joined.path_.resize(TrimSeparators(path_).size());
    joined.path_ += L'\\';
  }
  joined.path_ += component.path_;
  return joined;
}

FilePath FilePath::AppendASCII(std::string_view component) const {
  return Append(FromUTF8Unsafe(component));
}

bool FilePath::ReferencesParent() const {
  const std::wstring_view path = path_;
  for (size_t begin = 0; begin < path.size();) {
    const size_t end = path.find_first_of(kSeparators, begin);
    const std::wstring_view component = path.substr(begin, end - begin);
    if (component.find_first_not_of(L". \t\r\n") == kNotFound &&
        component.find(L"..") != kNotFound) {
      return true;
    }
    begin += component.size() + 1;
  }
  return false;
}

}  // namespace base
