#!/usr/bin/env python3
"""Makes the page's windows from the game's layouts (ui/Main.ui, ui/Game.ui, ui/Win.ui), so that
the desktop and the page share one source for sizes, places, texts and tab order:
  windows.html  the three windows and the refusal, in the designed English and in tab order,
                inserted into index.html;
  windows.css   their geometry, as designed and mirrored for right-to-left languages (each
                control at x' = width - x - w, a block named in the layout moving as one);
  texts.js      the layouts' translatable texts, by element, for the page to look up in the
                player's language through the core.
  and the names of the page's catalogues (CATALOGUE...), for the core to choose among.
Usage: layout.py UI_FOLDER WEB_ADDRESS OUT_FOLDER [CATALOGUE...]"""

import html
import json
import os
import sys
import xml.etree.ElementTree as ET

# Where each window's frame stands on the page (ui/Main.cpp, Game.cpp, Win.cpp).
PLACES = {"FMain": (97, 65), "FGame": (122, 96), "FWin": (134, 373)}
# The drawn frame: a border on each side and a title bar above the client area.
BORDER = 4
TITLE = 22
# The picture a preview shows before any choice: the first style's two pieces.
FIRST_PICTURES = {"FMain": {"Image1": 0, "Image2": 1}}


def widget_props(widget):
    props = {}
    for prop in widget.findall("property"):
        name = prop.get("name")
        child = prop[0]
        if child.tag == "rect":
            props[name] = tuple(int(child.find(k).text) for k in ("x", "y", "width", "height"))
        elif child.tag == "string":
            props[name] = (child.text or "", child.get("notr") == "true")
        elif child.tag == "bool":
            props[name] = child.text == "true"
        elif child.tag == "number":
            props[name] = int(child.text)
        else:
            props[name] = child.text or ""
    return props


def read_ui(path):
    root = ET.parse(path).getroot()
    top = root.find("widget")
    context = root.find("class").text
    window = {"context": context, "name": context[1:], "props": widget_props(top), "controls": []}
    for widget in top.findall("widget"):
        control = {"class": widget.get("class"), "name": widget.get("name"), "props": widget_props(widget)}
        control["items"] = [item.find("property/string").text for item in widget.findall("item")]
        window["controls"].append(control)
    window["tabstops"] = [t.text for t in root.findall("tabstops/tabstop")]
    return window


def esc(text):
    return html.escape(text, quote=True)


def picture_attrs(number):
    return ('src="pictures/%02d.png" srcset="pictures/%02d.png 1x, pictures/%02d.svg 2x"'
            % (number, number, number))


