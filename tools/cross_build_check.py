#!/usr/bin/env python3
"""The Windows command line computes what the native one computes.

Runs build/win/sublira-cli.exe under Wine and build/native/sublira-cli on the
same inputs (the test fixtures, the largest files of every format that
tools/make_large_subtitles.sh writes, and the real files and reproducers in
../shared/realworld, or $SUBLIRA_SHARED_DIR/realworld) with every command and every format, and compares their
exit status, standard output, messages and result files byte for byte.

Run it inside a prepared Wine prefix (tools/wine_env.sh):

    source tools/wine_env.sh; wine_prepare_prefix
    python3 tools/cross_build_check.py [--jobs N] [--keep FOLDER]

Exits 1 when any run differs, and also when anything it needs is missing
(either program, wine, the language file, a folder of the corpus): a check
that cannot run is a failure, never a skip.
"""

import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
# The shared collection of real files, where the build finds it too.
REAL_WORLD = Path(os.environ.get("SUBLIRA_SHARED_DIR", ROOT.parent / "shared")) / "realworld"
LANGUAGE = ROOT / "resources" / "languages" / "ENGLISH_language.lan"

FORMATS = range(1, 9)
MICRODVD = 3
# The rates the conversions run at: film, NTSC video, a rate whose float is
# far from its decimal text, PAL, and NTSC written out.
FRAME_RATES = ["23.976", "29.97", "24.5", "25", "29.97002997"]
DEFAULT_RATE = "23.976"
RUN_SECONDS = 60


@dataclass
class Case:
    name: str
    arguments: list             # after the program; file arguments are absolute
    outputs: list = field(default_factory=list)  # result files, relative to the run folder
    stdin: bytes = b""
    expect_in_output: bytes = b""  # a result that must hold these bytes (both builds)


@dataclass
class Run:
    status: int
    stdout: bytes
    stderr: bytes
    files: dict


def fail(message):
    print(f"cross_build_check: {message}", file=sys.stderr)
    sys.exit(1)


def run_program(command, arguments, folder, stdin):
    """Runs one program in `folder`. Its output goes to files beside the
    folder, never to pipes: a process Wine starts in the background would
    keep a pipe open after the program ended."""
    # A run that does not end is tried once more from a fresh folder; one
    # that does not end twice is a difference.
    for attempt in (1, 2):
        shutil.rmtree(folder, ignore_errors=True)
        folder.mkdir(parents=True)
        out_path, err_path = folder.with_suffix(".stdout"), folder.with_suffix(".stderr")
        try:
            with open(out_path, "wb") as out, open(err_path, "wb") as err:
                done = subprocess.run(command + arguments, cwd=folder, input=stdin, stdout=out, stderr=err,
                                      timeout=RUN_SECONDS)
            return done.returncode, out_path.read_bytes(), err_path.read_bytes()
        except subprocess.TimeoutExpired:
            continue
    return -1, b"", b"timed out twice"


def collect(folder, outputs, status, stdout, stderr):
    files = {}
    for name in outputs:
        path = folder / name
        files[name] = path.read_bytes() if path.is_file() else None
    return Run(status, stdout, stderr, files)


def first_difference(a, b):
    """Where two byte strings part, as a line number and the two lines."""
    lines_a, lines_b = a.split(b"\n"), b.split(b"\n")
    differing = sum(1 for x, y in zip(lines_a, lines_b) if x != y) + abs(len(lines_a) - len(lines_b))
    for number, (x, y) in enumerate(zip(lines_a, lines_b), 1):
        if x != y:
            return f"{differing} lines differ, first line {number}: native {x[:80]!r}, windows {y[:80]!r}"
    return f"{differing} lines differ (one is longer: {len(lines_a)} and {len(lines_b)} lines)"


