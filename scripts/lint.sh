#!/usr/bin/env bash
# Checks the layout and runs clang-tidy; with --format, only mends the layout.
source "$(dirname "$0")/common.sh"

"$root/scripts/install-packages.sh" clang-format-19 clang-tidy-19
cd "$root"
mapfile -t sources < <(find include src examples tests benchmarks -name '*.[ch]' -o -name '*.cc')

if [[ ${1:-} == --format ]]; then
  exec clang-format-19 -i "${sources[@]}"
fi

say "Running clang-format"
clang-format-19 --dry-run --Werror "${sources[@]}"
# The fuzzer is built for Linux, so it is not in the Windows build's database.
say "Running clang-tidy"
printf '%s\n' "${sources[@]}" | grep -v -e '\.h$' -e '^tests/fuzz/' |
  xargs -P "$(nproc)" -n 1 clang-tidy-19 --quiet -p build/release 2>&1 |
  sed '/ warnings\? generated\.$/d'
