#!/usr/bin/env python3
"""A maskable icon: the game's icon in the middle of a square of the page's colour, inside the
circle that every launcher's mask keeps (the middle 80 %), so that no mask cuts into it.
Usage: maskable.py ICON.png SIZE #RRGGBB OUT.png   (ICON.png drawn at about 0.6 x SIZE)"""

import sys

from PIL import Image


def main():
    icon_path, size, colour, out = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
    icon = Image.open(icon_path).convert("RGBA")
    square = Image.new("RGBA", (size, size), colour)
    square.alpha_composite(icon, ((size - icon.width) // 2, (size - icon.height) // 2))
    square.convert("RGB").save(out, optimize=True)


if __name__ == "__main__":
    main()
