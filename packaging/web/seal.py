#!/usr/bin/env python3
"""Seals a release of the page: writes into its service worker (sw.js) the SHA-256 of every
file the worker keeps, and the release's name, made of the game's version and a digest of
those files. The worker keeps a file only when its bytes match, so that its cache holds this
release whole or nothing. The files are the keys of the worker's FILES line, "./" standing for
index.html; run again after a file of the folder changes (the tests do, when they put their
own build of the program in place).
Usage: seal.py SITE_FOLDER"""

import gzip
import hashlib
import json
import os
import re
import subprocess
import sys

FILES_LINE = re.compile(r"^const FILES = (\{.*\});$", re.MULTILINE)
RELEASE_LINE = re.compile(r'^const RELEASE = "([^"]*)-[0-9a-f]*";$', re.MULTILINE)


def file_digest(site, name):
    path = os.path.join(site, "index.html" if name == "./" else name)
    with open(path, "rb") as data:
        return hashlib.sha256(data.read()).hexdigest()


def checks_files(site):
    """Whether the site's worker checks its files (a page from before it did has nothing to
    seal)."""
    with open(os.path.join(site, "sw.js"), encoding="utf-8") as source:
        return FILES_LINE.search(source.read()) is not None


def seal(site):
    worker = os.path.join(site, "sw.js")
    with open(worker, encoding="utf-8") as source:
        text = source.read()
    files, release = FILES_LINE.search(text), RELEASE_LINE.search(text)
    if not files or not release:
        raise SystemExit("seal.py: %s has no FILES or RELEASE line" % worker)
    digests = {name: file_digest(site, name) for name in json.loads(files.group(1))}
    tag = hashlib.sha256("".join(digests.values()).encode()).hexdigest()[:16]
    text = text[:files.start(1)] + json.dumps(digests, separators=(", ", ": ")) + text[files.end(1):]
    release = RELEASE_LINE.search(text)
    text = text[:release.start()] + 'const RELEASE = "%s-%s";' % (release.group(1), tag) + text[release.end():]
    with open(worker, "w", encoding="utf-8") as target:
        target.write(text)
    # A host sends the precompressed copies in its place: they must be of the sealed worker,
    # or a folder sealed again would go on serving the old one, whose install then fails.
    data = text.encode("utf-8")
    if os.path.exists(worker + ".gz"):
        with open(worker + ".gz", "wb") as target:
            target.write(gzip.compress(data, compresslevel=9, mtime=0))
    if os.path.exists(worker + ".br"):
        with open(worker + ".br", "wb") as target:
            subprocess.run(["brotli", "-q", "11", "-c", worker], stdout=target, check=True)
    return tag


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    seal(sys.argv[1])
