#!/usr/bin/env python3
"""Splits the end-to-end cases into shards of about equal running time.

  e2e_split.py split N LISTING OUT_PREFIX TIMES...
      reads the driver's --gtest_list_tests output, gives every case its
      seconds from the TIMES files (a later file wins; a case none of them
      knows counts as their median), deals the cases out longest first,
      each to the shard with the least time so far, and writes
      OUT_PREFIX1.flags .. OUT_PREFIXN.flags for --gtest_flagfile.
  e2e_split.py times LISTING TIMES LOG...
      prints "Suite.Case seconds" for every listed case: its time in the
      shard logs, or else in the TIMES file of an earlier run.
"""
import re
import statistics
import sys

DEFAULT_SECONDS = 3.0
RESULT = re.compile(r"^\[ +(OK|FAILED|SKIPPED) +\] (\S+) \((\d+) ms\)$")


def listed_cases(path):
    cases, suite = [], None
    with open(path, encoding="utf-8", errors="replace") as listing:
        for line in listing:
            line = line.rstrip("\r\n")
            suite_line = re.match(r"^([A-Za-z0-9_/]+\.)(\s+#.*)?$", line)
            if suite_line:
                suite = suite_line.group(1)
            elif suite and re.match(r"^  [A-Za-z0-9_/]+", line):
                cases.append(suite + line.split()[0])
    return cases


def known_seconds(paths):
    seconds = {}
    for path in paths:
        try:
            with open(path, encoding="utf-8") as times:
                for line in times:
                    fields = line.split()
                    if len(fields) == 2 and not line.startswith("#"):
                        seconds[fields[0]] = float(fields[1])
        except (OSError, ValueError):
            continue
    return seconds


def split(shards, listing, out_prefix, times):
    cases = listed_cases(listing)
    if not cases:
        sys.exit(f"{listing}: the driver listed no cases")
    # A filter is a list of names joined by ':'; a '-' would start its negative part.
    unusable = [case for case in cases if re.search(r"[-:*?]", case)]
    if unusable:
        sys.exit("case names that a filter cannot hold: " + ", ".join(unusable))
    seconds = known_seconds(times)
    fallback = statistics.median(seconds.values()) if seconds else DEFAULT_SECONDS
    load = [0.0] * shards
    dealt = [[] for _ in range(shards)]
    for case in sorted(cases, key=lambda case: (-seconds.get(case, fallback), case)):
        lightest = min(range(shards), key=lambda shard: (load[shard], shard))
        load[lightest] += seconds.get(case, fallback)
        dealt[lightest].append(case)
    for shard, names in enumerate(dealt, start=1):
        with open(f"{out_prefix}{shard}.flags", "w", encoding="utf-8") as flags:
            # An empty shard runs nothing rather than everything.
            flags.write("--gtest_filter=" + (":".join(sorted(names)) or "NoCase.NoCase") + "\n")
        print(f"shard-{shard}: {len(names)} cases, about {load[shard - 1]:.0f} s")


def times(listing, earlier, logs):
    seconds = known_seconds([earlier])
    for path in logs:
        try:
            with open(path, encoding="utf-8", errors="replace") as log:
                for line in log:
                    match = RESULT.match(line.rstrip("\r\n"))
                    if match:
                        seconds[match.group(2)] = int(match.group(3)) / 1000
        except OSError:
            continue  # a shard that left no log
    for case in sorted(listed_cases(listing)):
        if case in seconds:
            print(f"{case} {seconds[case]:.1f}")


def main(arguments):
    if len(arguments) >= 4 and arguments[0] == "split" and arguments[1].isdigit() and int(arguments[1]) > 0:
        split(int(arguments[1]), arguments[2], arguments[3], arguments[4:])
    elif len(arguments) >= 3 and arguments[0] == "times":
        times(arguments[1], arguments[2], arguments[3:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv[1:])
