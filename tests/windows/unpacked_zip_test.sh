#!/usr/bin/env bash
# Unpacks the Windows ZIP into a fresh folder and runs the tool from there
# under Wine, from a fresh working folder, so that nothing of the build tree
# can stand in for what the download must carry: the tool, its README, the
# program's licence with the GeoNames credit and the licences of the
# libraries compiled in; the tool links no DLL beyond those of Windows.
# Usage: unpacked_zip_test.sh PACKAGE.zip EMULATOR OBJDUMP
set -euo pipefail
zip=$(realpath "$1")
emulator=$(realpath "$2")
objdump=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

(cd "$work" && cmake -E tar xf "$zip")
top="$work/$(basename "$zip" .zip)"
for file in rizuzidi-cli.exe README.txt copyright.txt \
    licenses/CLI11.txt licenses/JSON-for-Modern-CPP.txt licenses/MinGW-w64-runtime.txt; do
  [[ -s "$top/$file" ]] || fail "the ZIP lacks $file"
done
grep -q "CC-BY-4.0" "$top/copyright.txt" && grep -q "GeoNames" "$top/copyright.txt" ||
  fail "copyright.txt does not credit the GeoNames data (CC BY 4.0)"

# Only the system's own DLLs: the C and C++ runtimes are linked in.
dlls=$("$objdump" -p "$top/rizuzidi-cli.exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
[[ -n "$dlls" ]] || fail "objdump lists no DLL of rizuzidi-cli.exe"
for dll in $dlls; do
  case "$dll" in
    kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | shell32.dll | api-ms-win-*) ;;
    *) fail "rizuzidi-cli.exe needs $dll, which Windows does not have" ;;
  esac
done

mkdir "$work/run"
run() { (cd "$work/run" && timeout 120 "$emulator" "$top/rizuzidi-cli.exe" "$@"); }

version=$(run --version) || fail "--version failed"
[[ "$version" == "rizuzidi-cli 1.20" ]] || fail "--version wrote '$version'"

reading=$(run reading --name "Zoë Brunner" --place "Zürich" --date 1990-05-01 --time 08:15 --format json) ||
  fail "a reading failed"
grep -q '"Name": "Zoë Brunner"' <<<"$reading" || fail "the reading lost the name: $(head -c 300 <<<"$reading")"
grep -q '"Reading": {' <<<"$reading" || fail "the reading holds no reading"

places=$(run places London) || fail "places London failed"
grep -q $'^London\tEngland\tUnited Kingdom\t51\t31\tN' <<<"$places" || fail "places London wrote: $places"

if ((failures > 0)); then
  echo "$failures checks of the unpacked ZIP failed" >&2
  exit 1
fi
echo "the unpacked ZIP holds every file and its tool runs"