def compare(case, native, windows):
    """The differences of one case, as lines of text."""
    problems = []
    if native.status != windows.status:
        problems.append(f"exit status native {native.status}, windows {windows.status}")
    # Messages are text: the Windows program ends their lines with CR LF.
    for label, a, b in (("standard output", native.stdout, windows.stdout),
                        ("messages", native.stderr, windows.stderr.replace(b"\r\n", b"\n"))):
        if a != b:
            problems.append(f"{label}: {first_difference(a, b)}")
    for name in case.outputs:
        a, b = native.files[name], windows.files[name]
        if a is None and b is None:
            continue
        if a is None or b is None:
            problems.append(f"{name}: written by {'windows' if a is None else 'native'} only")
        elif a != b:
            problems.append(f"{name}: {first_difference(a, b)}")
        if case.expect_in_output and a is not None and case.expect_in_output not in a:
            problems.append(f"{name}: native result lacks {case.expect_in_output!r}")
        if case.expect_in_output and b is not None and case.expect_in_output not in b:
            problems.append(f"{name}: windows result lacks {case.expect_in_output!r}")
    return problems


def records_of(native, path):
    """The standard lines the native program reads from `path` (none when refused)."""
    done = subprocess.run(native + ["read", str(path)], capture_output=True, timeout=RUN_SECONDS)
    if done.returncode != 0:
        return []
    return [line for line in done.stdout.split(b"\n") if line.strip()]


def format_of(native, path):
    done = subprocess.run(native + ["detect", str(path)], capture_output=True, timeout=RUN_SECONDS)
    if done.returncode != 0 or not done.stdout[:1].isdigit():
        return 0
    return int(done.stdout.split()[0])


def start_of(record):
    return int(record.split(b"|", 1)[0])


def rate_options(source, target, rate):
    return ["--fps", rate] if MICRODVD in (source, target) else []