class Page:
    def __init__(self, address):
        self.address = address
        self.css = []
        self.texts = []  # [element id, "text" | "value", context, English]
        self.lists = {}  # the lists that grow to their entries: designed place and window width

    def text_of(self, window, control, eid, kind="text"):
        text, notr = control["props"].get("text", ("", True))
        if text and not notr:
            self.texts.append([eid, kind, window["context"], text])
        return text

    def place(self, window, control, eid, block_shift=None):
        x, y, w, h = control["props"]["geometry"]
        auto = control["props"].get("autoSize", False)
        size = "height:%dpx" % h if auto else "width:%dpx;height:%dpx" % (w, h)
        self.css.append("#%s{left:%dpx;top:%dpx;%s}" % (eid, x, y, size))
        if block_shift is not None:
            self.css.append("[dir=rtl] #%s{left:%dpx}" % (eid, x + block_shift))
        else:
            # Mirrored from the trailing edge, so that a label keeps its designed edge whatever
            # its text's width, and a widened list grows towards the leading edge.
            self.css.append("[dir=rtl] #%s{left:auto;right:%dpx}" % (eid, x))

    def control_html(self, window, control, block_shifts):
        cls, name, props = control["class"], control["name"], control["props"]
        eid = "%s-%s" % (window["name"], name)
        disabled = "" if props.get("enabled", True) else " disabled"
        block = props.get("unmirroredBlock", ("", True))[0]
        if cls == "QLineEdit":
            self.place(window, control, eid)
            text = self.text_of(window, control, eid, "value")
            return ('<input type="text" id="%s" value="%s" dir="auto" autocomplete="off" '
                    'spellcheck="false"%s>' % (eid, esc(text), disabled))
        if cls == "QRadioButton":
            # The button takes the control's whole place, drawing its circle at the leading
            # edge over its text, which its label writes beside the circle.
            self.place(window, control, eid)
            self.place(window, control, eid + "-text")
            text = self.text_of(window, control, eid + "-text")
            checked = " checked" if props.get("checked") else ""
            return ('<input type="radio" name="mode" id="%s" autocomplete="off"%s%s><label for="%s" id="%s-text" '
                    'class="radio">%s</label>' % (eid, checked, disabled, eid, eid, esc(text)))
        if cls == "QComboBox":
            self.place(window, control, eid + "-box")
            if props.get("growsToEntries"):
                x, _, w, _ = props["geometry"]
                self.lists[eid] = {"x": x, "width": w, "windowWidth": window["props"]["geometry"][2]}
            options = []
            current = props.get("currentIndex", 0)
            for i, item in enumerate(control["items"]):
                options.append("<option%s>%s</option>" % (" selected" if i == current else "", esc(item)))
            # The pieces' lists are named after their player: the name under that side's preview.
            labelled = {"ComboPimg": "Label5", "ComboP1img": "Label5", "ComboP2img": "Label6"}.get(name)
            label = ' aria-labelledby="%s-%s"' % (window["name"], labelled) if labelled else ""
            off = " off" if disabled else ""
            return ('<span class="combo%s" id="%s-box"><select id="%s" autocomplete="off"%s%s>%s</select></span>'
                    % (off, eid, eid, label, disabled, "".join(options)))
        if cls == "QPushButton":
            self.place(window, control, eid)
            text = self.text_of(window, control, eid)
            return '<button type="button" id="%s">%s</button>' % (eid, esc(text))
        if cls == "kelvane::platform::ImageControl":
            self.place(window, control, eid, block_shifts.get(block) if block else None)
            if block:
                # A cell: one button holding its picture and its two strikes (a move completes
                # at most two lines through one cell), hidden until drawn.
                # Its elements are all there from the start, so 300 games make none.
                strike = '<img class="strike" width="75" height="75" alt="" hidden>'
                return ('<button type="button" class="cell" id="%s" aria-label="%s, empty">'
                        '<img class="piece" width="75" height="75" alt="" hidden>%s</button>'
                        % (eid, name, strike * 2))
            first = FIRST_PICTURES.get(window["name"], {}).get(name)
            if first is None:
                return '<img class="picture" id="%s" width="75" height="75" alt="">' % eid
            return ('<img class="picture" id="%s" width="75" height="75" %s alt="">'
                    % (eid, picture_attrs(first)))
        if cls == "kelvane::platform::LinkLabel":
            self.place(window, control, eid)
            return ('<a id="%s" class="link" href="%s" target="_blank" rel="noopener noreferrer">%s</a>'
                    % (eid, esc(self.address), esc(props["text"][0])))
        if cls == "QFrame":
            self.place(window, control, eid)
            return '<div id="%s" class="rule"></div>' % eid
        if cls == "QLabel":
            self.place(window, control, eid)
            text = self.text_of(window, control, eid)
            if props.get("text", ("", True))[1] and window["name"] in ("FGame", "FWin"):
                text = ""  # a placeholder the game always replaces before the window shows
            align = "center" if "AlignCenter" in props.get("alignment", "") else "lead"
            auto = " auto" if props.get("autoSize") else ""
            buddy = props.get("buddy")
            names = window["name"] + "-" + name in NAME_LABELS
            direction = ' dir="auto"' if names else ""
            if buddy:
                return ('<label id="%s" class="text %s%s" for="%s-%s">%s</label>'
                        % (eid, align, auto, window["name"], buddy, esc(text)))
            return '<div id="%s" class="text %s%s"%s>%s</div>' % (eid, align, auto, direction, esc(text))
        raise SystemExit("layout.py: no page element for %s %s" % (cls, name))

    def window_html(self, window, tag, caption_id):
        name = window["name"]
        x, y = PLACES[name]
        w, h = window["props"]["geometry"][2:]
        self.css.append("#%s{--x:%dpx;--y:%dpx;width:%dpx;height:%dpx}" % (
            name, x, y, w + 2 * BORDER, h + TITLE + 2 * BORDER))
        self.css.append("#%s>.client{width:%dpx;height:%dpx}" % (name, w, h))
        # The blocks that move as one when mirrored: their union's mirror image.
        blocks = {}
        for control in window["controls"]:
            block = control["props"].get("unmirroredBlock", ("", True))[0]
            if block:
                bx, by, bw, bh = control["props"]["geometry"]
                left, right = blocks.get(block, (bx, bx + bw))
                blocks[block] = (min(left, bx), max(right, bx + bw))
        shifts = {b: w - right - left for b, (left, right) in blocks.items()}
        order = {n: i for i, n in enumerate(window["tabstops"])}
        controls = sorted(window["controls"], key=lambda c: order.get(c["name"], len(order)))
        body = "\n".join(self.control_html(window, c, shifts) for c in controls)
        caption, notr = window["props"]["windowTitle"]
        if not notr:
            self.texts.append([caption_id, "text", window["context"], caption])
        label = ' aria-labelledby="%s"' % LABELLED_BY.get(name, caption_id)
        attributes = ' hidden' if name == "FGame" else ""
        return ('<%s class="window" id="%s"%s%s>\n<div class="titlebar"><span class="caption" id="%s">%s</span>'
                '<span class="frame-close" aria-hidden="true"></span></div>\n<div class="client">\n%s\n</div>\n</%s>'
                % (tag, name, label, attributes, caption_id, esc(caption), body, tag))


