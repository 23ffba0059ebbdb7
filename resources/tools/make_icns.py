#!/usr/bin/env python3
"""Packs square PNG pictures into a macOS icon file (.icns).

An icon file is the magic 'icns' and the file's total length (32-bit,
big-endian), followed by chunks of a four-letter type, the chunk's length
(header included, 32-bit, big-endian) and the chunk's data. Since macOS 10.7
the data of the types below may be a whole PNG file, so no image needs to be
converted: the chunk type only says the picture's size.

    make_icns.py OUTPUT.icns PICTURE.png [PICTURE.png ...]
"""

import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"

# Chunk type of a PNG chunk for each edge length in pixels.
CHUNK_TYPES = {
    16: b"icp4",
    32: b"icp5",
    64: b"icp6",
    128: b"ic07",
    256: b"ic08",
    512: b"ic09",
    1024: b"ic10",
}


def png_size(data, name):
    """The width and height of a PNG file, read from its IHDR chunk."""
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        raise ValueError(f"{name}: not a PNG file")
    return struct.unpack(">II", data[16:24])


def icon_chunk(path):
    with open(path, "rb") as picture:
        data = picture.read()
    width, height = png_size(data, path)
    if width != height or width not in CHUNK_TYPES:
        sizes = ", ".join(str(size) for size in sorted(CHUNK_TYPES))
        raise ValueError(f"{path}: {width} x {height}; an icon picture must be "
                         f"square with an edge of {sizes}")
    return CHUNK_TYPES[width] + struct.pack(">I", 8 + len(data)) + data


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    output, pictures = argv[1], argv[2:]
    try:
        chunks = b"".join(icon_chunk(path) for path in pictures)
    except (OSError, ValueError) as error:
        sys.stderr.write(f"make_icns.py: {error}\n")
        return 1
    with open(output, "wb") as icns:
        icns.write(b"icns" + struct.pack(">I", 8 + len(chunks)) + chunks)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