def cases_for(native, path, large):
    """Every command on one file of the corpus."""
    name = path.name
    source = format_of(native, path)
    f = str(path)
    cases = [Case(f"detect {name}", ["detect", f]), Case(f"read {name}", ["read", f]),
             Case(f"info {name}", ["info", f]),
             Case(f"fix-line-ends {name}", ["fix-line-ends", f, "-o", "out"], ["out"])]
    if source == 0:
        # Refused files: the same refusal from both, whatever the command.
        cases.append(Case(f"convert {name} (refused)", ["convert", f, "--to", "5", "-o", "out"], ["out"]))
        cases.append(Case(f"shift {name} (refused)", ["shift", f, "--by", "10", "-o", "out"], ["out"]))
        return cases

    for target in FORMATS:
        if target == source:
            continue
        rates = FRAME_RATES if large and MICRODVD in (source, target) else [DEFAULT_RATE]
        for rate in rates:
            options = rate_options(source, target, rate)
            cases.append(Case(f"convert {name} --to {target} {' '.join(options)}".rstrip(),
                              ["convert", f, "--to", str(target), "--yes", *options, "-o", "out"], ["out"]))
    clock_rate = ["--fps", DEFAULT_RATE] if source == MICRODVD else []
    cases += [
        Case(f"shift {name} later", ["shift", f, "--by", "25", "--yes", "-o", "out"], ["out"]),
        Case(f"shift {name} earlier by a time",
             ["shift", f, "--by", "-0:00:01.5", *clock_rate, "--yes", "-o", "out"], ["out"]),
        Case(f"sort {name}", ["sort", f, "-o", "out"], ["out"]),
        Case(f"lengthen {name}", ["lengthen", f, "--yes", "-o", "out"], ["out"]),
        Case(f"lengthen {name} with its own settings",
             ["lengthen", f, "--base", "11", "--per-char", "0.7", "--max-lines", "2", "--yes", "-o", "out"],
             ["out"]),
        Case(f"stamp {name}", ["stamp", f, "--start", "Timing by Sublira", "--end", "The end|of the film",
                               "-o", "out"], ["out"]),
        Case(f"join {name} with itself", ["join", f, f, "--yes", "-o", "out"], ["out"]),
        Case(f"read {name} from standard input", ["read", "-"], stdin=path.read_bytes()),
    ]
    records = records_of(native, path)
    if len(records) >= 2:
        first, last = start_of(records[0]), start_of(records[-1])
        # A stretch of a few per cent with an offset: no value maps onto an
        # integer by chance.
        new_last = last + last // 29 + 13
        cases.append(Case(f"sync {name}", ["sync", f, "--first", f"1={first + 7}",
                                          "--second", f"{len(records)}={new_last}", "--yes", "-o", "out"],
                          ["out"]))
    if len(records) >= 3:
        middle = len(records) // 2
        new_middle = start_of(records[middle - 1]) + 23
        if first + 7 < new_middle < new_last:
            cases.append(Case(f"sync {name} by three points",
                              ["sync", f, "--point", f"1={first + 7}", "--point", f"{middle}={new_middle}",
                               "--point", f"{len(records)}={new_last}", "--yes", "-o", "out"], ["out"]))
    lines = path.read_bytes().count(b"\n")
    if lines >= 4:
        cases.append(Case(f"split {name}", ["split", f, "--at", str(lines // 2 + 1), "--yes",
                                           "-o", "first", "-o2", "second"], ["first", "second"]))
    return cases


def synchronize_example(folder):
    """Eleven SRT subtitles, the first at 7.4 s and the last at 38.8 s, moved
    to 12.4 s and 50.8 s: the formula puts the last exactly on 50.8 s."""
    starts = [74, 100, 130, 160, 190, 220, 250, 280, 310, 350, 388]

    def clock(tenths):
        return f"00:00:{tenths // 10:02d},{tenths % 10}00"

    path = folder / "eleven_subtitles.srt"
    path.write_bytes("".join(f"{n}\r\n{clock(s)} --> {clock(s + 15)}\r\nLine {n}\r\n\r\n"
                             for n, s in enumerate(starts, 1)).encode())
    return Case("sync eleven subtitles 74 -> 124, 388 -> 508",
                ["sync", str(path), "--first", "1=124", "--second", "11=508", "-o", "out"], ["out"],
                expect_in_output=b"00:00:50,800 --> 00:00:52,300")


def fault_cases(folder):
    """The command line under faults: both builds refuse alike and name the
    same cause (the language file's words)."""
    source = folder / "three_records.txt"
    source.write_bytes(b"[15][40]First|line\r\n[52][79]Second\r\n[700][723]Third\r\n")
    f = str(source)
    return [
        Case("shift into a missing folder", ["shift", f, "--by", "10", "-o", "missing/out.txt"], ["missing/out.txt"]),
        Case("split into one file written two ways",
             ["split", f, "--at", "2", "-o", "part.txt", "-o2", "./part.txt"], ["part.txt"]),
        Case("split with its second part into a missing folder",
             ["split", f, "--at", "2", "-o", "first.txt", "-o2", "missing/second.txt"], ["first.txt"]),
        Case("convert at a frame rate below the smallest float",
             ["convert", f, "--to", "3", "--fps", "0.00000000000000000000000000000000000001", "-o", "out"], ["out"]),
        Case("sync without a change", ["sync", f, "-o", "out"], ["out"]),
    ]


def align_cases(native, folder):
    """Automatic synchronization: the synchronize films' wrongly timed
    subtitles in every format, aligned to the correctly timed ones and to the
    film's sound as a WAV file (PCM, which both builds decode)."""
    films = ROOT / "build" / "win" / "films"
    wrong, reference, film = films / "sync_film_wrong.srt", films / "sync_film_ref.srt", films / "sync_film_mp3.avi"
    for needed in (wrong, reference, film):
        if not needed.is_file():
            fail(f"{needed} is missing (the Windows build makes it)")
    if not shutil.which("ffmpeg"):
        fail("ffmpeg is not installed (it writes the film's sound as a WAV file)")
    sound = folder / "sync_film.wav"
    if subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-i", str(film), "-vn", "-ac", "1", "-c:a", "pcm_s16le",
                       str(sound)]).returncode != 0:
        fail(f"ffmpeg could not write the sound of {film}")
    cases = []
    for target in FORMATS:
        source = folder / f"sync_film_wrong.{target}"
        if target == 5:
            shutil.copyfile(wrong, source)
        elif subprocess.run(native + ["convert", str(wrong), "--to", str(target), "--fps", "25", "--yes",
                                      "-o", str(source)], capture_output=True).returncode != 0:
            fail(f"the native program could not write {source.name}")
        for label, to in (("subtitles", reference), ("sound", sound)):
            cases.append(Case(f"align {source.name} to the film's {label}",
                              ["align", str(source), "--to", str(to), "--fps", "25", "--yes", "-o", "out"], ["out"]))
        cases.append(Case(f"align {source.name} without splits",
                          ["align", str(source), "--to", str(reference), "--fps", "25", "--no-splits", "--yes",
                           "-o", "out"], ["out"]))
    return cases


