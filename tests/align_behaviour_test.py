#!/usr/bin/env python3
"""Automatic synchronization on a small synthetic film, as the test command runs it.

A 20-minute film of 501 lines is built with the shared generator (noisy level),
a few wrong files and the other-language reference are derived from it, and
`sublira-cli align` must bring each back to the truth to the subtitle and to the
film's sound; a reference of another film (a subtitle file and a film's sound)
must be refused. The bars lie below what the benchmark (bench/align_bench.py)
shows, so only a real fault fails them.

Usage: align_behaviour_test.py SUBLIRA_CLI WORK_FOLDER
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), 'bench'))
import align_bench  # noqa: E402

# (variant, mode): the least share within 100 ms and the largest median error (ms).
BARS = {
    ('none', 'sub'): (0.97, 35), ('off+rate+', 'sub'): (0.95, 35), ('split2', 'sub'): (0.93, 40),
    ('off-rate-split2', 'sub'): (0.93, 40), ('ratio1.02', 'sub'): (0.93, 40),
    ('none', 'sound'): (0.95, 40), ('off+rate+', 'sound'): (0.93, 40), ('split2', 'sound'): (0.85, 50),
    ('off-rate-split2', 'sound'): (0.85, 50), ('ratio1.02', 'sound'): (0.90, 45),
}


def main(cli, work):
    for tool in ('espeak-ng',):
        if subprocess.run(['which', tool], stdout=subprocess.DEVNULL).returncode != 0:
            print('%s is missing: run tools/install_deps.sh' % tool)
            return 1
    os.makedirs(work, exist_ok=True)
    align_bench.FILMS['witcher'] = '030__alexpoint__Wiedzmin.s01e01.DVDRip.DreamLair.srt'
    film = align_bench.build_film(work, 'himym', 'noisy', 1, 6)
    other = align_bench.build_film(work, 'witcher', 'noisy', 2, 6)
    variants = sorted({variant for variant, _ in BARS})
    failures = []
    for result in align_bench.score_film(film, cli, variants):
        mode = align_bench.mode_of(result)
        line = '%-16s %-8s within 100 ms %.3f  median %5.0f ms' % (result['variant'], mode, result['within100'],
                                                                   result['median_ms'])
        print(line)
        bar = BARS.get((result['variant'], mode))
        if bar and (result['within100'] < bar[0] or result['median_ms'] > bar[1]):
            failures.append(line + '  (the bar: %.2f, %d ms)' % bar)
    tried, refused = align_bench.refusals([film, other], cli, work)
    print('another film\'s reference: %d of %d refused' % (refused, tried))
    if refused != tried:
        failures.append('a reference of another film was taken (%d of %d refused)' % (refused, tried))
    for failure in failures:
        print('FAILED: ' + failure)
    return 1 if failures else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    sys.exit(main(os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])))
