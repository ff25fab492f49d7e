# libc++ and BoringSSL come from scripts/build-dependencies.sh, zlib from Debian.
set(QX_DEPS "${PROJECT_SOURCE_DIR}/build/deps")
if(NOT EXISTS "${QX_DEPS}/libcxx.done" OR NOT EXISTS "${QX_DEPS}/boringssl.done")
  message(FATAL_ERROR "The dependencies are not built yet: run `make` once.")
endif()

# The C++ runtime is the same for every target, GoogleTest's included.
list(APPEND CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES "${QX_DEPS}/include/c++/v1")
add_compile_options("$<$<COMPILE_LANGUAGE:CXX>:-nostdinc++;-fno-exceptions;-fno-rtti>")
add_link_options("$<$<LINK_LANGUAGE:CXX>:-stdlib=libc++>")
link_directories("${QX_DEPS}/lib")

add_library(boringssl STATIC IMPORTED)
set_target_properties(boringssl PROPERTIES
  IMPORTED_LOCATION "${QX_DEPS}/lib/libcrypto.a"
  INTERFACE_INCLUDE_DIRECTORIES "${QX_DEPS}/include")

add_library(zlib STATIC IMPORTED)
set_target_properties(zlib PROPERTIES
  IMPORTED_LOCATION /usr/x86_64-w64-mingw32/lib/libz.a)
