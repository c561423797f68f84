#!/usr/bin/env python3
"""Times sublira-cli against `cp` of the same file and against other programs
that do the same job, for every command on each format's largest file that
sublira-cli reads whole, and prints a Markdown table.

Each job runs its processes paired round by round: in every round sublira-cli,
cp and each peer run once, in an order that rotates from round to round. A
process is started directly (posix_spawn, no shell) and timed from its start
to its exit. The table gives medians over the rounds, and each ratio as the
median of the per-round ratios.

Before the rounds, every process runs once under /usr/bin/time, which gives
its peak memory, and its result is checked: a job whose result does not hold
the subtitles it should (sublira-cli's or a peer's; for sort, in order) stops
the benchmark, so that no row compares different work.

Usage: tools/bench_cli.py --cli SUBLIRA_CLI [--peers DIR] [--rounds N] [--formats srt,ssa,...]
       tools/bench_cli.py --pick-cores N   (prints the N most idle cores)
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass, field


@dataclass(frozen=True)
class Format:
    name: str
    code: int
    ext: str
    marker: bytes  # a regular expression for the first line of a subtitle
    fps: tuple = ()  # options a time on this format needs


FORMATS = [
    Format("clock2", 1, "txt", rb"^\d\d:\d\d:\d\d:"),
    Format("clock1", 2, "txt", rb"^\d:\d\d:\d\d:"),
    Format("microdvd", 3, "sub", rb"^\{\d+\}\{\d*\}(?!\d+(\.\d+)?\r?$)", ("--fps", "25")),
    Format("mpl2", 4, "txt", rb"^\[\d+\]\[\d*\]"),
    Format("srt", 5, "srt", rb" --> "),
    Format("subviewer1", 6, "sub", rb"^\[\d\d:\d\d:\d\d\]"),
    Format("ssa", 7, "ssa", rb"^Dialogue:"),
    Format("subviewer2", 8, "sub", rb"^\d\d:\d\d:\d\d\.\d\d,"),
]
BY_NAME = {f.name: f for f in FORMATS}
WRITER_LIMIT = {"ssa": 10000}  # records a writer writes; the others 20,000
IN_MEMORY = 10000  # records sort and lengthen hold


def start_tenths(index):
    """Start of subtitle `index` (from 0) in the generated files, in tenths."""
    return 10 + index * 16


def mpl2(count, order=None):
    lines = []
    for i in order if order is not None else range(count):
        s = start_tenths(i)
        lines.append(f"[{s}][{s + 12}]Subtitle number {i + 1} of the film|and its second line\r\n")
    return "".join(lines).encode()


def count_subtitles(path, fmt):
    with open(path, "rb") as f:
        return len(re.findall(fmt.marker, f.read(), re.M))


def clock(tenths, sep=","):
    s, t = divmod(tenths, 10)
    return f"{s // 3600:02d}:{s // 60 % 60:02d}:{s % 60:02d}{sep}{t}00"


class Files:
    """The inputs of every job, made by sublira-cli from generated MPL2."""

    def __init__(self, cli, folder):
        self.cli, self.folder = cli, folder

    def path(self, name):
        return os.path.join(self.folder, name)

    def make(self, fmt, count, name, order=None):
        source = self.path(name + ".source.txt")
        with open(source, "wb") as f:
            f.write(mpl2(count, order))
        out = self.path(name)
        if fmt.name == "mpl2":
            os.replace(source, out)
            return out
        run([self.cli, "convert", source, "--to", str(fmt.code), "--yes", *fmt.fps, "-o", out])
        os.remove(source)
        return out

    def read_whole(self, fmt, count):
        path = self.make(fmt, count, "probe." + fmt.ext)
        p = subprocess.run([self.cli, "read", path], capture_output=True)
        return p.returncode == 0 and not p.stderr and p.stdout.count(b"\n") == count

    def fixes_whole(self, fmt, count):
        path = self.make(fmt, count, "probe." + fmt.ext)
        with open(path, "rb") as f:
            crlf = f.read()
        with open(path + ".lf", "wb") as f:
            f.write(crlf.replace(b"\r\n", b"\n"))
        p = subprocess.run([self.cli, "fix-line-ends", path + ".lf", "-o", path + ".fixed"],
                           capture_output=True)
        if p.returncode != 0 or p.stderr:
            return False
        with open(path + ".fixed", "rb") as f:
            return f.read() == crlf

    def lf_copy(self, fmt, count, name):
        path = self.make(fmt, count, name + ".crlf")
        with open(path, "rb") as f, open(self.path(name), "wb") as out:
            out.write(f.read().replace(b"\r\n", b"\n"))
        return self.path(name)


def largest(accepts, top=20000):
    """The largest count in 1..top that `accepts` (true up to some count)."""
    low, high = 1, top
    while low < high:
        mid = (low + high + 1) // 2
        low, high = (mid, high) if accepts(mid) else (low, mid - 1)
    return low


def run(argv):
    p = subprocess.run(argv, capture_output=True)
    if p.returncode != 0:
        sys.exit(f"bench_cli: {' '.join(argv)} failed ({p.returncode}): {p.stderr.decode()[:300]}")
    return p.stdout


@dataclass
class Runner:
    name: str
    argv: list
    outputs: list = field(default_factory=list)  # (path, format, expected subtitles)
    times: list = field(default_factory=list)
    peak_kib: int = 0


@dataclass
class Job:
    command: str
    file: str
    runners: list  # sublira-cli first, cp second, then the peers


def spawn_timed(argv):
    """Exit code and wall milliseconds of one run, stdout and stderr to /dev/null."""
    devnull = os.open(os.devnull, os.O_WRONLY)
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)]
    start = time.perf_counter_ns()
    pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
    _, status, _ = os.wait4(pid, 0)
    elapsed = time.perf_counter_ns() - start
    os.close(devnull)
    return os.waitstatus_to_exitcode(status), elapsed / 1e6


def peak_kib(argv):
    """Exit code and peak resident memory of one run. A child keeps the largest
    resident size its process had before exec, so it is started by the small
    /usr/bin/time rather than by this interpreter."""
    with tempfile.NamedTemporaryFile("r") as report:
        p = subprocess.run(["/usr/bin/time", "-f", "%M", "-o", report.name, *argv],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        text = report.read().split()
    return p.returncode, int(text[-1]) if text and text[-1].isdigit() else 0


def in_order(path):
    with open(path, "rb") as f:
        numbers = [int(n) for n in re.findall(rb"Subtitle number (\d+)", f.read())]
    return numbers == sorted(numbers)


def check(job, runner):
    code, runner.peak_kib = peak_kib(runner.argv)
    if code != 0:
        sys.exit(f"bench_cli: {job.command} ({job.file}) by {runner.name} exits {code}: {runner.argv}")
    for path, fmt, expected in runner.outputs:
        got = count_subtitles(path, fmt) if expected is not None else None
        if got != expected:
            sys.exit(f"bench_cli: {job.command} ({job.file}) by {runner.name}: {path} holds {got} "
                     f"subtitles, not {expected}")
        if job.command == "sort" and not in_order(path):
            sys.exit(f"bench_cli: sort ({job.file}) by {runner.name}: {path} is not in order")


def measure(job, rounds):
    for r in job.runners:
        check(job, r)
    for i in range(rounds):
        k = i % len(job.runners)
        for r in job.runners[k:] + job.runners[:k]:
            code, ms = spawn_timed(r.argv)
            if code != 0:
                sys.exit(f"bench_cli: {r.name} exits {code} in round {i + 1}: {r.argv}")
            r.times.append(ms)


class Peers:
    """The other programs, where they are installed."""

    def __init__(self, folder):
        self.ffmpeg = shutil.which("ffmpeg")
        self.ffprobe = shutil.which("ffprobe")
        self.unix2dos = shutil.which("unix2dos")
        self.srt_tool = lambda name: shutil.which("srt-" + name, path="/usr/bin")
        node = shutil.which("node")
        self.js = {}
        for package in ("subsrt", "subsrt-ts"):
            script = os.path.join(folder or "", "node_modules", package, "bin", "subsrt.js")
            if node and folder and os.path.exists(script):
                self.js[package] = [node, script]

    def missing(self):
        names = {"ffmpeg": self.ffmpeg, "ffprobe": self.ffprobe, "unix2dos": self.unix2dos,
                 "python3-srt": self.srt_tool("fixed-timeshift"),
                 "subsrt": "subsrt" in self.js, "subsrt-ts": "subsrt-ts" in self.js}
        return [n for n, present in names.items() if not present]

    def ffmpeg_in(self, fmt, path, *options):
        forced = {"ssa": ["-f", "ass"], "microdvd": ["-subfps", "25"]}.get(fmt.name, [])
        return [self.ffmpeg, "-y", "-loglevel", "error", *options, *forced, "-i", path]

    def ffmpeg_out(self, fmt, path):
        codec = {"srt": "srt", "ssa": "ass"}[fmt.name]  # the two it writes of the eight
        return ["-c:s", codec, "-f", codec, path]


@dataclass
class Sources:
    """One format's inputs: each as large as the command that reads it takes whole."""
    fmt: Format
    n_read: int  # the most subtitles the reader takes (and the writer writes)
    big: str
    n_mem: int  # what sort and lengthen hold, and the SSA writer writes
    mem: str
    unsorted: str  # n_mem subtitles, every pair of neighbours swapped
    n_fix: int
    damaged: str  # n_fix subtitles with LF line ends
    n_stamp: int  # one short of what the writer writes, so that a stamp-line fits
    stamp: str
    n_join: int  # half of what the writer writes, or all the reader takes
    first: str
    second: str


