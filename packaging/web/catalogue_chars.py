#!/usr/bin/env python3
"""Writes every character of a catalogue's translations, once each, in code-point order: the
characters a CJK font subset must hold to draw that language's texts; for Japanese, with the
whole of its two syllabaries, in which a player can write any name.
Usage: catalogue_chars.py CATALOGUE.ts OUT.txt"""

import sys
import xml.etree.ElementTree as ElementTree


def translated_text(root):
    """All of a catalogue's translations, run together."""
    return "".join("".join(translation.itertext()) for translation in root.iter("translation"))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    catalogue, out = sys.argv[1:]
    root = ElementTree.parse(catalogue).getroot()
    chars = set(translated_text(root)) - {"\n", "\r", "\t"}
    if root.get("language", "").startswith("ja"):
        # Hiragana and katakana, with their marks.
        chars.update(map(chr, range(0x3041, 0x30FF + 1)))
    with open(out, "w", encoding="utf-8") as text:
        text.write("".join(sorted(chars)) + "\n")


if __name__ == "__main__":
    main()
