#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the benchmarks and the packaging need.
# Only what is missing is installed; the package lists are refreshed once, and only when needed.
set -euo pipefail

# The window's tests run it under Xvfb (xprop and xdotool find it) and on weston's headless
# Wayland back end; the package test runs lintian; format-check.sh runs clang-format;
# screenshot.sh takes the picture under openbox with ImageMagick; the start-up timing watches
# X through xcb.
packages=(cmake ninja-build g++ clang libclang-rt-14-dev libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-svg-dev qt6-wayland libmpfr-dev
          desktop-file-utils appstream dpkg-dev bash-completion pkg-config libxml2-utils groff-base
          xvfb x11-utils xdotool openbox weston lintian clang-format imagemagick git
          xauth dbus-daemon at-spi2-core libxcb1-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
