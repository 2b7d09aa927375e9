#!/usr/bin/env python3
"""Runs rizuzidi-cli.exe (under Wine) and the Linux rizuzidi-cli over the
same cases and holds the Windows tool to the Linux one: the same exit
status, the same standard output byte for byte (JSON numbers within 1e-9,
as another maths library may change the last bit of a double), the same
standard error once CR LF is read as LF.

usage: compare_with_linux.py LINUX_TOOL WINDOWS_TOOL EMULATOR WORK_DIR
"""

import json
import math
import os
import subprocess
import sys

BIRTH = ["--date", "1967-10-23", "--time", "14:30", "--today", "2026-12-12"]
BY_COORDINATES = ["--name", "Ann Lee", "--lat", "41.85", "--lon", "-87.65", "--zone", "CDT",
                  "--city", "Chicago", "--state", "Illinois", "--country", "USA"] + BIRTH
BIRTHS_CSV = ("name,date,time,place\r\n"
              "Ann Lee,1967-10-23,14:30,Chicago Illinois USA\r\n"
              "Zoë Brunner,1990-05-01,08:15,Zürich\r\n"
              "João Ávila,1975-07-04,23:59,São Paulo Brazil\r\n"
              ",1990-01-01,12:00,Paris France\r\n"
              "Ctrl\x1aZ,1980-05-03,01:02,London England\r\n"
              "Ben Roe,1980-05-03,01:02,London England\r\n"
              "Nepal,2000-01-01,12:00,Kathmandu\r\n")

# name, arguments, what standard output holds (text, json or jsonl),
# standard input.
CASES = [
    ("version", ["--version"], "text", None),
    ("help", ["--help"], "text", None),
    ("reading help", ["reading", "--help"], "text", None),
    ("reading text", ["reading"] + BY_COORDINATES, "text", None),
    ("reading text --crlf", ["reading"] + BY_COORDINATES + ["--crlf"], "text", None),
    ("reading json", ["reading"] + BY_COORDINATES + ["--format", "json"], "json", None),
    ("reading html", ["reading"] + BY_COORDINATES + ["--format", "html"], "text", None),
    ("reading rtf", ["reading"] + BY_COORDINATES + ["--format", "rtf"], "text", None),
    ("reading by place", ["reading", "--name", "Ann Lee", "--place", "Chicago Illinois USA", "--format", "json"]
     + BIRTH, "json", None),
    ("reading, non-ASCII name and city", ["reading", "--name", "Zoë", "--city", "Zürich", "--state", "Zürich",
     "--country", "Schweiz", "--lat", "47.37", "--lon", "8.54", "--zone", "0", "--format", "json"] + BIRTH,
     "json", None),
    ("reading, non-ASCII place", ["reading", "--name", "João", "--place", "São Paulo Brazil", "--format", "json"]
     + BIRTH, "json", None),
    ("reading refused", ["reading", "--name", "", "--lat", "1", "--lon", "1"], "text", None),
    ("reading, malformed value", ["reading", "--name", "Zoë", "--format", "pdf"], "text", None),
    ("reading, unknown place", ["reading", "--name", "Ann", "--place", "Xyzzyq"] + BIRTH, "text", None),
    ("batch file", ["reading", "--batch", "births.csv", "--today", "2026-12-12"], "jsonl", None),
    ("batch file, non-ASCII name", ["reading", "--batch", "Geburten-Zürich.csv", "--today", "2026-12-12"],
     "jsonl", None),
    ("batch standard input", ["reading", "--batch", "-", "--today", "2026-12-12"], "jsonl", BIRTHS_CSV),
    ("zones", ["zones"], "text", None),
    ("stations", ["stations", "--planet", "Mars"], "text", None),
    ("retro", ["retro", "--from", "2000-02-20", "--to", "2000-03-20"], "text", None),
    ("calendar range", ["calendar", "--from", "2027-01-01", "--to", "2027-12-31"], "text", None),
    ("calendar svg", ["calendar", "--date", "1975-07-04", "--format", "svg"], "text", None),
    ("calendar json", ["calendar", "--date", "1975-07-04", "--format", "json"], "json", None),
    ("places", ["places", "London"], "text", None),
    ("places, non-ASCII", ["places", "Zürich", "--date", "1990-05-01", "--time", "08:15"], "text", None),
    ("places, no match", ["places", "Xyzzyq"], "text", None),
]

