#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing.
source "$(dirname "$0")/common.sh"

command -v dpkg-query >/dev/null || die "the build needs Debian 12, with these packages: $*"

missing=()
for package; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
    missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=(env DEBIAN_FRONTEND=noninteractive)
if ((EUID != 0)); then
  command -v sudo >/dev/null || die "there is no sudo; as root, run: apt-get install ${missing[*]}"
  say "Packages are missing, so apt-get will be run through sudo"
  sudo true || die "sudo refused; as root, run: apt-get install ${missing[*]}"
  as_root=(sudo "${as_root[@]}")
fi

install_missing() {
  # Finishes an installation that was interrupted.
  "${as_root[@]}" dpkg --configure --pending || true
  # An unrelated repository may be out of reach; the installation shows whether it matters.
  "${as_root[@]}" apt-get update || true
  "${as_root[@]}" apt-get install --yes --no-install-recommends "${missing[@]}"
}
step "Installing ${missing[*]}" install_missing
