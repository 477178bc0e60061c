#!/usr/bin/env python3
"""Builds the page into a site folder from the tree: the core compiled to WebAssembly with
Debian's emscripten, the windows made from ui/*.ui, the catalogues packed, the pictures and
icons drawn by the native tools, the service worker sealed, and precompressed copies of the
text files and the module. The same tree gives the same bytes, wherever and whenever built.
Usage: build.py TREE BUILD_FOLDER HOST_TOOLS SITE_FOLDER   (SOURCE_DATE_EPOCH set)"""

import gzip
import json
import os
import re
import shutil
import subprocess
import sys
import time

PYTHON = "/usr/bin/python3"
# The core and the rules the page runs: everything that decides, no toolkit. The generator's
# shared instance and the system clock stay out: the page gives the core the browser's clock.
CORE_SOURCES = ["web/core_api.cpp", "core/Catalogue.cpp", "core/Direction.cpp", "core/Languages.cpp",
                "core/Names.cpp", "core/Styles.cpp", "core/Texts.cpp", "rules/Board.cpp",
                "rules/Opponent.cpp", "rules/Game.cpp"]
MODULES = ["page.js", "core.js", "actuator.js", "flow.js", "input.js"]
ICON_SIZES = ["32", "128", "180", "192", "512"]
PAGE_COLOUR = "#3a6ea5"
SUMMARY = "Noughts and crosses with pictures, for one or two players"


def run(*command, **options):
    subprocess.run(command, check=True, **options)


