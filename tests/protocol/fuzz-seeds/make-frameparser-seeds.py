#!/usr/bin/env python3
"""Writes the frame parser's fuzz seeds: device frames of each length class.

The fuzz target reads its input through FuzzedDataProvider, which takes
integers from the end of the input and byte runs from the front. Each seed is
therefore the frame's bytes, followed by trailing bytes that make the target
read them as "noise" chunks of at most 64 bytes (chunk kind 0 and the chunk
length, both taken from the end), so the parser sees the frame byte for byte.
Run it from this folder after a change to the frame layout.
"""
import os

POLYNOMIAL = 0x04C11DB7


def crc32_words(data):
    crc = 0xFFFFFFFF
    for start in range(0, len(data), 4):
        word = int.from_bytes(data[start:start + 4], "little")
        for bit in range(31, -1, -1):
            top = crc >> 31
            crc = (crc << 1) & 0xFFFFFFFF
            if top != (word >> bit) & 1:
                crc ^= POLYNOMIAL
    return crc


def device_frame(cmd, payload, announced=None):
    length = len(payload) if announced is None else announced
    covered = bytes([cmd, length & 0xFF, length >> 8]) + payload
    return b"\xaa\xcc" + covered + bytes([crc32_words(covered) & 0xFF])


def as_noise(stream):
    tail = bytearray()
    for start in range(0, len(stream), 64):
        size = min(64, len(stream) - start)
        tail[:0] = bytes([size, 0])  # read from the end: kind 0, then the size
    return bytes(stream) + bytes(tail)


# The host's own sample: the serial-number query answered with one byte.
assert crc32_words(bytes([0x14, 0x01, 0x00, 0x08])) & 0xFF == 0x01

SEEDS = {
    "empty-payload": device_frame(0x00, b""),
    "one-byte": device_frame(0x14, b"\x08"),
    "connect-reply": device_frame(0x00, bytes([0x00, 0x02, 0x11, 0x10]) + (1002067).to_bytes(4, "little")),
    "block-reply": device_frame(0x00, bytes([0x02, 0x03, 0x00, 0x08, 0x00, 0x00, 0x01])),
    "block-command-size": device_frame(0x00, bytes(range(256)) * 1 + bytes(6)),
    "largest-payload": device_frame(0x33, bytes((i * 7) & 0xFF for i in range(300))),
    "over-the-limit": device_frame(0x33, bytes(301), announced=301),
    "two-frames-and-noise": b"\xaa\xaa\xcc" + device_frame(0x15, b"\x0f\x2b\x0c\x01\x17\x00\x00")
    + b"\x00\xcc" + device_frame(0x00, b"\x04\x13\x4a\x0f\x00"),
}

here = os.path.dirname(os.path.abspath(__file__))
for name, stream in SEEDS.items():
    with open(os.path.join(here, "frameparser", name), "wb") as seed:
        seed.write(as_noise(stream))
