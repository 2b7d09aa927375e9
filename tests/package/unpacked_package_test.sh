#!/usr/bin/env bash
# Unpacks the Debian package into a fresh folder and runs its programs from
# there, with a bare environment and a fresh working folder, so that nothing
# of the build tree or of an installed copy can stand in for what the package
# must carry. The atlas and the zone history are compiled into the programs:
# they read no data of another package at run time.
# Usage: unpacked_package_test.sh PACKAGE.deb SOURCE_DIR
set -euo pipefail
deb=$(realpath "$1")
source_dir=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

dpkg-deb -x "$deb" "$work/root"
root="$work/root"
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
upstream_version=$(dpkg-deb -f "$deb" Version)
upstream_version=${upstream_version%-*}

mkdir -m 700 "$work/runtime"
run() {
  (cd "$work" && env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work/runtime" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen \
    timeout 60 "$@")
}

# What the package must hold, and nothing outside /usr.
for file in \
    usr/bin/rizuzidi \
    usr/bin/rizuzidi-cli \
    usr/share/applications/example.rizuzidi.Rizuzidi.desktop \
    usr/share/metainfo/example.rizuzidi.Rizuzidi.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/example.rizuzidi.Rizuzidi.svg \
    usr/share/doc/rizuzidi/copyright \
    usr/share/doc/rizuzidi/changelog.Debian.gz; do
  [[ -f "$root/$file" ]] || fail "the package lacks /$file"
done
outside=$(cd "$root" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z "$outside" ]] || fail "the package installs outside /usr: $outside"

# No binary may look for libraries in the build tree, and no file may name it.
while IFS= read -r -d '' elf; do
  if readelf -d "$elf" | grep -qE '\((RPATH|RUNPATH)\)'; then
    fail "${elf#"$root"} carries a library search path: $(readelf -d "$elf" | grep -E 'R(UN)?PATH')"
  fi
done < <(find "$root" -type f \( -perm -u+x -o -name '*.so' \) -print0)
if named=$(grep -rlF "$source_dir" "$root"); then
  fail "files name the build's source folder $source_dir: $named"
fi

# Dependencies: the libraries the binaries link, and nothing that only
# building or testing needs, nor the atlas, the tz database or GLib.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
names=" $(sed -E 's/ \([^)]*\)//g; s/,//g' <<<"$depends") "
for needed in libqt6widgets6 libqt6svg6 libstdc++6; do
  [[ "$names" == *" $needed "* ]] || fail "Depends lacks $needed"
done
for name in $names; do
  case "$name" in
    *-dev | gcc* | g++* | clang* | cmake | libgtest* | libgmock* | googletest | libbenchmark* | libswe* | swe-* | \
      xvfb | lintian)
      fail "Depends names $name, which only building or testing needs" ;;
    tzdata | libgeonames* | libdate-tz* | libglib2*)
      fail "Depends names $name, whose data the programs carry compiled in" ;;
  esac
done

# The command-line tool: its version, a reading, and a place with the zone
# in force on a summer day (the compiled-in atlas and zone history).
out=$(run "$root/usr/bin/rizuzidi-cli" --version) || fail "rizuzidi-cli --version failed"
grep -qF "$upstream_version" <<<"$out" || fail "rizuzidi-cli --version says '$out', not $upstream_version"

out=$(run "$root/usr/bin/rizuzidi-cli" reading --name "Ann Lee" --day 5 --month March --year 1975 \
  --hour 14 --minute 30 --zone "Eastern Standard Time,EST,-5.0" \
  --lat-deg 40 --lat-min 43 --north --lon-deg 74 --lon-min 0 --west \
  --city "New York" --state "New York" --country USA --format json) || fail "the reading failed"
# Neither program links the atlas, tz or GLib libraries (Debian's Qt itself
# needs GLib, so for the desktop program only its own needs are checked).
if linked=$(ldd "$root/usr/bin/rizuzidi-cli" | grep -E 'libgeonames|libdate-tz|libglib|libgio'); then
  fail "rizuzidi-cli links $linked"
fi
if linked=$(ldd "$root/usr/bin/rizuzidi" | grep -E 'libgeonames|libdate-tz'); then
  fail "rizuzidi links $linked"
fi
if linked=$(readelf -d "$root/usr/bin/rizuzidi" | grep -E 'NEEDED.*(libglib|libgio)'); then
  fail "rizuzidi needs $linked"
fi
# 1975-03-05: Saturn, Uranus and Pluto retrograde, and every step ran.
compact=$(tr -d ' \n' <<<"$out")
grep -qF '"RetroFlags":[false,false,false,false,true,true,false,true]' <<<"$compact" ||
  fail "the reading's retrograde flags are wrong: $(grep -o '"RetroFlags":\[[^]]*\]' <<<"$compact")"
grep -qF '"StageFailures":[]' <<<"$compact" ||
  fail "steps of the reading failed: $(grep -o '"StageFailures":\[[^]]*\]' <<<"$compact")"

out=$(run "$root/usr/bin/rizuzidi-cli" places London --date 1975-07-04 --time 12:00) ||
  fail "places London failed: $out"
first=$(head -n 1 <<<"$out")
echo "places London: $first"
[[ "$first" == London$'\t'* ]] || fail "the first match for London is '$first'"
grep -qP '\tEurope/London\t1\t1\t' <<<"$first" || fail "London on 1975-07-04 is not UTC+1 in daylight saving: '$first'"

# The desktop program, on the offscreen platform; it must answer at once.
out=$(run timeout 20 "$root/usr/bin/rizuzidi" --version) || fail "rizuzidi --version failed: $out"
grep -qF "$upstream_version" <<<"$out" || fail "rizuzidi --version says '$out', not $upstream_version"

if ((failures > 0)); then
  echo "$failures check(s) of the unpacked package failed" >&2
  exit 1
fi
echo "the unpacked package works: $(basename "$deb"), $(stat -c %s "$deb") bytes"
