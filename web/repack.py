#!/usr/bin/env python3
"""Packs PNG files again, losslessly and as small as zlib makes them, with no time or text
chunks: the same pixels, fewer bytes to download. Usage: repack.py FILE.png..."""

import sys

from PIL import Image


def main():
    for path in sys.argv[1:]:
        with Image.open(path) as image:
            image.load()
            pixels = image.copy()
        pixels.save(path, optimize=True)


if __name__ == "__main__":
    main()
