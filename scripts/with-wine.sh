#!/usr/bin/env bash
# Runs a command with the project's own Wine prefix up, and then ends every Wine
# process in it. Without a command it only makes sure that the prefix exists.
source "$(dirname "$0")/common.sh"

export WINEPREFIX=$build/wine WINEARCH=win64 WINEDEBUG=-all LC_ALL=C.UTF-8
# No debugger for a crash to wait for, no installer prompts, no desktop menu entries.
export WINEDLLOVERRIDES='winedbg.exe=d;mscoree=d;mshtml=d;winemenubuilder.exe=d'
unset DISPLAY WAYLAND_DISPLAY

stop_wine() {
  wineserver --kill || true
  wineserver --wait
}

create_prefix() {
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  timeout 600 wineboot --init
  stop_wine
  touch "$WINEPREFIX/ready"
}

trap 'stop_wine &>/dev/null' EXIT
[[ -f $WINEPREFIX/ready ]] || step "Preparing Wine" create_prefix
(($# > 0)) || exit 0

# Started apart, or Wine's services would inherit the command's output and hold it open.
{
  stop_wine
  wineserver --persistent=60 && timeout 120 wineboot
} </dev/null &>/dev/null || die "Wine did not start; remove $WINEPREFIX and try again"
# So would the desktop process, which Wine starts on demand and which nothing here needs.
WINEDLLOVERRIDES+=';explorer.exe=d' "$@"
