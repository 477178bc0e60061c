#!/usr/bin/env python3
"""Packs a sheet of baked pieces as Qt's qCompress does (the unpacked size, 4 bytes big-endian,
then zlib at its best), so that the program unpacks it with qUncompress. No names or times.
Usage: pack_sheet.py RAW PACKED"""

import struct
import sys
import zlib


def main():
    source, target = sys.argv[1:3]
    with open(source, "rb") as raw:
        pixels = raw.read()
    with open(target, "wb") as packed:
        packed.write(struct.pack(">I", len(pixels)) + zlib.compress(pixels, 9))


if __name__ == "__main__":
    main()
