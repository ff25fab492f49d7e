#!/usr/bin/env bash
# What the configure step makes of QX_CONFIG_KEY and QX_CONFIG_IV.
source "$(dirname "$0")/../../scripts/common.sh"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
iv=00112233aabbeeff

configure() {
  cmake -S "$root" --preset release -B "$folder" \
    -DQX_CONFIG_KEY:STRING="'$1'" -DQX_CONFIG_IV:STRING="'$2'" >"$folder/log" 2>&1
}

accepts() {
  configure "$1" $iv || die "refused the key $1"
  ! grep -qF -e "$1" -e $iv "$folder/log" || die "showed the key $1 or its IV"
  local escaped
  escaped=$(sed -n 's/.*kConfigKey = "\(.*\)";/\1/p' "$folder/src/config/config_key.h")
  [[ $(printf %b "$escaped") == "$1" ]] || die "changed the key $1 to $escaped"
}

# refuses SETTING KEY IV
refuses() {
  ! configure "$2" "$3" || die "accepted $2 and $3"
  grep -q "$1 is missing or malformed" "$folder/log" || die "did not blame $1 for $2 and $3"
}

accepts 'a"b\c;d${e}@f@[\'
accepts "' quoted  blank'"
accepts ' abcde-NOTFOUND '
refuses QX_CONFIG_KEY '' $iv
refuses QX_CONFIG_KEY seventeen-letters $iv
refuses QX_CONFIG_KEY sixteen-bytes-é $iv
refuses QX_CONFIG_IV sixteen-letters. ''
refuses QX_CONFIG_IV sixteen-letters. 00112233AABBEEFF
