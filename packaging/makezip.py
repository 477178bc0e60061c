#!/usr/bin/env python3
"""Packs a folder into a zip the same way every time: members in name order under one top
folder, every time stamp SOURCE_DATE_EPOCH (as UTC), fixed permissions, no owner, no extra
fields. Usage: makezip.py FOLDER TOP OUT.zip"""

import os
import sys
import time
import zipfile


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    folder, top, out = sys.argv[1:]
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    # A zip's dates start in 1980.
    stamp = time.gmtime(max(epoch, 315532800))[:6]
    paths = []
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in files:
            paths.append(os.path.relpath(os.path.join(root, name), folder))
    paths.sort(key=lambda p: p.replace(os.sep, "/"))
    part = out + ".part"
    with zipfile.ZipFile(part, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for path in paths:
            member = zipfile.ZipInfo(top + "/" + path.replace(os.sep, "/"), stamp)
            member.compress_type = zipfile.ZIP_DEFLATED
            member.create_system = 0  # written as on Windows: no Unix owner or mode
            member.external_attr = 0x20  # the archive attribute, as Windows' own zips have
            with open(os.path.join(folder, path), "rb") as source:
                archive.writestr(member, source.read(), compresslevel=9)
    os.replace(part, out)


if __name__ == "__main__":
    main()
