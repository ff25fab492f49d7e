# The front door. Each target installs and builds whatever it needs.
#
#   make         the library: build/release/bin/qx_crash_reporter_dylib.dll
#   make demo    a sample host crashes, and a sample reporter reports it
#   make test    every test, under Wine
#   make bench   speed and size
#   make fuzz    the JSON reader and the hexadecimal decoder, for FUZZ_RUNS runs
#   make lint    clang-format and clang-tidy; `make format` applies the former
#   make clean   removes what was built, but for the dependencies and Wine
#
# Settings, best given in the environment:
#   QX_CONFIG_KEY, QX_CONFIG_IV   the pair that configuration files are enciphered with
#   QX_SOURCES                    a folder that already holds the third-party archives

PACKAGES := cmake ninja-build python3 xz-utils openssl clang-19 lld-19 llvm-19 \
  mingw-w64-x86-64-dev gcc-mingw-w64-x86-64-win32 libz-mingw-w64-dev googletest wine wine64
FUZZ_RUNS ?= 200000

ifeq ($(origin QX_CONFIG_KEY) $(origin QX_CONFIG_IV),undefined undefined)
  QX_CONFIG_KEY := qx-dev-only-key!
  QX_CONFIG_IV := 0123456789abcdef
  KEY_NOTICE := @echo "==> Using the development key and IV: this build is not for shipping"
endif
# Recipes take the pair, unexpanded, from the environment, so any character is safe.
override QX_CONFIG_KEY := $(value QX_CONFIG_KEY)
override QX_CONFIG_IV := $(value QX_CONFIG_IV)
export QX_CONFIG_KEY QX_CONFIG_IV QX_SOURCES
MAKEOVERRIDES :=

BUILD := cmake --build --preset release --target

.NOTPARALLEL:
.PHONY: all demo test bench fuzz lint format clean configure

all: configure
	@$(BUILD) qx_crash_reporter_dylib

demo: configure
	@$(BUILD) examples/all
	@scripts/with-wine.sh scripts/demo.sh

test: configure
	@$(BUILD) all
	@scripts/with-wine.sh ctest --preset release --parallel "$$(nproc)"

bench: configure
	@$(BUILD) benchmarks/all
	@scripts/with-wine.sh timeout 600 wine build/release/benchmarks/benchmark.exe

fuzz:
	@scripts/install-packages.sh cmake ninja-build clang-19 libclang-rt-19-dev llvm-19
	@cmake -S tests/fuzz -B build/fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++-19 >/dev/null
	@cmake --build build/fuzz
	@mkdir -p build/fuzz/corpus
	@build/fuzz/config_text_fuzzer -runs=$(FUZZ_RUNS) -seed=1 -timeout=10 -artifact_prefix=build/fuzz/ \
	  build/fuzz/corpus tests/fuzz/seeds >build/fuzz/log 2>&1 || { tail -n 60 build/fuzz/log; false; }
	@tail -n 1 build/fuzz/log

lint: configure
	@scripts/lint.sh

format:
	@scripts/lint.sh --format

clean:
	rm -rf build/release build/fuzz build/demo

# CMake takes off the single quotes, which keep it from trimming the value.
configure:
	@scripts/install-packages.sh $(PACKAGES)
	@scripts/build-dependencies.sh
	@scripts/with-wine.sh
	$(KEY_NOTICE)
	@cmake --preset release >/dev/null \
	  -DQX_CONFIG_KEY:STRING="'$$QX_CONFIG_KEY'" -DQX_CONFIG_IV:STRING="'$$QX_CONFIG_IV'"
