#!/usr/bin/env bash
# Loads the bash completion file and checks that it offers what the tool
# itself lists: every subcommand, and every option of each subcommand.
# Usage: completion_test.sh TOOL COMPLETION_FILE [HELPERS]
# With HELPERS (the bash-completion library) loaded first, the file uses its
# helpers as an interactive shell would.
set -u
tool=$1
file=$2
if (($# > 2)); then
  # shellcheck disable=SC1090
  source "$3"
fi
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

errors=$(source "$file" 2>&1 >/dev/null)
[[ -z $errors ]] || fail "sourcing $file printed: $errors"
# shellcheck disable=SC1090
source "$file"
complete -p rizuzidi-cli >/dev/null 2>&1 || fail "no completion is registered for rizuzidi-cli"

# Prints the completions offered for a command line whose last word is
# being typed.
offered() {
  COMP_WORDS=("$tool" "$@")
  COMP_CWORD=$#
  COMP_LINE="$tool $*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _rizuzidi_cli
  printf '%s\n' "${COMPREPLY[@]}" | sort -u
}

subcommands=$("$tool" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && /^  [a-z]/ {print $1}' | sort -u)
[[ -n $subcommands ]] || fail "the tool's --help lists no subcommands"
[[ $(offered "") == "$(printf '%s\n' $subcommands --help --version | sort -u)" ]] ||
  fail "subcommands offered: $(offered "" | tr '\n' ' '); the tool has: $(echo $subcommands)"

for sub in $subcommands; do
  listed=$("$tool" "$sub" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
  [[ $(offered "$sub" --) == "$listed" ]] ||
    fail "$sub: offered $(offered "$sub" -- | tr '\n' ' '); the tool lists $(echo $listed)"
done

[[ $(offered reading --format j) == json ]] || fail "--format j does not complete to json"
[[ $(offered reading --zone CD) == CDT ]] || fail "--zone CD does not complete to CDT"
[[ $(offered reading --month Oc) == Oct ]] || fail "--month Oc does not complete to Oct"
[[ -z $(offered reading --name A) ]] || fail "a free value is completed"

((failures == 0)) && echo "completion file checks passed"
exit $((failures > 0))
