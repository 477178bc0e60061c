#!/usr/bin/env python3
"""The page's download as a server sends it: the program, its loader, the page, its style, its
manifest and the fallback font every page fetches once it is up, each gzip-compressed (as the
page's .gz copies are), each size printed and the sum held to a limit; with the brotli sum of
the .br copies beside the files, which hosts that speak brotli send instead. The icons, which a
browser fetches only to show or install the page, and the CJK fonts, each fetched by its
language's page alone, are listed and not counted; neither are the notices and licences.
Usage: size.py SITE_FOLDER LIMIT_BYTES"""

import gzip
import os
import sys

COUNTED = (".wasm", ".js", ".html", ".css", ".webmanifest", "DejaVuSans-Subset.ttf")
COPIES = (".gz", ".br")


def main():
    site, limit = sys.argv[1], int(sys.argv[2])
    total = brotli_total = 0
    for root, dirs, files in os.walk(site):
        dirs[:] = sorted(d for d in dirs if d != "licences")
        for name in sorted(files):
            if name.endswith(COPIES) or name == "NOTICES.txt":
                continue
            path = os.path.join(root, name)
            with open(path, "rb") as data:
                raw = data.read()
            packed = len(gzip.compress(raw, compresslevel=9, mtime=0))
            brotli = os.path.getsize(path + ".br") if os.path.exists(path + ".br") else None
            counted = name.endswith(COUNTED)
            if counted:
                total += packed
                brotli_total += brotli if brotli is not None else packed
            print("  %-32s %10d bytes, %10d gzip%s%s" % (
                os.path.relpath(path, site), len(raw), packed,
                ", %10d brotli" % brotli if brotli is not None else "",
                "" if counted else " (not counted)"))
    print("web: the page's download is %.2f MB gzip (limit %.2f MB)%s" % (
        total / 1e6, limit / 1e6,
        ", %.2f MB brotli" % (brotli_total / 1e6) if brotli_total != total else ""))
    if total > limit:
        sys.exit("web: FAILED: the download is over its limit")


if __name__ == "__main__":
    main()
