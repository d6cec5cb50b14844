#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# Builds the Debian package into a temporary folder and checks it from outside: its name and
# version, dependencies taken from the linked libraries (each package named once), the same
# files the installation writes, and the converter working from the unpacked tree.
# Usage: deb_package_test.sh BUILD_DIR VERSION WINDOW(ON|OFF)
set -euo pipefail

build=$1 version=$2 window=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >/dev/null
debs=("$out"/pelbrook_"$version"_*.deb)
[[ -f ${debs[0]} ]] || { echo "FAIL: no pelbrook_${version}_*.deb in $out" >&2; exit 1; }
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == pelbrook ]] || fail "the package is not named pelbrook"
depends=$(dpkg-deb -f "$deb" Depends)
needed=(libc6 libstdc++6)
[[ $window == ON ]] && needed+=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6)
for package in "${needed[@]}"; do
  [[ ", $depends" == *", $package "* ]] || fail "Depends lacks $package: $depends"
done
repeated=$(tr ',' '\n' <<<"$depends" | awk '{print $1}' | sort | uniq -d)
[[ -z $repeated ]] || fail "Depends names $repeated more than once"

# The package holds what the installation writes, under /usr.
tree=$out/tree
DESTDIR=$tree cmake --install "$build" --prefix /usr >/dev/null
diff <(cd "$tree" && find . -type f | sort) <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) \
  || fail "the package's files differ from the installed tree (< installed, > packaged)"

unpacked=$out/unpacked
dpkg-deb -x "$deb" "$unpacked"
result=$("$unpacked/usr/bin/pelbrook-convert" 3 ft m) || fail "the packaged pelbrook-convert failed"
[[ $result == 0.9144 ]] || fail "packaged pelbrook-convert 3 ft m gave '$result'"

((failures == 0)) && echo "package $(basename "$deb") checked"
exit $((failures > 0))
