#!/usr/bin/env python3
"""Writes a C++ header naming the catalogues whose texts Liberation Sans alone cannot draw (the
page registers the built-in fallback font, DejaVu Sans, before their windows; every other
language gets it once the setup window is up). A catalogue's language is its file's name
after "kelvane_" ("ar", "pt_BR"). The CJK catalogues have fonts of their own and are left out.
Usage: fallback_languages.py LIBERATION.ttf OUT.h CATALOGUE.ts..."""

import os
import sys
import xml.etree.ElementTree as ElementTree

from fontTools.ttLib import TTFont

from catalogue_chars import translated_text

CJK = ("ja", "ko", "zh")


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    font, out, catalogues = sys.argv[1], sys.argv[2], sys.argv[3:]
    drawn = set(TTFont(font).getBestCmap())
    languages = []
    for catalogue in sorted(catalogues):
        language = os.path.basename(catalogue)[len("kelvane_"):-len(".ts")]
        if language.startswith(CJK):
            continue
        text = translated_text(ElementTree.parse(catalogue).getroot())
        if any(ord(c) not in drawn for c in text if not c.isspace()):
            languages.append(language)
    with open(out, "w", encoding="utf-8") as header:
        header.write("// Made by packaging/web/fallback_languages.py from the catalogues.\n"
                     "#pragma once\n\n"
                     "namespace kelvane::platform {\n\n"
                     "// The languages whose texts need DejaVu Sans, where Liberation Sans has no letters.\n"
                     "inline constexpr const char* FallbackFontLanguages[] = {%s};\n\n"
                     "} // namespace kelvane::platform\n"
                     % ", ".join('"%s"' % language for language in languages))


if __name__ == "__main__":
    main()