TOLERANCE = 1e-9


def differences(linux, windows, where=""):
    """Where two JSON values differ, numbers within TOLERANCE counting as equal."""
    if isinstance(linux, bool) or isinstance(windows, bool):
        return [] if linux == windows else [f"{where}: {linux!r} against {windows!r}"]
    if isinstance(linux, (int, float)) and isinstance(windows, (int, float)):
        if math.isclose(linux, windows, rel_tol=TOLERANCE, abs_tol=TOLERANCE):
            return []
        return [f"{where}: {linux!r} against {windows!r}"]
    if isinstance(linux, dict) and isinstance(windows, dict):
        if list(linux) != list(windows):
            return [f"{where}: keys {list(linux)} against {list(windows)}"]
        return [d for key in linux for d in differences(linux[key], windows[key], f"{where}/{key}")]
    if isinstance(linux, list) and isinstance(windows, list):
        if len(linux) != len(windows):
            return [f"{where}: {len(linux)} items against {len(windows)}"]
        return [d for i, (a, b) in enumerate(zip(linux, windows)) for d in differences(a, b, f"{where}[{i}]")]
    return [] if linux == windows else [f"{where}: {linux!r} against {windows!r}"]


def json_values(text, kind):
    decoded = text.decode("utf-8")
    if kind == "json":
        return [json.loads(decoded)]
    return [json.loads(line) for line in decoded.splitlines()]


def output_differences(linux, windows, kind):
    if linux == windows:
        return []
    if kind == "text":
        return ["standard output differs" + first_difference(linux, windows)]
    try:
        a, b = json_values(linux, kind), json_values(windows, kind)
    except (UnicodeDecodeError, json.JSONDecodeError) as e:
        return [f"standard output is no JSON: {e}"]
    found = differences(a, b)
    # Numbers within the tolerance may be written differently; nothing else.
    return [f"JSON differs at {d}" for d in found[:5]]


def first_difference(a, b):
    i = next((i for i, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))
    return f" at byte {i}: {a[max(0, i - 30):i + 30]!r} against {b[max(0, i - 30):i + 30]!r}"


def run(command, work_dir, stdin):
    done = subprocess.run(command, cwd=work_dir, input=stdin.encode("utf-8") if stdin is not None else b"",
                          capture_output=True, timeout=120)
    return done.returncode, done.stdout, done.stderr


def main():
    linux_tool, windows_tool, emulator, work_dir = (os.path.abspath(a) for a in sys.argv[1:5])
    if not os.access(linux_tool, os.X_OK):
        print(f"no Linux tool at {linux_tool}: build it first "
              "(cmake --preset dev && cmake --build --preset dev --target rizuzidi-cli)")
        return 1
    os.makedirs(work_dir, exist_ok=True)
    for name in ("births.csv", "Geburten-Zürich.csv"):
        with open(os.path.join(work_dir, name), "w", encoding="utf-8", newline="") as f:
            f.write(BIRTHS_CSV)

    failed = 0
    for name, args, kind, stdin in CASES:
        linux = run([linux_tool] + args, work_dir, stdin)
        windows = run([emulator, windows_tool] + args, work_dir, stdin)
        problems = []
        if linux[0] != windows[0]:
            problems.append(f"exit status {linux[0]} against {windows[0]}")
        problems += output_differences(linux[1], windows[1], kind)
        if linux[2] != windows[2].replace(b"\r\n", b"\n"):
            problems.append("standard error differs" + first_difference(linux[2], windows[2]))
        if not linux[1] and not linux[2]:
            problems.append("the Linux tool wrote nothing: the case checks nothing")
        print(f"{'ok  ' if not problems else 'FAIL'} {name} (status {windows[0]}, "
              f"{len(windows[1])} bytes out, {len(windows[2])} bytes err)")
        for p in problems:
            print(f"     {p}")
        failed += bool(problems)

    # The names keep every letter on Windows too.
    _, out, _ = run([emulator, windows_tool] + CASES[9][1], work_dir, None)
    record = json.loads(out.decode("utf-8"))["BirthRecord"]
    if (record.get("Name"), record.get("City")) != ("Zoë", "Zürich"):
        print(f"FAIL non-ASCII arguments: Name {record.get('Name')!r}, City {record.get('City')!r}")
        failed += 1

    print(f"{len(CASES) - failed} of {len(CASES)} cases as on Linux" if not failed else f"{failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
