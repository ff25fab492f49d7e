#include "base/logging.h"

#include <windows.h>

#include <algorithm>

#include "base/string_number_conversions.h"

namespace logging {

LogMessage::LogMessage(std::string_view severity, std::string_view file,
                       int line) {
  // The build makes __FILE__ relative to src/.
  std::string unit(file.substr(0, file.rfind('.')));
  std::ranges::replace(unit, '/', '\\');
  *this << "[" << severity << ":" << unit << ":" << base::NumberToString(line)
        << "] ";
}

LogMessage::~LogMessage() {
  text_ += '\n';
  // Not through stderr: the host owns that stream, and may have put it in a
  // wide mode where narrow text is an invalid parameter.
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), text_.data(),
            static_cast<DWORD>(text_.size()), &written, nullptr);
}

LogMessage& LogMessage::operator<<(std::string_view text) {
  text_ += text;
  return *this;
}

}  // namespace logging
