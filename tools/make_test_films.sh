#!/usr/bin/env bash
# Makes the films the player's end-to-end cases open, in the folder given:
#   counter_25fps.avi      12 s of uncompressed 8-bit video at 25 frames a second,
#                          each frame's number drawn large in its middle
#   unknown_codec.avi      the same 2 s in a codec the system has no decoder for
#   cut_short.avi          the first film cut off after 300 kB
#   not_a_film.avi         a text file named like a film
#   huge_frame.avi         the first film with a frame of 0x7FFFFFFF x 0x7FFFFFFF pixels in
#                          its headers, which the system's video code would overrun its memory on
#   frames_beyond.avi      the first film whose main header counts 0x7FFFFFFF frames
set -euo pipefail
out="$1"
mkdir -p "$out"
font=/usr/share/wine/fonts/tahoma.ttf
counter="drawtext=fontfile=$font:text='%{frame_num}':fontsize=44:fontcolor=yellow:x=(w-tw)/2:y=(h-th)/2"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "color=c=navy:s=160x120:r=25:d=12" \
       -vf "$counter,vflip" -c:v rawvideo -pix_fmt pal8 "$out/counter_25fps.tmp.avi"
# ffmpeg stores raw frames top-down (a negative height), which the system's
# video drawing does not show; the frames were flipped above, so a positive
# height makes them the usual bottom-up picture. (Under Wine the video
# device shows 8- and 32-bit frames; 24-bit ones come out garbled.)
python3 - "$out/counter_25fps.tmp.avi" <<'PYTHON'
import struct, sys
with open(sys.argv[1], 'r+b') as film:
    head = film.read(8192)
    at = head.index(b'strf') + 8 + 8
    height, = struct.unpack('<i', head[at:at + 4])
    film.seek(at)
    film.write(struct.pack('<i', abs(height)))
PYTHON
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "color=c=navy:s=160x120:r=25:d=2" \
       -vf "$counter" -c:v ffv1 "$out/unknown_codec.avi"
head -c 300000 "$out/counter_25fps.tmp.avi" > "$out/cut_short.avi"
python3 - "$out/counter_25fps.tmp.avi" "$out/huge_frame.avi" "$out/frames_beyond.avi" <<'PYTHON'
import struct, sys
film = open(sys.argv[1], 'rb').read()
def changed(fields):
    data = bytearray(film)
    for chunk, offset, value in fields:
        struct.pack_into('<I', data, film.index(chunk) + 8 + offset, value)
    return bytes(data)
huge = 0x7FFFFFFF
# The main header's width and height, the picture format's width and height.
open(sys.argv[2], 'wb').write(changed([(b'avih', 32, huge), (b'avih', 36, huge), (b'strf', 4, huge), (b'strf', 8, huge)]))
# The main header's total frames.
open(sys.argv[3], 'wb').write(changed([(b'avih', 16, huge)]))
PYTHON
printf '1\r\n00:00:01,000 --> 00:00:02,000\r\nNot a film\r\n' > "$out/not_a_film.avi"
mv "$out/counter_25fps.tmp.avi" "$out/counter_25fps.avi"