def make_sources(files, fmt):
    name = f"{fmt.name}.{fmt.ext}"
    limit = WRITER_LIMIT.get(fmt.name, 20000)
    n_read = largest(lambda c: files.read_whole(fmt, c), limit)
    n_fix = largest(lambda c: files.fixes_whole(fmt, c), n_read)
    n_mem = min(n_read, IN_MEMORY)
    n_stamp = min(n_read, limit - 1)
    n_join = min(n_read, limit // 2)
    swapped = [i ^ 1 if (i ^ 1) < n_mem else i for i in range(n_mem)]
    first = files.make(fmt, n_join, "first." + name)
    second = files.path("second." + name)
    shutil.copyfile(first, second)
    return Sources(fmt, n_read, files.make(fmt, n_read, "big." + name),
                   n_mem, files.make(fmt, n_mem, "mem." + name), files.make(fmt, n_mem, "unsorted." + name, swapped),
                   n_fix, files.lf_copy(fmt, n_fix, "lf." + name),
                   n_stamp, files.make(fmt, n_stamp, "stamp." + name), n_join, first, second)


class JobMaker:
    """Puts together each job's processes: sublira-cli, cp of its input, the peers."""

    def __init__(self, cli, peers, work):
        self.cli, self.peers, self.work = cli, peers, work
        os.makedirs(self.out("copies"), exist_ok=True)

    def out(self, name):
        return os.path.join(self.work, name)

    def job(self, command, fmt, source, count, sublira, expected, target=None, peers=(), more_outputs=(),
            copied=None, label=None):
        """`peers` holds (name, argv, output) with an output of the target format."""
        t = target or fmt
        runners = [Runner("sublira-cli", [self.cli, *sublira], [(self.out("cli." + t.ext), t, expected), *more_outputs]),
                   Runner("cp", ["cp", *(copied or [source, self.out("copy")])])]
        runners += [Runner(n, argv, [(o, t, expected)] if o else []) for n, argv, o in peers]
        label = label or f"{count:,} subtitles, {os.path.getsize(source) / 1024:,.0f} KiB"
        return Job(command, f"{fmt.name} ({label})", runners)


def shift_and_sync_jobs(m, src):
    fmt, big, n, peers, out = src.fmt, src.big, src.n_read, m.peers, m.out
    srt = fmt.name == "srt"
    o = out("cli." + fmt.ext)
    shifters = []
    if peers.ffmpeg and fmt.name in ("srt", "ssa"):
        shifters.append(("ffmpeg", [*peers.ffmpeg_in(fmt, big, "-itsoffset", "2"),
                                    *peers.ffmpeg_out(fmt, out("ffmpeg." + fmt.ext))], out("ffmpeg." + fmt.ext)))
    if srt and peers.srt_tool("fixed-timeshift"):
        shifters.append(("python3-srt", [peers.srt_tool("fixed-timeshift"), "--seconds", "2", "-i", big,
                                         "-o", out("py.srt")], out("py.srt")))
    if srt:
        for name, js in peers.js.items():
            shifters.append((name, [*js, "resync", "--offset", "+2000", big, out(name + ".srt")], out(name + ".srt")))
    shift = m.job("shift", fmt, big, n, ["shift", big, "--by", "+0:00:02", *fmt.fps, "-o", o, "--yes"], n,
                  peers=shifters)

    # the first subtitle to 0:00:02, the last one a minute later than it is
    last_start = start_tenths(n - 1)
    to_last = last_start // 10 + 60
    syncers = []
    if srt and peers.srt_tool("linear-timeshift"):
        syncers.append(("python3-srt", [peers.srt_tool("linear-timeshift"), "-i", big, "-o", out("py.srt"),
                                        "--f1", clock(start_tenths(0)), "--t1", "00:00:02,000",
                                        "--f2", clock(last_start), "--t2", clock(to_last * 10)], out("py.srt")))
    second = f"{n}={to_last // 3600}:{to_last // 60 % 60:02d}:{to_last % 60:02d}"
    sync = m.job("sync", fmt, big, n, ["sync", big, "--first", "1=0:00:02", "--second", second, *fmt.fps,
                                       "-o", o, "--yes"], n, peers=syncers)
    return [shift, sync]


def convert_jobs(m, src):
    fmt, peers, out = src.fmt, m.peers, m.out
    jobs = []
    for target in FORMATS:
        if target is fmt:
            continue
        source, count = (src.mem, src.n_mem) if target.name in WRITER_LIMIT else (src.big, src.n_read)
        converters = []
        if peers.ffmpeg and target.name in ("srt", "ssa"):
            converters.append(("ffmpeg", [*peers.ffmpeg_in(fmt, source),
                                          *peers.ffmpeg_out(target, out("ffmpeg." + target.ext))],
                               out("ffmpeg." + target.ext)))
        if fmt.name == "srt" and target.name == "ssa":
            for name, js in peers.js.items():
                converters.append((name, [*js, "convert", source, out(name + ".ssa")], out(name + ".ssa")))
        jobs.append(m.job(f"convert to {target.name}", fmt, source, count,
                          ["convert", source, "--to", str(target.code), *(fmt.fps or target.fps),
                           "-o", out("cli." + target.ext), "--yes"], count, target, converters))
    return jobs


def repair_jobs(m, src):
    fmt, peers, out = src.fmt, m.peers, m.out
    o = out("cli." + fmt.ext)
    sorters = []
    if fmt.name == "srt" and peers.srt_tool("normalise"):
        sorters.append(("python3-srt", [peers.srt_tool("normalise"), "-i", src.unsorted, "-o", out("py.srt")],
                        out("py.srt")))
    if fmt.name == "srt" and peers.ffmpeg:  # its SSA reader keeps the order of the file
        sorters.append(("ffmpeg", [*peers.ffmpeg_in(fmt, src.unsorted), *peers.ffmpeg_out(fmt, out("ffmpeg.srt"))],
                        out("ffmpeg.srt")))
    fixers = []
    if peers.unix2dos:
        fixers.append(("unix2dos", [peers.unix2dos, "-q", "-n", src.damaged, out("dos." + fmt.ext)],
                       out("dos." + fmt.ext)))
    return [
        m.job("sort", fmt, src.unsorted, src.n_mem, ["sort", src.unsorted, "-o", o, "--yes"], src.n_mem,
              peers=sorters),
        # every subtitle is shorter than its text needs; joining them changes the count
        m.job("lengthen", fmt, src.mem, src.n_mem, ["lengthen", src.mem, "-o", o, "--yes"], None),
        m.job("fix-line-ends", fmt, src.damaged, src.n_fix, ["fix-line-ends", src.damaged, "-o", o, "--yes"],
              src.n_fix, peers=fixers),
        m.job("stamp", fmt, src.stamp, src.n_stamp,
              ["stamp", src.stamp, "--end", "Timing corrected by the benchmark", "-o", o, "--yes"], src.n_stamp + 1),
    ]


def join_and_split_jobs(m, src):
    fmt, peers, out = src.fmt, m.peers, m.out
    srt = fmt.name == "srt"
    o = out("cli." + fmt.ext)
    # the SRT join by the end of the first file's last subtitle, as ffmpeg's concatenation moves it
    last_end = start_tenths(src.n_join - 1) + 12
    joiners = []
    if srt and peers.ffmpeg:
        listing = out("join.list")
        with open(listing, "w") as f:
            f.write(f"file '{src.first}'\nfile '{src.second}'\n")
        joiners.append(("ffmpeg", [peers.ffmpeg, "-y", "-loglevel", "error", "-f", "concat", "-safe", "0",
                                   "-i", listing, *peers.ffmpeg_out(fmt, out("ffmpeg.srt"))], out("ffmpeg.srt")))
    join = m.job("join", fmt, src.first, src.n_join,
                 ["join", src.first, src.second, *(["--by", str(last_end)] if srt else []), "-o", o, "--yes"],
                 2 * src.n_join, peers=joiners, copied=[src.first, src.second, out("copies")],
                 label=f"2 x {src.n_join:,} subtitles, 2 x {os.path.getsize(src.first) / 1024:,.0f} KiB")

    # in the middle; the SRT one 1 s before the first subtitle of the second part, as ffmpeg cuts at a time
    half = src.n_read // 2
    with open(src.big, "rb") as f:
        starts = [i + 1 for i, line in enumerate(f.read().split(b"\n")) if re.search(fmt.marker, line)]
    at = starts[half] - (1 if srt else 0)  # an SRT subtitle begins at its counter line
    cut = start_tenths(half) - 10
    o2 = out("cli2." + fmt.ext)
    split = m.job("split", fmt, src.big, src.n_read,
                  ["split", src.big, "--at", str(at), *(["--by", str(cut)] if srt else []), "-o", o, "-o2", o2,
                   "--yes"], half, more_outputs=[(o2, fmt, src.n_read - half)])
    if srt and peers.ffmpeg:
        seconds = f"{cut / 10:.1f}"
        split.runners.append(Runner("ffmpeg", [*peers.ffmpeg_in(fmt, src.big), "-t", seconds,
                                               *peers.ffmpeg_out(fmt, out("ffmpeg.srt")), "-ss", seconds,
                                               *peers.ffmpeg_out(fmt, out("ffmpeg2.srt"))],
                                    [(out("ffmpeg.srt"), fmt, half), (out("ffmpeg2.srt"), fmt, src.n_read - half)]))
    return [join, split]


def query_jobs(m, src):
    """detect and info print; the peers name the format, or count the subtitles."""
    fmt, big, peers = src.fmt, src.big, m.peers
    detectors, counters = [], []
    if peers.ffprobe and fmt.name != "ssa":  # ffprobe does not take this SSA header for SSA
        detectors.append(("ffprobe", [peers.ffprobe, "-v", "error", "-show_entries", "format=format_name",
                                      "-of", "csv=p=0", big], None))
    if fmt.name in ("srt", "microdvd"):
        for name, js in peers.js.items():
            detectors.append((name, [*js, "detect", big], None))
    if peers.ffprobe:
        counters.append(("ffprobe", [peers.ffprobe, "-v", "error", *(["-f", "ass"] if fmt.name == "ssa" else []),
                                     "-count_packets", "-show_entries", "stream=nb_read_packets",
                                     "-of", "csv=p=0", big], None))
    return [m.job(command, fmt, big, src.n_read, [command, big], None, peers=p)
            for command, p in (("detect", detectors), ("info", counters))]


def build_jobs(cli, files, peers, work, formats):
    m = JobMaker(cli, peers, work)
    jobs = []
    for fmt in formats:
        src = make_sources(files, fmt)
        for group in (shift_and_sync_jobs, convert_jobs, repair_jobs, join_and_split_jobs, query_jobs):
            jobs += group(m, src)
    return jobs


def median_ratio(a, b):
    return statistics.median(x / y for x, y in zip(a, b))


def table(jobs):
    rows = ["| Command | File | Sublira ms | cp ms | x cp | Sublira peak MiB "
            "| Fastest peer | Peer ms | x peer | Peer peak MiB |",
            "|---|---|--:|--:|--:|--:|---|--:|--:|--:|"]
    for job in jobs:
        cli, cp, *others = job.runners
        line = (f"| {job.command} | {job.file} | {statistics.median(cli.times):.1f} "
                f"| {statistics.median(cp.times):.1f} | {median_ratio(cli.times, cp.times):.1f} "
                f"| {cli.peak_kib / 1024:.1f} |")
        if others:
            peer = min(others, key=lambda r: statistics.median(r.times))
            line += (f" {peer.name} | {statistics.median(peer.times):.1f} "
                     f"| {median_ratio(cli.times, peer.times):.2f} | {peer.peak_kib / 1024:.1f} |")
        else:
            line += " - | - | - | - |"
        rows.append(line)
    return "\n".join(rows)


def pick_cores(count):
    def sample():
        with open("/proc/stat") as f:
            return {line.split()[0]: [int(v) for v in line.split()[1:]]
                    for line in f if re.match(r"cpu\d", line)}
    allowed = os.sched_getaffinity(0)
    before = sample()
    time.sleep(1.0)
    after = sample()
    idle = {}
    for cpu, values in after.items():
        n = int(cpu[3:])
        if n in allowed:
            delta = [a - b for a, b in zip(values, before[cpu])]
            idle[n] = (delta[3] + delta[4]) / max(1, sum(delta))
    return sorted(sorted(idle, key=idle.get, reverse=True)[:count])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--cli")
    parser.add_argument("--peers")
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--formats", default=",".join(f.name for f in FORMATS),
                        help="the sources to time, by name (all eight by default)")
    parser.add_argument("--pick-cores", type=int)
    args = parser.parse_args()
    if args.pick_cores:
        print(",".join(map(str, pick_cores(args.pick_cores))))
        return
    peers = Peers(args.peers)
    load_at_start = f"{os.getloadavg()[0]:.2f}"
    # Files in memory where the system has such a folder: the disk is shared with
    # whatever else runs, and none of the programs timed here syncs its files.
    folder = os.environ.get("BENCH_DIR") or ("/dev/shm" if os.access("/dev/shm", os.W_OK) else None)
    with tempfile.TemporaryDirectory(prefix="bench_cli.", dir=folder) as work:
        files = Files(os.path.abspath(args.cli), os.path.join(work, "in"))
        os.makedirs(files.folder)
        formats = [BY_NAME[name] for name in args.formats.split(",")]
        jobs = build_jobs(os.path.abspath(args.cli), files, peers, work, formats)
        print(f"{len(jobs)} jobs, {args.rounds} rounds; peers not installed: "
              f"{', '.join(peers.missing()) or 'none'}", file=sys.stderr)
        for i, job in enumerate(jobs):
            print(f"[{i + 1}/{len(jobs)}] {job.command} {job.file}", file=sys.stderr)
            measure(job, args.rounds)
    cores = ",".join(map(str, sorted(os.sched_getaffinity(0))))
    print(f"Medians of {args.rounds} rounds on cores {cores}, files in {folder or tempfile.gettempdir()}; load average "
          f"{load_at_start} at the start, {os.getloadavg()[0]:.2f} at the end\n")
    print(table(jobs))


if __name__ == "__main__":
    main()
