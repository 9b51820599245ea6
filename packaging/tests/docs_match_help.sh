#!/usr/bin/env bash
# Checks that the made man pages and bash completion say what inscribe itself says: every option of
# its --help, every style of --list-styles and every format, and that the completion offers them.
#   usage: docs_match_help.sh INSCRIBE GENERATED_DIR
set -euo pipefail
inscribe=$1
generated=$2
failures=0

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

help=$("$inscribe" --help)
mapfile -t options < <(grep -oE -- '(^|[][ ,|])--?[A-Za-z][A-Za-z-]*' <<<"$help" |
  sed 's/^[][ ,|]//' | sort -u)
mapfile -t styles < <("$inscribe" --list-styles | awk '{print $1}')
mapfile -t styleTitles < <("$inscribe" --list-styles | sed -E 's/^ +[^ ]+ +([^:]+):.*/\1/')
mapfile -t formats < <(sed -n '/^Formats:$/,/^$/p' <<<"$help" | sed '1d;/^$/d' | awk '{print $1}')
((${#options[@]} > 3 && ${#styles[@]} > 1 && ${#formats[@]} > 1)) ||
  fail "could not read options, styles and formats from inscribe's output"

roff() { echo "${1//-/\\-}"; }

for option in "${options[@]}"; do
  grep -qF -- "\\fB$(roff "$option")\\fR" "$generated/inscribe.1" ||
    fail "inscribe.1 does not name option $option"
done
for name in "${styles[@]}" "${formats[@]}"; do
  grep -qF -- "\\fB$(roff "$name")\\fR" "$generated/inscribe.1" ||
    fail "inscribe.1 does not name $name"
done
# The windows list the Standard and Old styles, which --list-styles shows first.
for title in "${styleTitles[@]:0:2}"; do
  grep -qF -- "\\fB$title\\fR" "$generated/inscriber.1" ||
    fail "inscriber.1 does not name the style $title"
done

# The completion, called as bash calls it: COMP_WORDS and COMP_CWORD set, the reply in COMPREPLY.
# shellcheck source=/dev/null
source "$generated/inscribe"
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  _inscribe
  printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort
}
expect() {
  local what=$1 expected actual
  shift
  expected=$(sort <<<"$what" | sed '/^$/d')
  actual=$(complete_words "$@")
  [[ "$actual" == "$expected" ]] ||
    fail "completing '$*' gave [${actual//$'\n'/ }], expected [${expected//$'\n'/ }]"
}

expect "$(printf '%s\n' "${options[@]}")" inscribe -
expect "$(printf '%s\n' "${options[@]}" | grep -- '^--st')" inscribe --st
expect "$(printf '%s\n' "${styles[@]}")" inscribe --style ''
expect "$(printf '%s\n' "${styles[@]}")" inscribe -s ''
expect "$(printf '%s\n' "${styles[@]}" | grep '^o')" inscribe --style = o
expect "$(printf '%s\n' "${formats[@]}")" inscribe --word-file w.txt --format ''
expect "" inscribe -- -

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/pages"
touch "$folder/word.txt"
expect "$(printf '%s\n' "$folder/pages" "$folder/word.txt")" inscribe --word-file "$folder/"
expect "$folder/pages" inscribe --save "$folder/"

if ((failures)); then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "man pages and completion match inscribe's help: ${#options[@]} options, ${#styles[@]} styles, ${#formats[@]} formats"
