#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# Installs the build into a temporary DESTDIR under /usr and checks the tree: every file where
# the desktop, man, bash-completion and Debian's documentation folder look for it and nothing
# else, the desktop entry and the AppStream metadata valid and naming one id, the compressed
# manual pages clean and covering every option of --help, and the installed converter and its
# completion working from there.
# Usage: install_tree_test.sh BUILD_DIR APP_ID VERSION CONVERTER_IN_BUILD WINDOW(ON|OFF)
set -euo pipefail

build=$1 app_id=$2 version=$3 built_converter=$4 window=$5
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
usr=$dest/usr

completions=$(pkg-config --variable=completionsdir bash-completion 2>/dev/null \
              || echo /usr/share/bash-completion/completions)
expected=(
  usr/bin/pelbrook-convert
  "${completions#/}/pelbrook-convert"
  usr/share/man/man1/pelbrook-convert.1.gz
  usr/share/doc/pelbrook-convert/copyright
  usr/share/doc/pelbrook-convert/changelog.gz
)
[[ $window == ON ]] && expected+=(
  usr/bin/pelbrook
  "usr/share/applications/$app_id.desktop"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/man/man1/pelbrook.1.gz
  usr/share/pelbrook/Readme.txt
  usr/share/pelbrook/whatsnew.txt
  usr/share/doc/pelbrook/copyright
  usr/share/doc/pelbrook/changelog.gz
)

# The tree: exactly the expected files.
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$dest" && find . -type f -o -type l | sed 's|^\./||' | sort) \
  || fail "installed tree differs from the expected one (< expected, > installed)"
for program in "$usr"/bin/*; do
  [[ -x $program ]] || fail "$program is not executable"
done
while IFS= read -r file; do
  fail "data file $file is executable"
done < <(find "$usr/share" -type f -perm /111)

# The desktop's own validators, and one id throughout.
if [[ $window == ON ]]; then
  desktop=$usr/share/applications/$app_id.desktop
  metainfo=$usr/share/metainfo/$app_id.metainfo.xml
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  xmllint --noout "$usr/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "the icon is not well-formed XML"
  grep -qx "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
  grep -qx "Exec=pelbrook" "$desktop" || fail "the desktop entry does not start pelbrook"
  grep -q "<id>$app_id</id>" "$metainfo" || fail "the metadata's id is not $app_id"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metadata does not launch $app_id.desktop"
  grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" || fail "no release $version in the metadata"
fi

# Manual pages: compressed, clean for groff, dated with this version, and every option of
# --help described.
for page in "$usr"/share/man/man1/*.1.gz; do
  warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
  [[ -z $warnings ]] || fail "groff warns about $page: $warnings"
  zgrep -q "^\.TH .*\"Pelbrook $version\"" "$page" || fail "$page does not name version $version"
done
converter_page=$(zcat "$usr/share/man/man1/pelbrook-convert.1.gz")
while IFS= read -r option; do
  grep -qF -- "${option//-/\\-}" <<<"$converter_page" || fail "pelbrook-convert.1 does not describe $option"
done < <("$usr/bin/pelbrook-convert" --help | grep -oE '(^|[ ,])--?[a-z]+' | tr -d ' ,' | sort -u)
grep -q "^\.SH EXIT STATUS" <<<"$converter_page" || fail "no exit status in pelbrook-convert.1"
if [[ $window == ON ]]; then
  window_page=$(zcat "$usr/share/man/man1/pelbrook.1.gz")
  for option in --help --version; do
    grep -qF -- "${option//-/\\-}" <<<"$window_page" || fail "pelbrook.1 does not describe $option"
  done
fi

# The two text files: this version's, and the same as beside the program in the build tree.
if [[ $window == ON ]]; then
  grep -q "$version" "$usr/share/pelbrook/Readme.txt" || fail "Readme.txt does not name version $version"
  grep -q "Version $version" "$usr/share/pelbrook/whatsnew.txt" || fail "whatsnew.txt has no entry for $version"
  for text in Readme.txt whatsnew.txt; do
    cmp -s "$usr/share/pelbrook/$text" "$(dirname "$built_converter")/$text" \
      || fail "$text beside $built_converter differs from the installed one"
  done
fi

# The installed converter and its completion, from the installed paths alone.
result=$("$usr/bin/pelbrook-convert" 3 ft m) || fail "the installed pelbrook-convert failed"
[[ $result == 0.9144 ]] || fail "installed pelbrook-convert 3 ft m gave '$result'"
replies=$(PATH=$usr/bin:/usr/bin:/bin bash -c '
  source "$1"
  COMP_WORDS=(pelbrook-convert -c Temperature 3 Ra); COMP_CWORD=4
  _pelbrook_convert; printf "%s\n" "${COMPREPLY[@]}"' _ "$dest/${completions#/}/pelbrook-convert")
[[ $replies == Rankine ]] || fail "the installed completion offers '$replies' for Ra, not Rankine"

((failures == 0)) && echo "installed tree of ${#expected[@]} files checked"
exit $((failures > 0))
