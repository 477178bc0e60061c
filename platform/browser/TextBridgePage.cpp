#include "platform/browser/TextBridgePage.h"

#include <emscripten.h>

namespace kelvane::platform {

namespace {

// JavaScript, which the C++ formatter would mangle.
// clang-format off
EM_JS(void, jsInstallField, (), {
    const canvas = document.getElementById("screen");
    const field = document.createElement("input");
    field.id = "text-bridge";
    field.type = "text";
    field.tabIndex = -1;
    field.setAttribute("autocomplete", "off");
    field.setAttribute("autocorrect", "off");
    field.setAttribute("autocapitalize", "off");
    field.setAttribute("spellcheck", "false");
    // Unseen and untouchable, but laid out: browsers compose text only in a field they lay
    // out. 16 pixels: a phone zooms into a field whose text is smaller.
    field.style.cssText = "position: fixed; left: 0; top: 0; width: 1px; height: 1px; " +
        "margin: 0; padding: 0; border: 0; opacity: 0; pointer-events: none; " +
        "font-size: 16px; color: transparent; background: transparent; " +
        "caret-color: transparent; outline: none";
    field.kelvaneComposing = false;
    field.kelvaneWanted = false;
    canvas.after(field);
    // Keys that make no text of their own go on to Qt, which listens on the canvas; what Qt
    // takes, the field does not. Keys that start or feed a composition stay with the field.
    const composing = (event) => event.isComposing || event.keyCode === 229 ||
        event.key === "Process" || event.key === "Unidentified" || event.key === "Dead";
    const forward = (event) => {
        if (composing(event)) {
            return;
        }
        const copy = new KeyboardEvent(event.type, {
            key: event.key, code: event.code, location: event.location, repeat: event.repeat,
            ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey,
            metaKey: event.metaKey, bubbles: true, cancelable: true });
        if (!canvas.dispatchEvent(copy)) {
            event.preventDefault();
        }
    };
    field.addEventListener("keydown", forward);
    field.addEventListener("keyup", forward);
    field.addEventListener("compositionstart", () => { field.kelvaneComposing = true; });
    field.addEventListener("compositionend", () => {
        field.kelvaneComposing = false;
        _kelvane_text_input();
    });
    field.addEventListener("input", (event) => {
        if (event.isComposing || field.kelvaneComposing) {
            _kelvane_text_composing();
        } else {
            _kelvane_text_input();
        }
    });
    // A press on the canvas would take the keys from the field while the game's focus stays
    // in its line edit.
    canvas.addEventListener("mousedown", (event) => {
        if (document.activeElement === field) {
            event.preventDefault();
        }
    });
    // Some phones open their keyboard only for a focus given as a touch ends: the game takes
    // its focus as the touch starts.
    canvas.addEventListener("touchend", () => {
        if (field.kelvaneWanted && document.activeElement !== field) {
            field.focus({ preventScroll: true });
        }
    });
});

// Over the line edit (page pixels, from the canvas's corner), for the input method's candidates.
EM_JS(void, jsFieldPlace, (int x, int y, int width, int height, int maxLength, int rightToLeft,
                             const char* name), {
    const field = document.getElementById("text-bridge");
    const canvas = document.getElementById("screen").getBoundingClientRect();
    field.style.left = (canvas.left + x) + "px";
    field.style.top = (canvas.top + y) + "px";
    field.style.width = width + "px";
    field.style.height = height + "px";
    field.maxLength = maxLength;
    field.dir = rightToLeft ? "rtl" : "ltr";
    field.setAttribute("aria-label", UTF8ToString(name));
});

EM_JS(void, jsFieldSet, (const char* text, int start, int end, int backward), {
    const field = document.getElementById("text-bridge");
    const value = UTF8ToString(text);
    if (field.value !== value) {
        field.value = value;
    }
    field.setSelectionRange(start, end, backward ? "backward" : "forward");
});

// In the gesture that moved the game's focus, where there is one: a phone opens its keyboard
// only then.
EM_JS(void, jsFieldFocus, (), {
    const field = document.getElementById("text-bridge");
    field.kelvaneWanted = true;
    if (document.activeElement !== field) {
        field.focus({ preventScroll: true });
    }
});

EM_JS(void, jsFieldRelease, (), {
    const field = document.getElementById("text-bridge");
    field.kelvaneWanted = false;
    if (document.activeElement === field) {
        field.blur();
        document.getElementById("screen").focus({ preventScroll: true });
    }
});
// clang-format on

} // namespace

// What the bridge calls: functions of this file, so that the linker takes its scripts in.
void pageInstallField() { jsInstallField(); }

void pageFieldPlace(int x, int y, int width, int height, int maxLength, int rightToLeft,
                    const char* name) {
    jsFieldPlace(x, y, width, height, maxLength, rightToLeft, name);
}

void pageFieldSet(const char* text, int start, int end, int backward) {
    jsFieldSet(text, start, end, backward);
}

void pageFieldFocus() { jsFieldFocus(); }

void pageFieldRelease() { jsFieldRelease(); }

} // namespace kelvane::platform
