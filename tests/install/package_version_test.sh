#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# The packages' version, from a scratch git history: a development build names its commit
# and sorts after the release and after the builds of earlier commits, so a rebuilt package
# installs over the one before; a checkout of the release tag, and a source tree without
# git, carry the release's own version.
# Usage: package_version_test.sh PACKAGE_VERSION_CMAKE
set -uo pipefail

module=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cat >"$scratch/print.cmake" <<CMAKE
include($module)
pelbrook_package_version(7.4.0 \${source} version date)
message("\${version}|\${date}")
CMAKE
version_of() { cmake -Dsource="$1" -P "$scratch/print.cmake" 2>&1; }

export GIT_AUTHOR_NAME=test GIT_AUTHOR_EMAIL=test@example.invalid
export GIT_COMMITTER_NAME=test GIT_COMMITTER_EMAIL=test@example.invalid
repo=$scratch/repo
mkdir -p "$repo"
git -C "$repo" init -q
commit_at() {  # commit_at DATE: a commit made at that time
  echo "$1" >>"$repo/file"
  git -C "$repo" add file
  GIT_COMMITTER_DATE="$1" GIT_AUTHOR_DATE="$1" git -C "$repo" commit -qm "at $1"
}

commit_at "2026-12-13T09:05:07+02:00"
first=$(version_of "$repo")
hash=$(git -C "$repo" rev-parse --short HEAD)
[[ $first == "7.4.0+git20261213070507.$hash|Sun, 13 Dec 2026 07:05:07 +0000" ]] \
  || fail "a development build is '$first', not 7.4.0+git20261213070507.$hash with its UTC commit date"

commit_at "2026-12-14T00:00:01+00:00"
second=$(version_of "$repo")
dpkg --compare-versions "${second%%|*}" gt "${first%%|*}" || fail "${second%%|*} does not sort after ${first%%|*}"
dpkg --compare-versions "${first%%|*}" gt 7.4.0 || fail "${first%%|*} does not sort after the release 7.4.0"

git -C "$repo" tag v7.4.0
[[ $(version_of "$repo") == "7.4.0|Mon, 14 Dec 2026 00:00:01 +0000" ]] \
  || fail "the checkout of tag v7.4.0 is '$(version_of "$repo")', not the release 7.4.0"
git -C "$repo" tag -d v7.4.0 >/dev/null
git -C "$repo" tag v7.3.9
[[ $(version_of "$repo") == 7.4.0+git* ]] || fail "another version's tag made '$(version_of "$repo")' a release"

mkdir "$scratch/tarball"
[[ $(version_of "$scratch/tarball") == "7.4.0|"* ]] || fail "a tree without git is '$(version_of "$scratch/tarball")', not 7.4.0"

((failures == 0)) && echo "package versions checked"
exit $((failures > 0))
