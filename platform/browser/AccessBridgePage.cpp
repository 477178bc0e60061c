#include "platform/browser/AccessBridgePage.h"

#include <emscripten.h>

namespace kelvane::platform {

namespace {

// JavaScript, which the C++ formatter would mangle. The elements are made with the page's own
// calls, their texts set as plain text, their styles through the style sheet (page.css) and
// the CSS object model: the page's Content-Security-Policy allows no inline script or style.
// clang-format off
EM_JS(void, jsInstallMirror, (), {
    const canvas = document.getElementById("screen");
    // The canvas shows the windows; the mirror tells a screen reader what is on them.
    canvas.setAttribute("aria-hidden", "true");
    const root = document.createElement("div");
    root.id = "access";
    canvas.after(root);
    const mirror = { root, nodes: new Map(), windows: [], focusing: false, hosting: -1, current: 0 };
    mirror.nodes.set(0, { box: root, element: root, role: -1 });
    root.kelvaneMirror = mirror;
    // The keys' place where no element stands for the game's focus.
    root.tabIndex = -1;
    // The canvas never keeps the page's focus: Chromium shows a focused canvas in the tree, and
    // keeps showing it. The focus goes where the game's is; the keys reach Qt from there.
    canvas.addEventListener("focus", () => {
        const node = mirror.nodes.get(mirror.current);
        const target = node && mirror.current ? node.element : root;
        mirror.focusing = true;
        target.focus({ preventScroll: true });
        if (document.activeElement !== target) {
            root.focus({ preventScroll: true });
        }
        mirror.focusing = false;
    });
    const idOf = (target) => {
        for (let at = target; at && at !== root; at = at.parentElement) {
            if (at.kelvaneId) {
                return at.kelvaneId;
            }
        }
        return 0;
    };
    // A screen reader moving the focus: the game's focus follows.
    root.addEventListener("focusin", (event) => {
        const id = idOf(event.target);
        if (!mirror.focusing && id && event.target.id !== "text-bridge") {
            _kelvane_access_focus(id);
        }
    });
    // Keys on an element are the game's, as they are on the canvas: Qt listens there. Space
    // and Return act once, through Qt, never also as the element's own click. The page's text
    // field hands on its keys itself.
    const forward = (event) => {
        if (event.target.id === "text-bridge") {
            return;
        }
        const copy = new KeyboardEvent(event.type, {
            key: event.key, code: event.code, location: event.location, repeat: event.repeat,
            ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey,
            metaKey: event.metaKey, bubbles: true, cancelable: true });
        const taken = !canvas.dispatchEvent(copy);
        if (taken || event.key === " " || event.key === "Enter") {
            event.preventDefault();
        }
    };
    root.addEventListener("keydown", forward);
    root.addEventListener("keyup", forward);
});

EM_JS(void, jsAddElement, (int id, int parent, int role), {
    const mirror = document.getElementById("access").kelvaneMirror;
    const make = (tag, kind) => {
        const made = document.createElement(tag);
        if (kind) {
            made.setAttribute("role", kind);
        }
        return made;
    };
    // Window, Dialog, AlertDialog, Button, RadioGroup, Radio, TextField, ListBox, Option, Grid,
    // Row, Cell, Text, Link, Image (AccessBridgePage.h).
    const kinds = ["group", "dialog", "alertdialog", null, "radiogroup", "radio", "textbox",
                   "listbox", "option", "grid", "row", "gridcell", null, "link", "img"];
    let box;
    let element;
    if (role === 3) {
        box = element = make("button", null);
        element.type = "button";
    } else if (role === 6) {
        // The text field's place: its stand-in while another control has the focus, the page's
        // own text field while its line edit has it.
        box = make("div", null);
        element = make("div", "textbox");
        box.append(element);
    } else if (role === 11) {
        box = make("div", "gridcell");
        element = make("button", null);
        element.type = "button";
        box.append(element);
    } else {
        box = element = make("div", kinds[role]);
    }
    if (box !== element) {
        element.classList.add("fill");
    }
    if (role === 1 || role === 2) {
        element.setAttribute("aria-modal", "true");
    }
    if ([3, 5, 6, 7, 11, 13].includes(role)) {
        element.tabIndex = -1;
    }
    if ([3, 5, 6, 8, 11, 12, 13, 14].includes(role)) {
        box.classList.add("leaf");
        element.classList.add("leaf");
    }
    // A screen reader's default action, or a click on the element: what a click on the
    // control does. A listener on the element itself, where Firefox looks for what makes an
    // element clickable.
    if ([3, 5, 6, 7, 8, 11, 13].includes(role)) {
        element.addEventListener("click", (event) => {
            event.preventDefault();
            _kelvane_access_act(id);
        });
    }
    element.id = "kelvane-access-" + id;
    box.kelvaneId = id;
    element.kelvaneId = id;
    mirror.nodes.get(parent).box.append(box);
    mirror.nodes.set(id, { box, element, role });
    if (role <= 2) {
        mirror.windows.push(id);
    }
});

EM_JS(void, jsRemoveElement, (int id), {
    const mirror = document.getElementById("access").kelvaneMirror;
    const node = mirror.nodes.get(id);
    if (!node) {
        return;
    }
    const field = document.getElementById("text-bridge");
    if (field && node.box.contains(field)) {
        document.getElementById("screen").after(field);
        field.setAttribute("aria-hidden", "true");
        mirror.hosting = 0;
    }
    node.box.remove();
    const gone = [];
    mirror.nodes.forEach((held, other) => {
        if (other !== 0 && !held.box.isConnected) {
            gone.push(other);
        }
    });
    gone.forEach((other) => mirror.nodes.delete(other));
    mirror.windows = mirror.windows.filter((w) => mirror.nodes.has(w));
});

EM_JS(void, jsPlaceElement, (int id, double x, double y, double width, double height), {
    const mirror = document.getElementById("access").kelvaneMirror;
    if (id === 0) {
        // The root lies on the canvas's corner.
        const canvas = document.getElementById("screen").getBoundingClientRect();
        mirror.root.style.left = canvas.left + "px";
        mirror.root.style.top = canvas.top + "px";
        return;
    }
    const style = mirror.nodes.get(id).box.style;
    style.left = x + "px";
    style.top = y + "px";
    style.width = width + "px";
    style.height = height + "px";
});

EM_JS(void, jsNameElement, (int id, const char* name), {
    const node = document.getElementById("access").kelvaneMirror.nodes.get(id);
    const text = UTF8ToString(name);
    if (node.role === 12) {
        node.element.textContent = text;
    } else if (text) {
        node.element.setAttribute("aria-label", text);
    } else {
        node.element.removeAttribute("aria-label");
    }
});

EM_JS(void, jsTextOfElement, (int id, const char* text), {
    document.getElementById("access").kelvaneMirror.nodes.get(id).element.textContent =
        UTF8ToString(text);
});

EM_JS(void, jsStateOfElement, (int id, int states), {
    const node = document.getElementById("access").kelvaneMirror.nodes.get(id);
    const element = node.element;
    if (node.role === 5) {
        element.setAttribute("aria-checked", (states & 1) ? "true" : "false");
    }
    if (node.role === 8) {
        element.setAttribute("aria-selected", (states & 2) ? "true" : "false");
    }
    if (states & 4) {
        element.setAttribute("aria-disabled", "true");
    } else {
        element.removeAttribute("aria-disabled");
    }
    node.box.hidden = (states & 8) !== 0;
});

EM_JS(void, jsLinkElement, (int id, int other), {
    const node = document.getElementById("access").kelvaneMirror.nodes.get(id);
    const attribute = node.role === 7 ? "aria-activedescendant" : "aria-labelledby";
    if (other) {
        node.element.setAttribute(attribute, "kelvane-access-" + other);
    } else {
        node.element.removeAttribute(attribute);
    }
});

EM_JS(void, jsFocusElement, (int id, int moved), {
    const mirror = document.getElementById("access").kelvaneMirror;
    const canvas = document.getElementById("screen");
    const active = document.activeElement;
    mirror.current = id;
    // Only where the page's focus is the game's: never away from the page after Quit, nor from
    // the text field, which follows its line edit itself. Where the game's focus has not
    // moved, only a focus lost to the page's body (its element hidden or made inert) comes back.
    const lost = !active || active === document.body;
    const games = lost || (moved && (active === canvas ||
        (mirror.root.contains(active) && active.id !== "text-bridge")));
    const node = mirror.nodes.get(id);
    const target = id && node ? node.element : mirror.root;
    if (!games || active === target || canvas.hidden) {
        return;
    }
    mirror.focusing = true;
    target.focus({ preventScroll: true });
    if (document.activeElement !== target) {
        mirror.root.focus({ preventScroll: true });
    }
    mirror.focusing = false;
});

EM_JS(void, jsHostTextField, (int id), {
    const mirror = document.getElementById("access").kelvaneMirror;
    const field = document.getElementById("text-bridge");
    if (!field || mirror.hosting === id) {
        return;
    }
    const before = mirror.nodes.get(mirror.hosting);
    if (before && mirror.hosting > 0) {
        before.element.hidden = false;
    }
    const node = mirror.nodes.get(id);
    mirror.hosting = id;
    if (id && node) {
        node.element.hidden = true;
        node.box.append(field);
        field.removeAttribute("aria-hidden");
    } else {
        document.getElementById("screen").after(field);
        field.setAttribute("aria-hidden", "true");
    }
});

EM_JS(void, jsModalElement, (int id), {
    const mirror = document.getElementById("access").kelvaneMirror;
    mirror.windows.forEach((shown) => {
        mirror.nodes.get(shown).box.inert = id !== 0 && shown !== id;
    });
});
// clang-format on

} // namespace

// What the mirror calls: functions of this file, so that the linker takes its scripts in.
void pageInstallMirror() { jsInstallMirror(); }

void pageAddElement(int id, int parent, PageRole role) {
    jsAddElement(id, parent, static_cast<int>(role));
}

void pageRemoveElement(int id) { jsRemoveElement(id); }

void pagePlaceElement(int id, double x, double y, double width, double height) {
    jsPlaceElement(id, x, y, width, height);
}

void pageNameElement(int id, const char* name) { jsNameElement(id, name); }

void pageTextOfElement(int id, const char* text) { jsTextOfElement(id, text); }

void pageStateOfElement(int id, int states) { jsStateOfElement(id, states); }

void pageLinkElement(int id, int other) { jsLinkElement(id, other); }

void pageFocusElement(int id, int moved) { jsFocusElement(id, moved); }

void pageHostTextField(int id) { jsHostTextField(id); }

void pageModalElement(int id) { jsModalElement(id); }

} // namespace kelvane::platform
