#!/usr/bin/env bash
# Cross-builds libc++ and BoringSSL into build/deps. Their archives are Debian
# source packages: taken from the folder $QX_SOURCES if that is set, else downloaded.
source "$(dirname "$0")/common.sh"

deps=$build/deps
archives=${QX_SOURCES:-$build/downloads}
toolchain=$root/cmake/windows-x64.cmake

# Asks the machine's own mirrors, through a private copy of its source lists.
download() {
  local package=$1 archive=$2 apt=$build/apt list
  rm -rf "$apt"
  mkdir -p "$apt"/{sources,lists/partial,cache} "$archives"
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.{list,sources}; do
    [[ -r $list ]] || continue
    sed -E '/^deb-src\s/d; s/^deb\s/deb-src /; s/^Types:.*/Types: deb-src/' "$list" \
      >"$apt/sources/$(basename "$list")"
  done
  local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
    -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache")
  apt-get "${options[@]}" update || true
  (cd "$apt" && apt-get "${options[@]}" source --download-only --tar-only "$package")
  mv "$apt/$archive" "$archives/"
  rm -rf "$apt"
}

# cross_build CMAKE_ARGUMENT...
cross_build() {
  cmake -G Ninja -B objects --toolchain "$toolchain" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_INSTALL_PREFIX="$deps" "$@"
  cmake --build objects --target install
}

# Debian's C++ library for MinGW is tied to msvcrt, and we need the Universal CRT.
# Exceptions are off here as well, so that none can leave the DLL.
build_libcxx() {
  tar -xf "$1" --strip-components=1 --wildcards --no-wildcards-match-slash \
    '*/cmake' '*/runtimes' '*/libcxx' '*/libcxxabi' '*/llvm/cmake'
  cross_build -S runtimes -DLLVM_ENABLE_RUNTIMES='libcxxabi;libcxx' -DLLVM_INCLUDE_TESTS=OFF \
    -DCMAKE_{C,CXX}_COMPILER_WORKS=ON \
    -D{LIBCXX,LIBCXXABI}_{ENABLE_SHARED,ENABLE_EXCEPTIONS,INCLUDE_TESTS}=OFF \
    -D{LIBCXX,LIBCXXABI}_HAS_WIN32_THREAD_API=ON \
    -DLIBCXX_ENABLE_STATIC_ABI_LIBRARY=ON -DLIBCXX_INCLUDE_BENCHMARKS=OFF \
    -DLIBCXXABI_USE_LLVM_UNWINDER=OFF -DLIBCXXABI_SILENT_TERMINATE=ON
}

build_boringssl() {
  tar -xf "$1" --strip-components=1
  # Windows threads, where MinGW would otherwise be given pthreads.
  sed -i 's/ || defined(__MINGW32__)//' src/crypto/internal.h
  cross_build -S "$root/cmake/boringssl" -DBORINGSSL_ROOT="$PWD/"
}

# dependency NAME PACKAGE VERSION SHA256: runs build_NAME in an empty folder, unless
# the same recipe has already run to its end.
dependency() {
  local name=$1 package=$2 archive=$2_$3.orig.tar.xz sha256=$4
  local stamp=$deps/$name.done scratch=$deps/$name-scratch recipe
  recipe=$(cat "$0" "$toolchain" "$root/cmake/boringssl/CMakeLists.txt" | sha256sum)
  [[ ! -f $stamp || $(<"$stamp") != "$recipe" ]] || return 0

  if [[ ! -f $archives/$archive ]]; then
    [[ -z ${QX_SOURCES:-} ]] || die "QX_SOURCES names a folder without $archive"
    step "Downloading $archive" download "$package" "$archive"
  fi
  archive=$(realpath "$archives/$archive")
  [[ $(sha256sum <"$archive") == "$sha256  -" ]] ||
    die "$archive does not have the SHA-256 $sha256; remove or replace it"

  rm -rf "$stamp" "$scratch"
  mkdir -p "$scratch"
  (cd "$scratch" && step "Building $name for Windows" "build_$name" "$archive")
  rm -rf "$scratch"
  echo "$recipe" >"$stamp"
}

dependency libcxx llvm-toolchain-19 19.1.7 \
  ae498f3bc58ae2d9f64ef5f0c035c4240152bf015a5b7738b15c22e93bdc97ce
dependency boringssl android-platform-external-boringssl 13.0.0+r24 \
  583b7aeee1fca68b8244d086cea6fca23bd19d517bd63f0b9de714e048f92a7d
