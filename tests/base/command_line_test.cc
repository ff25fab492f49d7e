#include "base/command_line.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(CommandLine, FindsASwitchValue) {
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"app.exe --type=gpu --id=1A4 file.txt", "1A4"},
      {LR"("C:\My App\app.exe" "--id=a b=c")", "a b=c"},
      {L"app.exe --id=1 --id=2", "2"},
      {L"app.exe --id=1A4\r\n", "1A4"},
      {L"  --id=1", ""},  // That is the program.
      {L"app.exe -- --id=1", ""},
      {LR"(app.exe "text --id=1" --idx=2 --id)", ""},
      {L"app.exe --id=1é", ""},
      {L" \t", ""},
      {nullptr, ""},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(CommandLine::FromString(text).GetSwitchValueASCII("id"), value)
        << text;
  }
}

}  // namespace
}  // namespace base
