#!/usr/bin/env bash
# Debian's own checker on the package: no error, and every warning that is
# left is named (as `tag`) in the developers' notes, which give the reason.
# Usage: lintian_test.sh PACKAGE.deb docs/development.md
set -euo pipefail
deb=$1
readme=$2
status=0
report=$(lintian --fail-on none --tag-display-limit 0 --display-info "$deb" 2>&1) || {
  echo "FAIL: lintian could not check $deb" >&2
  status=1
}
echo "$report"
if grep -q '^E: ' <<<"$report"; then
  echo "FAIL: lintian reports errors" >&2
  status=1
fi
while read -r tag; do
  if ! grep -qF "\`$tag\`" "$readme"; then
    echo "FAIL: lintian warning $tag is not explained in $(basename "$readme")" >&2
    status=1
  fi
done < <(sed -n 's/^W: [^ ]*: \([^ ]*\).*/\1/p' <<<"$report" | sort -u)
exit $status