def cmake_setting(tree, pattern):
    with open(os.path.join(tree, "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(pattern, f.read())
    if not found:
        sys.exit("build.py: no %s in CMakeLists.txt" % pattern)
    return found.group(1)


def piece_drawings(tree):
    """The drawing of each catalogue piece, in catalogue order (art/CMakeLists.txt)."""
    with open(os.path.join(tree, "art", "CMakeLists.txt"), encoding="utf-8") as f:
        found = re.search(r"set\(KELVANE_PIECES\s+([^)]*)\)", f.read())
    names = found.group(1).split()
    if len(names) != 24:
        sys.exit("build.py: art/CMakeLists.txt names %d pieces, not 24" % len(names))
    return names


# The strikes' sharp form: the bands of art/ImageList.cpp's strikeAt as shapes on the 75-unit
# square, the edges one unit wide in their own colours.
def strike_svg(index):
    def bar(horizontal, start, end, first, last):
        shapes = []
        for a, b, colour in ((start, start + 1, first), (start + 1, end - 1, "#ff0000"), (end - 1, end, last)):
            if horizontal:
                shapes.append('<rect x="0" y="%g" width="75" height="%g" fill="%s"/>' % (a, b - a, colour))
            else:
                shapes.append('<rect x="%g" y="0" width="%g" height="75" fill="%s"/>' % (a, b - a, colour))
        return shapes

    def diagonal(falling):
        # x + y (or 75 - x + y) from 67.5 to 82.5: a band across the square, which the
        # drawing's own edges cut; its two edges in one colour.
        shapes = []
        for a, b, colour in ((67.5, 68.5, "#ff6f6f"), (68.5, 81.5, "#ff0000"), (81.5, 82.5, "#ff6f6f")):
            corners = [(a + 100, -100), (b + 100, -100), (b - 100, 100), (a - 100, 100)]
            if falling:
                corners = [(75 - x, y) for x, y in corners]
            shapes.append('<polygon points="%s" fill="%s"/>' % (" ".join("%g,%g" % p for p in corners), colour))
        return shapes

    shapes = {24: lambda: bar(True, 31, 42, "#ff9999", "#ff6666"),
              25: lambda: bar(False, 32, 43, "#ff5a5a", "#ffa5a5"),
              26: lambda: diagonal(False),
              27: lambda: diagonal(True)}[index]()
    return ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 75 75" width="75" height="75" '
            'shape-rendering="crispEdges">%s</svg>\n' % "".join(shapes))


def compile_core(tree, build):
    wasm = os.path.join(build, "kelvane.wasm")
    prefix = "-ffile-prefix-map=%s=." % os.path.abspath(tree)
    run("em++", "-std=c++20", "-Oz", "-flto", "-fno-rtti", "-I" + tree, prefix,
        "-Wall", "-Wextra", "-Wpedantic", "-Werror",
        "-sSTANDALONE_WASM", "--no-entry", "-sERROR_ON_UNDEFINED_SYMBOLS=0", "-sWARN_ON_UNDEFINED_SYMBOLS=0",
        "-sFILESYSTEM=0", "-sINITIAL_MEMORY=1048576", "-sTOTAL_STACK=65536", "-sALLOW_MEMORY_GROWTH=1",
        *[os.path.join(tree, s) for s in CORE_SOURCES], "-o", wasm)
    return wasm


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    tree, build, tools, site = (os.path.abspath(p) for p in sys.argv[1:])
    if not os.environ.get("SOURCE_DATE_EPOCH", "").isdigit():
        sys.exit("build.py: SOURCE_DATE_EPOCH is not set (scripts/web.sh sets it)")
    os.makedirs(build, exist_ok=True)
    if os.path.exists(site):
        shutil.rmtree(site)
    os.makedirs(site)
    version = cmake_setting(tree, r"project\(kelvane VERSION ([0-9.]+)")
    address = cmake_setting(tree, r'set\(KELVANE_WEB_ADDRESS "([^"]*)"')
    organisation = cmake_setting(tree, r'set\(KELVANE_ORGANISATION "([^"]*)"')

    # The catalogues, one per language, fetched only by a page in that language.
    names = sorted(f[len("kelvane_"):-len(".ts")] for f in os.listdir(os.path.join(tree, "translations"))
                   if f.startswith("kelvane_") and f.endswith(".ts"))
    for name in names:
        os.makedirs(os.path.join(site, "i18n"), exist_ok=True)
        run(PYTHON, os.path.join(tree, "web", "catalogue.py"),
            os.path.join(tree, "translations", "kelvane_%s.ts" % name), os.path.join(site, "i18n", name + ".cat"))

    generated = os.path.join(build, "generated")
    run(PYTHON, os.path.join(tree, "web", "layout.py"), os.path.join(tree, "ui"), address, generated, *names)

    wasm = compile_core(tree, build)
    shutil.copyfile(wasm, os.path.join(site, "kelvane.wasm"))

    # The pictures: the desktop's own pixels (drawn by the native catalogue), and the drawings.
    pictures = os.path.join(site, "pictures")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    run(os.path.join(tools, "tools", "kelvane_contactsheet"), "--pictures", pictures, env=env)
    for i, drawing in enumerate(piece_drawings(tree)):
        shutil.copyfile(os.path.join(tree, "art", "pieces", drawing + ".svg"), os.path.join(pictures, "%02d.svg" % i))
    for i in range(24, 28):
        write(os.path.join(pictures, "%02d.svg" % i), strike_svg(i))
    run(PYTHON, os.path.join(tree, "web", "repack.py"), *sorted(
        os.path.join(pictures, f) for f in os.listdir(pictures) if f.endswith(".png")))

    # The icons: the browser tab's, the home screen's, the installed app's, and the maskable
    # ones for launchers that cut icons to their own shape.
    icons = os.path.join(site, "icons")
    svg = os.path.join(tree, "art", "icon", "kelvane.svg")
    xpm = os.path.join(tree, "art", "icon", "kelvane-32.xpm")
    artbake = os.path.join(tools, "tools", "kelvane_artbake")
    run(artbake, "--icon-png", icons, svg, xpm, *ICON_SIZES, env=env)
    inner = os.path.join(build, "icons-inner")
    run(artbake, "--icon-png", inner, svg, xpm, "116", "308", env=env)
    for size, middle in (("192", "116"), ("512", "308")):
        run(PYTHON, os.path.join(tree, "packaging", "web", "maskable.py"), os.path.join(inner, middle + ".png"),
            size, PAGE_COLOUR, os.path.join(icons, "maskable-%s.png" % size))
    run(PYTHON, os.path.join(tree, "web", "repack.py"), *sorted(
        os.path.join(icons, f) for f in os.listdir(icons) if f.endswith(".png")))

    # The page: its windows in the HTML, one stylesheet, the modules.
    with open(os.path.join(generated, "windows.html"), encoding="utf-8") as f:
        windows = f.read()
    with open(os.path.join(tree, "web", "index.html.in"), encoding="utf-8") as f:
        page = f.read()
    page = page.replace("@WINDOWS@", windows.strip()).replace("@KELVANE_SUMMARY@", SUMMARY)
    page = page.replace("@PAGE_COLOUR@", PAGE_COLOUR)
    write(os.path.join(site, "index.html"), page)
    with open(os.path.join(tree, "web", "page.css"), encoding="utf-8") as f:
        css = f.read()
    with open(os.path.join(generated, "windows.css"), encoding="utf-8") as f:
        css += f.read()
    write(os.path.join(site, "kelvane.css"), css)
    for module in MODULES + ["early.js"]:
        shutil.copyfile(os.path.join(tree, "web", module), os.path.join(site, module))
    shutil.copyfile(os.path.join(generated, "texts.js"), os.path.join(site, "texts.js"))
    with open(os.path.join(tree, "packaging", "web", "manifest.webmanifest.in"), encoding="utf-8") as f:
        write(os.path.join(site, "manifest.webmanifest"), f.read().replace("@KELVANE_SUMMARY@", SUMMARY))
    with open(os.path.join(tree, "web", "notices.txt.in"), encoding="utf-8") as f:
        year = time.gmtime(int(os.environ["SOURCE_DATE_EPOCH"])).tm_year
        notices = f.read().replace("@PROJECT_VERSION@", version).replace(
            "@KELVANE_COPYRIGHT@", "Copyright (C) %d %s" % (year, organisation))
        emscripten = open("/usr/share/emscripten/emscripten-version.txt").read().strip().strip('"')
        write(os.path.join(site, "NOTICES.txt"), notices.replace("@KELVANE_EMSCRIPTEN_VERSION@", emscripten))
    os.makedirs(os.path.join(site, "licences"), exist_ok=True)
    shutil.copyfile("/usr/share/doc/emscripten/copyright", os.path.join(site, "licences", "emscripten-copyright.txt"))

    # The worker keeps every file of the release but the licences and notices.
    kept = ["./"]
    for root, dirs, files in os.walk(site):
        dirs.sort()
        for name in sorted(files):
            relative = os.path.relpath(os.path.join(root, name), site).replace(os.sep, "/")
            if relative in ("index.html", "sw.js", "NOTICES.txt") or relative.startswith("licences/"):
                continue
            kept.append(relative)
    with open(os.path.join(tree, "packaging", "web", "sw.js.in"), encoding="utf-8") as f:
        worker = f.read().replace("@PROJECT_VERSION@", version).replace(
            "@KELVANE_KEPT_FILES@", json.dumps({name: "" for name in kept}, separators=(", ", ": ")))
    write(os.path.join(site, "sw.js"), worker)
    run(PYTHON, os.path.join(tree, "packaging", "web", "seal.py"), site)

    # Precompressed copies of the text files and the module, for hosts that send them as they are.
    for root, dirs, files in os.walk(site):
        for name in files:
            if name.endswith((".html", ".js", ".css", ".wasm", ".svg", ".webmanifest", ".cat", ".txt")):
                path = os.path.join(root, name)
                with open(path, "rb") as f:
                    data = f.read()
                write(path + ".gz", gzip.compress(data, compresslevel=9, mtime=0))
                with open(path + ".br", "wb") as out:
                    run("brotli", "-q", "11", "-c", path, stdout=out)
    print("kelvane: the page built into %s (module %d bytes)" % (site, os.path.getsize(wasm)), file=sys.stderr)


if __name__ == "__main__":
    main()
