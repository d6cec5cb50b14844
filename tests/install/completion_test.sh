#!/usr/bin/env bash
# Pelbrook unit conversion utility. Licensed under the MIT licence.
# The bash completion of pelbrook-convert, driven as bash drives it: COMP_WORDS and COMP_CWORD
# as readline splits the line (at blanks and '='), the replies read from COMPREPLY.
# Usage: completion_test.sh COMPLETION_SCRIPT PROGRAM_DIR
set -uo pipefail

export PATH="$2:$PATH"
# shellcheck source=/dev/null
source "$1"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
# No user's own units file takes part.
export XDG_CONFIG_HOME="$scratch"
failures=0

# expect "REPLY;REPLY;..." WORD... (the last word is the one being completed)
expect()
{
    local wanted=$1
    shift
    COMP_WORDS=(pelbrook-convert "$@")
    COMP_CWORD=$#
    COMPREPLY=()
    _pelbrook_convert
    local got
    got=$(printf '%s;' "${COMPREPLY[@]}")
    [[ $got == "$wanted" || ( -z $wanted && $got == ";" ) ]] && return
    echo "FAIL: pelbrook-convert $* -> '$got', expected '$wanted'" >&2
    failures=$((failures + 1))
}

# options, and values that only look like options
expect "--decimals;--degrees;--denominator;" --de
expect "32;" --denominator 3
expect "--category;" --cat
expect "" -c Temperature -5
expect "Kelvin;" -c Temperature -5 Ke
expect "" -- --de
# option values
expect "1;10;11;12;13;14;15;16;17;18;" --decimals 1
expect "7;" --decimals=7
expect "" --eval 2
# categories by their captions, also after '=' and in any case
expect "Fuel Cons.;" -c Fu
expect "Fuel Cons.;" --category = fu
expect "Lum. Intensity;" --list Lu
expect "Flow;Flow (Mass);" --list = Flo
# the units of the chosen category, for FROM and TO, not for VALUE
expect "" -c Temperature R
expect "Réaumur;Rankine;Rømer;" -c Temperature 3 R
expect "Rankine;" -c Temperature 3 Kelvin Ra
expect "" -c Temperature 3 Kelvin Rankine ""
expect "Kilometres per Litre;" -c "'Fuel Cons.'" 3 kilo
expect "Meters;" --us -c Distance 3 Mete
expect "" --list Distance Me
# without a category, the units of every category, each once
expect "Fathoms;" 3 Fathom
# typed quotes and escapes; names with blanks, brackets and an apostrophe
expect "Shackles (12.5 Fathoms);Shackles (15 Fathoms);" -c Distance 3 '"Shackles (1'
expect "Shackles (12.5 Fathoms);Shackles (15 Fathoms);" -c Distance 3 'Shackles\ \(1'
expect "Dozens (Baker's);" -c Quantity 3 "'Dozens (B"
expect "Dozens (Baker's);" -c Quantity 3 "Dozens\ \(Baker\'s"
# the file of --units, and its own units
printf '[Unit 1]\nCategory=eucDistance\nName=Smoots (mine)\nAmount=67\nDefined By=edtInches\n' >mine.cfg
expect "mine.cfg;" --units mi
expect "mine.cfg;" --units=mi
expect "Smoots;Smoots (mine);" --units mine.cfg -c Distance 3 Smoo
expect "Smoots;Smoots (mine);" --units=mine.cfg 3 Smoo
expect "Smoots;" -c Distance 3 Smoo
# typed text is never run
expect "" -c '$(touch ran)' 3 M
expect "" -c Distance 3 '`touch ran`'
[[ -e ran ]] && { echo "FAIL: the completion ran a typed command" >&2; failures=$((failures + 1)); }

((failures == 0)) && echo "completion cases passed"
exit $((failures > 0))
