#!/usr/bin/env bash
# Makes the film the automatic synchronization's end-to-end cases align to,
# in the folder given, with the shared generator (../shared/autosync: each
# line spoken by espeak-ng at its true time over a noise bed) and ffmpeg:
#   sync_film_wrong.srt   the first 80 lines of a real SRT file, 2.5 s late and
#                         stretched from 23.976 to 25 frames a second
#   sync_film_ref.srt     another language's correctly timed file of it (lines
#                         missing, merged, split, jittered)
#   sync_film_mp3.avi     a small picture with the film's sound as MP3,
#   sync_film_ac3.avi       and as AC-3
# Both subtitle files have CR LF line ends, as the program writes them.
set -euo pipefail
out="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
shared="${SUBLIRA_SHARED_DIR:-$root/../shared}"
generator="$shared/autosync"
source_srt="$shared/realworld/files/040__alexpoint__How_I_Met_Your_Mother_-_3x01_-_Wait_For_It.en.srt"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

/usr/bin/python3 - "$source_srt" "$work/source.srt" <<'PYTHON'
import sys
blocks = open(sys.argv[1], 'rb').read().decode('latin-1').replace('\r\n', '\n').split('\n\n')
open(sys.argv[2], 'w', encoding='latin-1', newline='\n').write('\n\n'.join(blocks[:80]) + '\n\n')
PYTHON
/usr/bin/python3 "$generator/mkfilm.py" "$work/source.srt" "$work/film" --level noisy --seed 4 --jobs 4 >/dev/null
/usr/bin/python3 "$generator/bench.py" variants "$work/film" >/dev/null
crlf() { sed 's/$/\r/' "$1" > "$2"; }
crlf "$work/film.v/off+rate+.srt" "$out/sync_film_wrong.srt"
crlf "$work/film.v/ref.srt" "$out/sync_film_ref.srt"

ff() { ffmpeg -hide_banner -loglevel error -y "$@"; }
picture="color=c=navy:s=32x24:r=5"
ff -f lavfi -i "$picture" -i "$work/film.wav" -c:v rawvideo -pix_fmt bgr24 -c:a libmp3lame -b:a 48k -shortest \
   "$out/sync_film_mp3.avi"
ff -f lavfi -i "$picture" -i "$work/film.wav" -c:v rawvideo -pix_fmt bgr24 -ar 48000 -c:a ac3 -b:a 96k -shortest \
   "$out/sync_film_ac3.avi"
