#!/bin/sh
# Installs the Debian packages that building, running and testing need.
# Checks first and installs only what is missing; uses sudo when not root.
set -e
PKGS="build-essential cmake qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-l10n-tools libgl-dev libsqlite3-dev libicu-dev sqlite3 xvfb xauth"
# The fuzz build: clang with libFuzzer and the sanitizer runtimes, llvm-symbolizer for stacks.
PKGS="$PKGS clang libclang-rt-14-dev llvm"
# The formatting check (make format-check).
PKGS="$PKGS clang-format"
missing=""
for p in $PKGS; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
