#!/usr/bin/env python3
"""The page's download as a server sends it, gzip-compressed: every file the page loads (not
the licence texts), each size printed, the sum held to a limit.
Usage: size.py SITE_FOLDER LIMIT_BYTES"""

import gzip
import os
import sys


def main():
    site, limit = sys.argv[1], int(sys.argv[2])
    total = 0
    for root, dirs, files in os.walk(site):
        dirs[:] = sorted(d for d in dirs if d != "licences")
        for name in sorted(files):
            if name == "NOTICES.txt":
                continue
            path = os.path.join(root, name)
            with open(path, "rb") as data:
                raw = data.read()
            packed = len(gzip.compress(raw, compresslevel=9, mtime=0))
            total += packed
            print("  %-32s %10d bytes, %10d gzip" % (os.path.relpath(path, site), len(raw), packed))
    print("web: the page's download is %.2f MB gzip (limit %.2f MB)" % (total / 1e6, limit / 1e6))
    if total > limit:
        sys.exit("web: FAILED: the download is over its limit")


if __name__ == "__main__":
    main()
