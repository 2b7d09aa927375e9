#!/usr/bin/env bash
# Renders a manual page as man(1) shows it and fails on any warning of the
# formatter or on a required text missing from the rendered page.
# Usage: check_man_page.sh PAGE TEXT...
set -u
page=$1
shift
rendered=$(mktemp)
trap 'rm -f "$rendered"' EXIT
errors=$(MANPAGER=cat MANWIDTH=100 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>&1 >"$rendered")
status=0
if [[ -n $errors ]]; then
  echo "FAIL: rendering $page printed: $errors" >&2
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
