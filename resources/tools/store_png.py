#!/usr/bin/env python3
"""Rewrites a PNG file so that decoding it is little more than a copy.

Usage: store_png.py INPUT OUTPUT

The pixels are kept as they are; only their encoding changes: every row gets
filter type 0 (none) and the image data is one zlib stream of stored
(uncompressed) blocks. The pictures of the window's first frame are stored
this way, because inflating and unfiltering them is a measurable part of the
time to that frame; the resource file then keeps them uncompressed too.

Only non-interlaced 8-bit grey, RGB, grey-alpha and RGBA files are accepted
(what rsvg-convert writes); anything else is refused rather than guessed at.
"""

import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


def chunks(data):
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    pos = len(SIGNATURE)
    while pos < len(data):
        if pos + 8 > len(data):
            raise ValueError("truncated chunk header")
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length:
            raise ValueError("truncated chunk")
        yield kind, body
        pos += 12 + length


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def unfilter(raw, width, height, bpp):
    stride = width * bpp
    rows = []
    previous = bytearray(stride)
    pos = 0
    for _ in range(height):
        if pos + 1 + stride > len(raw):
            raise ValueError("image data shorter than the header says")
        kind = raw[pos]
        line = bytearray(raw[pos + 1:pos + 1 + stride])
        pos += 1 + stride
        if kind > 4:
            raise ValueError("unknown filter type %d" % kind)
        for i in range(stride if kind else 0):
            left = line[i - bpp] if i >= bpp else 0
            up = previous[i]
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + ((left + up) >> 1)) & 0xFF
            else:
                corner = previous[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + paeth(left, up, corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return rows


def chunk(kind, body):
    return (struct.pack(">I", len(body)) + kind + body
            + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))


def store(data):
    header = None
    idat = bytearray()
    kept = []
    for kind, body in chunks(data):
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        elif kind != b"IEND":
            kept.append((kind, body))
    if header is None:
        raise ValueError("no IHDR chunk")
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", header)
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        raise ValueError("only non-interlaced 8-bit grey, RGB and RGBA pictures are stored")
    rows = unfilter(zlib.decompress(bytes(idat)), width, height, CHANNELS[colour])
    plain = b"".join(b"\x00" + row for row in rows)
    out = bytearray(SIGNATURE)
    out += chunk(b"IHDR", header)
    for kind, body in kept:
        out += chunk(kind, body)
    out += chunk(b"IDAT", zlib.compress(plain, 0))
    out += chunk(b"IEND", b"")
    return bytes(out)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], "rb") as f:
        data = f.read()
    try:
        stored = store(data)
    except (ValueError, zlib.error) as error:
        sys.stderr.write("%s: %s\n" % (argv[1], error))
        return 1
    with open(argv[2], "wb") as f:
        f.write(stored)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
