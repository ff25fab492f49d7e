// The built DLL as a file, and the exports that install no hooks.

#include <gmock/gmock.h>

#include <bit>
#include <regex>

#include "qx_crash_reporter.h"
#include "support/application.h"
#include "support/imports.h"

namespace qx::test {
namespace {

class Library : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(module_) << GetLastError(); }

  ~Library() override {
    FreeLibrary(module_);
    FreeLibrary(lumora_);
  }

  template <typename Function>
  Function* Export(const char* name) const {
    return std::bit_cast<Function*>(GetProcAddress(module_, name));
  }

  const HMODULE lumora_ = LoadLibraryW(Built("examples/lumora.dll").c_str());
  const HMODULE module_ =
      LoadLibraryW(Built("bin/qx_crash_reporter_dylib.dll").c_str());
};

TEST_F(Library, ExportsExactlyItsInterface) {
  EXPECT_THAT(GetExports(module_), testing::UnorderedElementsAreArray(
                                       {"QxCrashReporterInit",
                                        "QxCrashReporterIsInitialized",
                                        "QxCrashReporterCaptureException",
                                        "QxCrashReporterSetGetCrashInfoFunc",
                                        "QxCrashReporterSetExeFolder",
                                        "QxCrashReporterGetExePath",
                                        "QxCrashReporterTestStub",
                                        "QxCrashReporterInitLumora",
                                        "InitCrashReporter",
                                        "GetHandleVerifier",
                                        "Cr_z_adler32",
                                        "Cr_z_adler32_z",
                                        "Cr_z_adler32_combine",
                                        "Cr_z_crc32",
                                        "Cr_z_crc32_z",
                                        "Cr_z_crc32_combine",
                                        "Cr_z_crc32_combine_gen",
                                        "Cr_z_crc32_combine_op",
                                        "Cr_z_get_crc_table",
                                        "Cr_z_zError",
                                        "Cr_z_zlibCompileFlags",
                                        "Cr_z_zlibVersion"}));
}

TEST_F(Library, ImportsOnlyWindowsAndAllOfLumora) {
  const std::regex windows(
      "(api-ms-win-crt-.*|advapi32|iphlpapi|kernel32|netapi32|ole32|oleaut32|"
      "shell32|shlwapi|version)\\.dll",
      std::regex::icase);
  std::vector<std::string> from_lumora;
  for (const Import& entry : GetImports(module_)) {
    if (entry.library == "lumora.dll") {
      from_lumora.push_back(entry.name);
    } else {
      EXPECT_TRUE(std::regex_match(entry.library, windows)) << entry.library;
    }
  }
  EXPECT_EQ(from_lumora.size(), 19u);
  // The compiler decorated the stand-in's names; ours are written by hand.
  EXPECT_THAT(from_lumora,
              testing::UnorderedElementsAreArray(GetExports(lumora_)));
  EXPECT_THAT(
      from_lumora,
      testing::Contains(
          "?SetHost@LumoraGlobalEnvBuilderBase@lumora@@QEAAAEAV12@PEBD@Z"));
}

TEST_F(Library, IsHardenedSmallAndWithoutSymbols) {
  constexpr int kHardening = IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE |
                             IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA |
                             IMAGE_DLLCHARACTERISTICS_NX_COMPAT;
  const IMAGE_NT_HEADERS& headers = GetHeaders(module_);
  EXPECT_EQ(headers.OptionalHeader.DllCharacteristics & kHardening, kHardening);
  EXPECT_EQ(headers.FileHeader.NumberOfSymbols, 0u);
  EXPECT_LE(file_size(Built("bin/qx_crash_reporter_dylib.dll")), 200u * 1024);
  EXPECT_TRUE(exists(Built("bin/qx_crash_reporter_dylib.pdb")));
}

TEST_F(Library, CopiesTheReporterPathWithoutANulIfItFits) {
  Export<decltype(QxCrashReporterSetExeFolder)>("QxCrashReporterSetExeFolder")(
      "D:");
  const auto get_path =
      Export<decltype(QxCrashReporterGetExePath)>("QxCrashReporterGetExePath");
  std::wstring buffer(24, L'#');
  EXPECT_EQ(get_path(nullptr, 100), 0u);
  EXPECT_EQ(get_path(buffer.data(), 22), 0u);
  EXPECT_EQ(buffer, std::wstring(24, L'#'));
  EXPECT_EQ(get_path(buffer.data(), 23), 23u);
  EXPECT_EQ(buffer, L"D:qx_crash_reporter.exe#");
}

TEST_F(Library, IsIdleUntilStarted) {
  Export<decltype(QxCrashReporterTestStub)>("QxCrashReporterTestStub")(nullptr);
  EXPECT_FALSE(Export<bool()>("QxCrashReporterIsInitialized")());
}

TEST_F(Library, HasZlibsChecksums) {
  const auto crc32 = Export<ULONG(ULONG, const char*, UINT)>("Cr_z_crc32");
  const auto adler32 =
      Export<ULONG(ULONG, const char*, size_t)>("Cr_z_adler32_z");
  const auto combine = Export<ULONG(ULONG, ULONG, LONG)>("Cr_z_crc32_combine");
  // The check values that these checksums are published with.
  EXPECT_EQ(combine(crc32(0, "1234", 4), crc32(0, "56789", 5), 5), 0xCBF43926);
  EXPECT_EQ(adler32(1, "123456789", 9), 0x091E01DEu);
  EXPECT_STREQ(Export<const char*(int)>("Cr_z_zError")(-3), "data error");
}

TEST_F(Library, HasOneHandleVerifierUnlessTheHostHasItsOwn) {
  const auto get_verifier = Export<void*()>("GetHandleVerifier");
  EXPECT_NE(get_verifier(), nullptr);
  EXPECT_EQ(get_verifier(), get_verifier());
  EXPECT_EQ(Application("bare_host.exe").Run(L"verifier").output,
            "the host's own\n");
}

}  // namespace
}  // namespace qx::test