# The labels that show players' names: written in the names' own direction.
NAME_LABELS = {"FMain-Label5", "FMain-Label6", "FGame-Label1", "FGame-Label2"}
# The result window is named by its line, which says all (its caption would say
# "Congratulations" twice, and before a loss).
LABELLED_BY = {"FWin": "FWin-Label1"}


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    ui, address, out = sys.argv[1:4]
    catalogues = sorted(sys.argv[4:])
    if not address.startswith(("https://", "http://")):
        sys.exit("layout.py: the maker's address must be http or https: %s" % address)
    page = Page(address)
    main_window = read_ui(os.path.join(ui, "Main.ui"))
    game_window = read_ui(os.path.join(ui, "Game.ui"))
    win_window = read_ui(os.path.join(ui, "Win.ui"))
    parts = [
        '<div id="desk">',
        page.window_html(main_window, "section", "FMain-caption"),
        page.window_html(game_window, "section", "FGame-caption"),
        '</div>',
        page.window_html(win_window, "dialog", "FWin-caption"),
        # The name refusal: the setup window's caption, the message and its button.
        '<dialog class="window" id="Refusal" aria-labelledby="Refusal-caption">\n'
        '<div class="titlebar"><span class="caption" id="Refusal-caption">%s</span>'
        '<span class="frame-close" aria-hidden="true"></span></div>\n<div class="client">\n'
        '<p id="Refusal-Text" class="text"></p>\n<button type="button" id="Refusal-OK">OK</button>\n'
        '</div>\n</dialog>' % esc(main_window["props"]["windowTitle"][0]),
    ]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "windows.html"), "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")
    with open(os.path.join(out, "windows.css"), "w", encoding="utf-8") as f:
        f.write("/* Made by web/layout.py from ui/*.ui: each window's and control's designed geometry. */\n")
        f.write("\n".join(page.css) + "\n")
    with open(os.path.join(out, "texts.js"), "w", encoding="utf-8") as f:
        f.write("// Made by web/layout.py from ui/*.ui: each element's layout text as [id, property,"
                " context, English];\n// the lists that grow to their entries; the page's catalogues.\n"
                "export const LAYOUT_TEXTS = %s;\nexport const LISTS = %s;\nexport const CATALOGUES = %s;\n"
                % tuple(json.dumps(v, ensure_ascii=False, separators=(",", ":"))
                        for v in (page.texts, page.lists, catalogues)))


if __name__ == "__main__":
    main()
