#!/usr/bin/env bash
# Renders a manual page as man(1) shows it on an 80-column terminal and
# fails on any warning of the formatter, on a line wider than the terminal,
# or on a required text missing from the rendered page.
# Usage: check_man_page.sh PAGE TEXT...
set -u
page=$1
shift
rendered=$(mktemp)
trap 'rm -f "$rendered"' EXIT
errors=$(MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>&1 >"$rendered")
status=0
if [[ -n $errors ]]; then
  echo "FAIL: rendering $page printed: $errors" >&2
  status=1
fi
wide=$(awk '{ line = $0; gsub(/\x1b\[[0-9;]*m/, "", line) } length(line) > 80 { print NR ": " line }' "$rendered")
if [[ -n $wide ]]; then
  echo "FAIL: lines of $page wider than 80 columns:" >&2
  echo "$wide" >&2
  status=1
fi
for text in "$@"; do
  if ! grep -qF -- "$text" "$rendered"; then
    echo "FAIL: the rendered $page lacks \"$text\"" >&2
    status=1
  fi
done
((status == 0)) && echo "$page renders cleanly ($(wc -l <"$rendered") lines)"
exit $status
