#pragma once

// The page's side of the accessibility mirror (AccessBridge.h): the page elements that stand for
// the windows' controls, and their listeners, in JavaScript (the WebAssembly build only).
// Elements are named by numbers the mirror gives them; 0 is the mirror's root, over the canvas.

namespace kelvane::platform {

// What an element is, its role in the page's accessibility tree.
enum class PageRole : int {
    Window = 0,  // a window: a group named after its caption
    Dialog,      // a modal window: a dialog, the rest of the page inert while it is up
    AlertDialog, // a message box: an alert dialog
    Button,
    RadioGroup,
    Radio,
    TextField, // where the page's text field goes while its line edit has the focus
    ListBox,
    Option,
    Grid,
    Row,
    Cell, // a grid cell holding a button
    Text,
    Link,
    Image,
};

// The root over the canvas, the canvas taken out of the tree, and the listeners that hand
// clicks (kelvane_access_act) and focus (kelvane_access_focus) to the game and keys to Qt.
void pageInstallMirror();
// A new element, the last child of `parent`.
void pageAddElement(int id, int parent, PageRole role);
void pageRemoveElement(int id);
// Its box, in page pixels from its parent's corner.
void pagePlaceElement(int id, double x, double y, double width, double height);
// Its name (plain text: names typed by players come through here).
void pageNameElement(int id, const char* name);
// A text field's text, or a text's.
void pageTextOfElement(int id, const char* text);
// Its states: the PageState bits.
void pageStateOfElement(int id, int states);
// The element `id` is labelled by (a dialog by its line), or a list box's chosen option.
void pageLinkElement(int id, int other);
// Gives the element the page's focus where the game's focus has `moved` to its control and the
// page's focus is the game's (on the canvas or the mirror), or where the page's focus was lost
// to its body; 0 gives the keys to the mirror's root, which hands them on to Qt.
void pageFocusElement(int id, int moved);
// Puts the page's text field into a text field's place in the tree (0: back beside the canvas,
// out of the tree).
void pageHostTextField(int id);
// The window the rest of the page is inert under, or 0.
void pageModalElement(int id);

enum PageState : int {
    Checked = 1,
    Selected = 2,
    Disabled = 4,
    Hidden = 8,
};

} // namespace kelvane::platform
