# Sourced by the other scripts.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build

say() { printf '==> %s\n' "$*"; }

die() {
  printf 'error: %s\n' "$*" >&2
  exit 1
}

# step TITLE COMMAND...: announces a long step and shows its output only if it fails.
step() {
  local title=$1 log=$build/last-step.log status
  shift
  say "$title"
  mkdir -p "$build"
  # Not `|| die`: that would switch errexit off inside a function given as the command.
  set +e
  (
    set -e
    "$@"
  ) </dev/null >"$log" 2>&1
  status=$?
  set -e
  if ((status != 0)); then
    tail -n 30 "$log" >&2
    die "this step failed: $title (its whole output is in $log)"
  fi
}
