#!/usr/bin/env python3
"""Automatic synchronization measured on synthetic films with known truth.

Builds films from long real SRT files with the shared generator
(../shared/autosync/mkfilm.py: every line spoken at its true time over a noise
bed), derives the wrong files and the "other language" reference from each
(bench.py variants, plus three frame-rate ratios outside the usual set), runs
`sublira-cli align` on every variant to the reference subtitle (sub) and to the
film's sound (sound), beside the file left as it is (identity), and prints per
variant and mode the share of lines within 100 ms, the median error, the time
and the peak memory of the run, then the means over the films. A reference of
another film is tried on every film too: it must be refused every time.

    python3 bench/align_bench.py                       # the default films, noisy
    python3 bench/align_bench.py --levels noisy,hard --films titans,annie
    python3 bench/align_bench.py --cli build/bench/sublira-cli --work build/align_bench

Needs Debian's espeak-ng and python3-numpy (tools/install_deps.sh installs
them); the films are kept in the work folder and built again only when missing.
The command line should be an optimised build without sanitizers (build/bench,
see the README).
"""
import argparse
import json
import os
import resource
import shlex
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SHARED = os.environ.get('SUBLIRA_SHARED_DIR') or os.path.join(os.path.dirname(ROOT), 'shared')
GENERATOR = os.path.join(SHARED, 'autosync')
REAL = os.path.join(SHARED, 'realworld', 'files')
PYTHON = '/usr/bin/python3'

# Long real files of the shared collection, by a short name.
FILMS = {
    'titans': '044__alexpoint__Remember_the_Titans_2000_DvDrip_Eng_-prithwi.srt',
    'annie': '036__alexpoint__Annie_Hall_-_Eng_25fps.srt',
    'w1252': '010__pysrt__windows-1252.srt',
    'steel': '126__subtitlejs__ManOfSteel.srt',
    'es4989': '026__alexpoint__4989_ES.srt',
    'harry': '106__jdaren__Dirty_Harry_VOST_-_Clint_Eastwood.srt',
    'himym': '040__alexpoint__How_I_Met_Your_Mother_-_3x01_-_Wait_For_It.en.srt',
}
DEFAULT_FILMS = 'titans,annie,w1252,steel,es4989,harry'
SHARED_VARIANTS = ['none', 'off+', 'off-', 'rate+', 'rate-', 'off+rate+', 'split1', 'split2', 'off+rate+split2',
                   'off-rate-split2']
# Ratios no frame-rate pair gives, made from the file in sync: wrong = truth * ratio + 3 s.
OTHER_RATIOS = {'ratio1.02': 1.02, 'ratio0.985': 0.985, 'ratio1.2': 1.2}
SPLITS = {'split1', 'split2', 'off+rate+split2', 'off-rate-split2'}


def group_of(variant):
    if variant in SPLITS:
        return 'splits'
    if variant == 'none':
        return 'in sync'
    if variant in OTHER_RATIOS:
        return 'other ratio'
    return 'offset/rate'


def run(command, **kwargs):
    return subprocess.run(command, check=True, **kwargs)


def build_film(work, name, level, seed, jobs):
    base = os.path.join(work, '%s-%s' % (name, level))
    if not os.path.exists(base + '.truth.json'):
        print('building the film %s (%s) ...' % (name, level), file=sys.stderr, flush=True)
        run([PYTHON, os.path.join(GENERATOR, 'mkfilm.py'), os.path.join(REAL, FILMS[name]), base,
             '--level', level, '--seed', str(seed), '--jobs', str(jobs)], stdout=subprocess.DEVNULL)
    if not os.path.exists(os.path.join(base + '.v', 'ref.srt')):
        run([PYTHON, os.path.join(GENERATOR, 'bench.py'), 'variants', base], stdout=subprocess.DEVNULL)
    sys.path.insert(0, GENERATOR)
    import subio
    none = subio.read_srt(os.path.join(base + '.v', 'none.srt'))
    for variant, ratio in OTHER_RATIOS.items():
        path = os.path.join(base + '.v', variant + '.srt')
        if not os.path.exists(path):
            subio.write_srt(path, [(a * ratio + 3000, b * ratio + 3000, t) for a, b, t in none])
    return base


def measure(arguments):
    """--measure LOG -- COMMAND...: runs COMMAND, appends its seconds and peak memory to LOG."""
    log, command = arguments[0], arguments[2:]
    started = time.monotonic()
    try:
        child = subprocess.Popen(command)
    except OSError as error:
        # Logged all the same, so the results keep their order.
        print('%s: %s' % (command[0], error), file=sys.stderr)
        with open(log, 'a') as out:
            out.write(json.dumps({'seconds': 0.0, 'peak_mb': 0.0, 'exit': 127}) + '\n')
        return 127
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.monotonic() - started
    with open(log, 'a') as out:
        out.write(json.dumps({'seconds': seconds, 'peak_mb': usage.ru_maxrss / 1024.0,
                              'exit': os.waitstatus_to_exitcode(status)}) + '\n')
    return os.waitstatus_to_exitcode(status)


