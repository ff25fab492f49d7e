# 64-bit Windows on the Universal CRT, with clang, lld and the MinGW-w64 headers.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)

set(CMAKE_C_COMPILER clang-19)
set(CMAKE_CXX_COMPILER clang++-19)
set(CMAKE_RC_COMPILER llvm-windres-19)

foreach(language C CXX)
  set(CMAKE_${language}_COMPILER_TARGET x86_64-w64-mingw32)
  set(CMAKE_${language}_FLAGS_INIT
      "-D_UCRT -D__MSVCRT_VERSION__=0xE00 -D_WIN32_WINNT=0x0A00 -ffunction-sections -fdata-sections")
endforeach()

# libgcc.a supplies the compiler's helper routines.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT
      "-fuse-ld=lld -L/usr/lib/gcc/x86_64-w64-mingw32/12-win32 -static -lucrt")
endforeach()
