#!/usr/bin/env bash
# Turns JSON on standard input into a configuration file on standard output, under
# $QX_CONFIG_KEY and $QX_CONFIG_IV.
source "$(dirname "$0")/common.sh"

hex() { od -An -v -tx1 | tr -d ' \n'; }

key=$(printf %s "${QX_CONFIG_KEY:-}" | hex)
iv=$(printf %s "${QX_CONFIG_IV:-}" | hex)
((${#key} == 32 && ${#iv} == 32)) ||
  die "set QX_CONFIG_KEY and QX_CONFIG_IV, 16 characters each, as for the build"

openssl enc -aes-128-cbc -K "$key" -iv "$iv" | hex
