#!/usr/bin/env python3
"""Packs a Qt Linguist catalogue (translations/kelvane_<name>.ts) for the page: records of
context, English and translation, each ended by a NUL byte, in the catalogue's order, the
unfinished, vanished and empty translations left out (they show in English, as in Qt). The
layout direction's entry is kept, for the core reads the windows' direction from it; the
toolkit's own texts (its edit boxes' menus), which the page never shows, are left out.
Usage: catalogue.py IN.ts OUT.cat"""

import sys
import xml.etree.ElementTree as ET


def records(path):
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name") or ""
        if not (name.startswith("TF") or name in ("WebPage", "QGuiApplication")):
            continue
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            if name == "QGuiApplication" and source != "QT_LAYOUT_DIRECTION":
                continue
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            text = "".join(translation.itertext()) if translation.find("numerusform") is None else \
                (translation.findtext("numerusform") or "")
            if not text:
                continue
            yield name, source, text


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    packed = bytearray()
    for fields in records(sys.argv[1]):
        for field in fields:
            data = field.encode("utf-8")
            if b"\0" in data:
                sys.exit("catalogue.py: a NUL byte in %s" % sys.argv[1])
            packed += data + b"\0"
    with open(sys.argv[2], "wb") as out:
        out.write(packed)


if __name__ == "__main__":
    main()