def align_command(cli, log):
    return '%s %s --measure %s -- %s align {wrong} --to {ref} -o {out} --yes' % (
        PYTHON, shlex.quote(os.path.abspath(__file__)), shlex.quote(log), shlex.quote(cli))


def score_film(base, cli, variants):
    """bench.py run on one film: one result per variant and aligner, with the measured run."""
    log = base + '.runs.jsonl'
    if os.path.exists(log):
        os.remove(log)
    environment = dict(os.environ, ALIGN_CMD=align_command(cli, log))
    output = run([PYTHON, os.path.join(GENERATOR, 'bench.py'), 'run', base, '--variants', ','.join(variants),
                  '--aligners', 'identity,tool-sub,tool-audio'], env=environment, stdout=subprocess.PIPE,
                 text=True).stdout
    results = [json.loads(line) for line in output.splitlines() if line.startswith('{')]
    runs = [json.loads(line) for line in open(log)]
    measured = iter(runs)
    for result in results:
        if result['aligner'] != 'identity':
            result.update(next(measured))
    return results


def refusals(bases, cli, work):
    """Each film's shifted file against the next film's reference subtitle and sound."""
    tried, refused = 0, 0
    for base, other in zip(bases, bases[1:] + bases[:1]):
        if base == other:
            continue
        wrong = os.path.join(base + '.v', 'off+rate+.srt')
        for reference in (os.path.join(other + '.v', 'ref.srt'), other + '.wav'):
            out = os.path.join(work, 'refused.srt')
            if os.path.exists(out):
                os.remove(out)
            status = subprocess.run([cli, 'align', wrong, '--to', reference, '-o', out, '--yes'],
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
            tried += 1
            refused += status == 2 and not os.path.exists(out)
    return tried, refused


def mode_of(result):
    return {'identity': 'identity', 'tool-sub': 'sub', 'tool-audio': 'sound'}[result['aligner']]


def print_table(results):
    print('%-8s %-6s %-16s %-8s %8s %8s %8s %8s' % ('film', 'level', 'variant', 'mode', 'w100', 'median', 'seconds',
                                                    'peak MB'))
    for r in results:
        print('%-8s %-6s %-16s %-8s %8.3f %8.0f %8s %8s' % (
            r['name'], r['level'], r['variant'], mode_of(r), r['within100'], r['median_ms'],
            '%.2f' % r['seconds'] if 'peak_mb' in r else '', '%.0f' % r['peak_mb'] if 'peak_mb' in r else ''))


def print_summary(results):
    print()
    print('Means over the films (share within 100 ms, median error, runs with 90 % within 500 ms):')
    print('%-6s %-12s %-8s %8s %8s %10s %12s %8s' % ('level', 'variants', 'mode', 'w100', 'median', 'recovered',
                                                      'max seconds', 'peak MB'))
    keys = []
    for r in results:
        key = (r['level'], group_of(r['variant']), mode_of(r))
        if key not in keys:
            keys.append(key)
    for key in keys:
        rows = [r for r in results if (r['level'], group_of(r['variant']), mode_of(r)) == key]
        timed = [r for r in rows if 'peak_mb' in r]
        print('%-6s %-12s %-8s %8.3f %8.1f %6d/%-3d %12s %8s' % (
            key[0], key[1], key[2], sum(r['within100'] for r in rows) / len(rows),
            sum(r['median_ms'] for r in rows) / len(rows), sum(r['within500'] >= 0.9 for r in rows), len(rows),
            '%.2f' % max(r['seconds'] for r in timed) if timed else '',
            '%.0f' % max(r['peak_mb'] for r in timed) if timed else ''))


def main(argv):
    if argv[:1] == ['--measure']:
        return measure(argv[1:])
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('--films', default=DEFAULT_FILMS, help='short names: ' + ', '.join(FILMS))
    parser.add_argument('--levels', default='noisy', help='clean, noisy, hard')
    parser.add_argument('--variants', default=','.join(SHARED_VARIANTS + list(OTHER_RATIOS)))
    parser.add_argument('--cli', default=os.path.join(ROOT, 'build', 'bench', 'sublira-cli'))
    parser.add_argument('--work', default=os.path.join(ROOT, 'build', 'align_bench'))
    parser.add_argument('--jobs', type=int, default=min(6, os.cpu_count() or 1))
    parser.add_argument('--json', help='also write every result as one JSON line to this file')
    a = parser.parse_args(argv)
    if not os.access(a.cli, os.X_OK):
        raise SystemExit('no sublira-cli at %s (configure build/bench, see the README)' % a.cli)
    os.makedirs(a.work, exist_ok=True)
    results, bases = [], []
    for level in a.levels.split(','):
        for seed, name in enumerate(a.films.split(','), 1):
            base = build_film(a.work, name, level, seed, a.jobs)
            bases.append(base)
            for result in score_film(base, os.path.abspath(a.cli), a.variants.split(',')):
                result.update(name=name, level=level)
                results.append(result)
    print_table(results)
    print_summary(results)
    tried, refused = refusals(bases, os.path.abspath(a.cli), a.work)
    print('\nAnother film\'s reference (subtitle and sound): %d of %d refused' % (refused, tried))
    if a.json:
        with open(a.json, 'w') as out:
            for r in results:
                out.write(json.dumps(r) + '\n')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