def corpus_files():
    folders = [ROOT / "tests" / "fixtures", REAL_WORLD / "files", REAL_WORLD / "repro", REAL_WORLD / "repro3"]
    files = []
    for folder in folders:
        if not folder.is_dir():
            fail(f"the corpus folder {folder} is missing")
        found = [p for p in sorted(folder.iterdir())
                 if p.is_file() and p.suffix not in (".avi", ".py", ".md", ".tsv")]
        if not found:
            fail(f"the corpus folder {folder} holds no subtitle file")
        files += found
    return files


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--native", default=str(ROOT / "build" / "native" / "sublira-cli"))
    parser.add_argument("--windows", default=str(ROOT / "build" / "win" / "sublira-cli.exe"))
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--keep", help="keep the runs' folders here (to look at a difference)")
    arguments = parser.parse_args()

    for program in (arguments.native, arguments.windows):
        if not os.access(program, os.F_OK):
            fail(f"{program} is not built")
    if not shutil.which("wine"):
        fail("wine is not installed")
    if not os.environ.get("WINEPREFIX"):
        fail("no Wine prefix: source tools/wine_env.sh and run wine_prepare_prefix first")
    if not LANGUAGE.is_file():
        fail(f"{LANGUAGE} is missing")

    common = ["--language", str(LANGUAGE)]
    native = [arguments.native]
    windows = ["wine", arguments.windows]
    # Wine's server and its background processes start with the first
    # program, before many start at once.
    warm = subprocess.run(windows + ["--version"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=RUN_SECONDS)
    if warm.returncode != 0:
        fail(f"{arguments.windows} does not start under Wine")
    work = Path(arguments.keep) if arguments.keep else Path(tempfile.mkdtemp(prefix="sublira-cross-"))
    if arguments.keep:
        shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True, exist_ok=True)
    try:
        large = work / "large"
        made = subprocess.run(["bash", str(ROOT / "tools" / "make_large_subtitles.sh"), str(large),
                               arguments.native])
        if made.returncode != 0:
            fail("the large files could not be made")
        cases = [synchronize_example(work)] + fault_cases(work) + align_cases(native, work)
        for path in sorted(large.iterdir()):
            cases += cases_for(native, path, large=True)
        for path in corpus_files():
            cases += cases_for(native, path, large=False)

        def check(numbered):
            number, case = numbered
            runs = []
            for label, program in (("native", native), ("windows", windows)):
                folder = work / "runs" / f"{number:05d}" / label
                status, stdout, stderr = run_program(program, case.arguments[:1] + common + case.arguments[1:],
                                                     folder, case.stdin)
                runs.append(collect(folder, case.outputs, status, stdout, stderr))
            if not arguments.keep:
                shutil.rmtree(work / "runs" / f"{number:05d}", ignore_errors=True)
            return case, compare(case, *runs)

        failures = 0
        with concurrent.futures.ThreadPoolExecutor(max_workers=arguments.jobs) as pool:
            for case, problems in pool.map(check, enumerate(cases)):
                if problems:
                    failures += 1
                    print(f"DIFFERS  {case.name}")
                    for problem in problems:
                        print(f"         {problem}")
        print(f"cross_build_check: {len(cases)} runs of each build, {failures} differ")
        return 1 if failures else 0
    finally:
        if not arguments.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
