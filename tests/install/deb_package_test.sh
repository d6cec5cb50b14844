#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# Builds the Debian packages into a scratch folder and checks each from outside: its name and
# version, its dependencies (taken from the linked libraries, with MPFR, which the programs open
# at run time; each package named once; the converter's name no Qt library, the window's name
# the converter of the same version), the files of its part of the installation and no others,
# its copyright and changelog, the hardening of its program and no compiler identification in
# it, lintian --pedantic without an error or a warning, and the converter working from the
# unpacked package.
# Usage: deb_package_test.sh BUILD_DIR PACKAGE_VERSION WINDOW(ON|OFF)
set -uo pipefail

build=$1 version=$2 window=$3
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log" >&2; echo "FAIL: cpack failed" >&2; exit 1; }
arch=$(dpkg --print-architecture)
declare -A components=([pelbrook-convert]=converter)
[[ $window == ON ]] && components[pelbrook]=window
built=$(cd "$out" && ls ./*.deb | sed 's|^\./||' | sort | tr '\n' ' ')
wanted=$(for package in "${!components[@]}"; do echo "${package}_${version}_$arch.deb"; done | sort | tr '\n' ' ')
[[ $built == "$wanted" ]] || fail "cpack wrote $built, expected $wanted"

# depends_on DEPENDS PACKAGE...: each package is named in the Depends field
depends_on() {
  local depends=$1 package
  shift
  for package in "$@"; do
    [[ ", $depends" == *", $package "* || ", $depends," == *", $package,"* ]] || fail "Depends lacks $package: $depends"
  done
}

for package in "${!components[@]}"; do
  deb=$out/${package}_${version}_$arch.deb
  [[ -f $deb ]] || continue
  field() { dpkg-deb -f "$deb" "$1"; }
  [[ $(field Package) == "$package" && $(field Version) == "$version" ]] \
    || fail "$deb says it is $(field Package) $(field Version)"
  [[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^@\>]+\>$ ]] || fail "$package's Maintainer has no address: $(field Maintainer)"
  depends=$(field Depends)
  repeated=$(tr ',' '\n' <<<"$depends" | awk '{print $1}' | sort | uniq -d)
  [[ -z $repeated ]] || fail "$package's Depends names $repeated more than once"

  unpacked=$out/$package
  dpkg-deb -x "$deb" "$unpacked"
  program=$unpacked/usr/bin/$package
  needed=$(objdump -p "$program" | awk '$1 == "NEEDED" {print $2}')
  case $package in
    pelbrook-convert)
      depends_on "$depends" libc6 libstdc++6 libmpfr6
      [[ $depends != *qt* && $needed != *Qt* ]] || fail "the converter needs Qt: $depends; $needed"
      result=$("$program" 3 ft m) || fail "the packaged pelbrook-convert failed"
      [[ $result == 0.9144 ]] || fail "packaged pelbrook-convert 3 ft m gave '$result'"
      # MPFR is opened at run time, not linked: a correctly rounded function finds it.
      result=$("$program" --eval 'sin(0.5)') || fail "the packaged pelbrook-convert could not evaluate sin"
      [[ $result == 0.479425538604203 ]] || fail "packaged pelbrook-convert --eval 'sin(0.5)' gave '$result'"
      ;;
    pelbrook)
      depends_on "$depends" "pelbrook-convert (= $version)" libc6 libstdc++6 libmpfr6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6
      [[ $(field Recommends) == "xdg-utils, qt6-wayland" ]] || fail "pelbrook recommends '$(field Recommends)'"
      ;;
  esac

  # Its files: those its part of the installation writes, with Debian's documentation.
  tree=$out/tree-$package
  DESTDIR=$tree cmake --install "$build" --prefix /usr --component "${components[$package]}" >/dev/null
  diff <(cd "$tree" && find . -type f | sort) <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort) \
    || fail "$package's files differ from its part of the installation (< installed, > packaged)"
  doc=$unpacked/usr/share/doc/$package
  grep -q "^License: Expat" "$doc/copyright" && grep -q "Permission is hereby granted" "$doc/copyright" \
    || fail "$package's copyright file lacks the MIT notice"
  [[ $(zcat "$doc/changelog.gz" | head -1) == "pelbrook ($version) unstable; urgency=medium" ]] \
    || fail "$package's changelog does not begin with this version: $(zcat "$doc/changelog.gz" | head -1)"

  # Hardening as Debian builds: position independent, read-only relocations bound at
  # start-up, the stack protector and fortified C library calls.
  headers=$(readelf -lhd --dyn-syms -W "$program")
  grep -q "Type:.*DYN" <<<"$headers" || fail "$package is not position independent"
  grep -q "GNU_RELRO" <<<"$headers" || fail "$package has no read-only relocations"
  grep -qE "FLAGS.*\bNOW\b|BIND_NOW" <<<"$headers" || fail "$package does not bind at start-up"
  grep -q "__stack_chk_fail" <<<"$headers" || fail "$package has no stack protector"
  grep -qE "__[a-z]+_chk@" <<<"$headers" || fail "$package calls no fortified function"
  ! readelf -S -W "$program" | grep -q ' \.comment ' || fail "$package keeps the compiler's .comment section"
done

# lintian, as pedantic as it gets: no error, no warning (the informational tags are judged
# by hand).
if command -v lintian >/dev/null; then
  lintian --pedantic --fail-on error,warning --tag-display-limit 0 "$out"/*.deb \
    || fail "lintian reports errors or warnings"
else
  fail "lintian is missing (scripts/install-deps.sh installs it)"
fi

((failures == 0)) && echo "packages $built checked"
exit $((failures > 0))
