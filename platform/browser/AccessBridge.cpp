#include "platform/browser/AccessBridge.h"

#include "platform/ImageControl.h"
#include "platform/LinkLabel.h"
#include "platform/browser/AccessBridgePage.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <private/qguiapplication_p.h>
#include <private/qhighdpiscaling_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>

#include <algorithm>
#include <map>
#include <vector>

namespace kelvane::platform {

namespace {

// Controls on one line of a window, read left to right (right to left in a mirrored window),
// differ in their tops by no more than this.
constexpr int SameLine = 6;

struct Node {
    PageRole role = PageRole::Text;
    int parent = 0;
    int window = 0;
    QPointer<QObject> object; // none for the groups made here: radio group, grid, rows
    int option = -1;          // an option's place in its list (the list is `object`)
    std::vector<QPointer<QObject>> members; // a group's controls, which make its box
    // What the page was last told.
    bool told = false;
    QString name;
    QString text;
    int states = 0;
    int link = 0;
    QRectF box;
    QRectF page; // the box from the root's corner, for the children's boxes
};

// A window's accessible objects that a player reads or acts on, or a group of them.
struct Item {
    QRect rect;
    std::vector<QAccessibleInterface*> members;
    PageRole group = PageRole::Text; // RadioGroup or Grid for a group, else Text
};

QRect unite(const std::vector<QAccessibleInterface*>& members) {
    QRect rect;
    for (QAccessibleInterface* member : members) {
        rect |= member->rect();
    }
    return rect;
}

// Reading order: line by line from the top, along each line in the window's direction.
template <typename T, typename RectOf>
void readingOrder(std::vector<T>& items, RectOf rectOf, bool rightToLeft) {
    std::stable_sort(items.begin(), items.end(),
                     [&](const T& a, const T& b) { return rectOf(a).top() < rectOf(b).top(); });
    for (std::size_t first = 0; first < items.size();) {
        std::size_t end = first + 1;
        while (end < items.size() && rectOf(items[end]).top() - rectOf(items[first]).top() <= SameLine) {
            ++end;
        }
        std::stable_sort(items.begin() + std::ptrdiff_t(first), items.begin() + std::ptrdiff_t(end),
                         [&](const T& a, const T& b) {
                             return rightToLeft ? rectOf(a).right() > rectOf(b).right()
                                                : rectOf(a).left() < rectOf(b).left();
                         });
        first = end;
    }
}

bool isCell(QAccessibleInterface* iface) {
    return iface->role() == QAccessible::Button &&
           qobject_cast<ImageControl*>(iface->object()) != nullptr;
}

// What the mirror shows, out of the containers that hold it.
void collect(QAccessibleInterface* iface, std::vector<QAccessibleInterface*>& found) {
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (child == nullptr || child->object() == nullptr) {
            continue;
        }
        if (auto* widget = qobject_cast<QWidget*>(child->object());
            widget != nullptr && widget->isWindow()) {
            continue;
        }
        switch (child->role()) {
        case QAccessible::Button:
        case QAccessible::RadioButton:
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::StaticText:
        case QAccessible::Graphic:
        case QAccessible::Link:
            found.push_back(child);
            break;
        case QAccessible::Notification: // the announcer: the page's live region speaks for it
            break;
        default:
            collect(child, found);
            break;
        }
    }
}

QRectF onPage(const QRect& global, const QWidget& widget) {
    QScreen* screen = widget.screen();
    const qreal scale = QHighDpiScaling::factor(screen);
    return {QPointF(global.topLeft() - screen->geometry().topLeft()) * scale,
            QSizeF(global.size()) * scale};
}

class Mirror : public QObject {
public:
    Mirror() {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            hostTextField(now);
            schedule();
        });
        // A new fit of the page: the windows' places and scale. The windows' moves come as
        // events; a scale alone does not.
        connect(QGuiApplication::primaryScreen(), &QScreen::geometryChanged, this, [this] {
            schedule();
            QTimer::singleShot(100, this, [this] { schedule(); });
        });
    }

    // After Qt's events have been handled: one pass over the elements, telling the page what
    // changed.
    void schedule() {
        if (!pending_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                sync();
            });
        }
    }

    // A click on an element: what a click on its control does.
    void act(int id) {
        Node* node = find(id);
        if (node == nullptr || node->object == nullptr || !reachable(node->object)) {
            return;
        }
        QObject* object = node->object;
        switch (node->role) {
        case PageRole::Option:
            if (auto* list = qobject_cast<QComboBox*>(object);
                list != nullptr && list->isEnabled() && node->option < list->count()) {
                // As the list's own popup chooses.
                list->setCurrentIndex(node->option);
                emit list->activated(node->option);
                emit list->textActivated(list->itemText(node->option));
            }
            break;
        case PageRole::Link:
            if (auto* link = qobject_cast<LinkLabel*>(object); link != nullptr && link->isEnabled()) {
                emit link->clicked();
            }
            break;
        case PageRole::TextField:
        case PageRole::ListBox:
            focus(id);
            break;
        default:
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object)) {
                if (QAccessibleActionInterface* actions = iface->actionInterface()) {
                    const QStringList names = actions->actionNames();
                    for (const QString& name : {QAccessibleActionInterface::pressAction(),
                                                QAccessibleActionInterface::toggleAction()}) {
                        if (names.contains(name)) {
                            actions->doAction(name);
                            break;
                        }
                    }
                }
            }
            break;
        }
        schedule();
    }

    // The page's focus on an element: the game's goes to its control.
    void focus(int id) {
        Node* node = find(id);
        auto* widget = node == nullptr ? nullptr : qobject_cast<QWidget*>(node->object);
        if (widget == nullptr || !widget->isEnabled() || !widget->isVisible() ||
            !reachable(widget) || widget == QApplication::focusWidget()) {
            return;
        }
        if (!widget->isActiveWindow()) {
            widget->activateWindow();
        }
        widget->setFocus(Qt::OtherFocusReason);
        // The page has it already.
        told_ = widget;
    }

private:
    Node* find(int id) {
        const auto at = nodes_.find(id);
        return at == nodes_.end() ? nullptr : &at->second;
    }

    int idOf(const QObject* object) const {
        for (const auto& [id, node] : nodes_) {
            if (node.object == object && node.role != PageRole::Option) {
                return id;
            }
        }
        return 0;
    }

    // Whether a modal window leaves the control reachable.
    static bool reachable(QObject* object) {
        auto* widget = qobject_cast<QWidget*>(object);
        QWidget* modal = QApplication::activeModalWidget();
        return widget != nullptr && (modal == nullptr || widget->window() == modal);
    }

    int add(int parent, int window, PageRole role, QObject* object) {
        const int id = next_++;
        Node node;
        node.role = role;
        node.parent = parent;
        node.window = window == 0 ? id : window;
        node.object = object;
        nodes_.emplace(id, node);
        pageAddElement(id, parent, role);
        return id;
    }

    void build(QWidget& window) {
        PageRole role = PageRole::Window;
        if (qobject_cast<QMessageBox*>(&window) != nullptr) {
            role = PageRole::AlertDialog;
        } else if (qobject_cast<QDialog*>(&window) != nullptr) {
            role = PageRole::Dialog;
        }
        const int root = add(0, 0, role, &window);
        connect(&window, &QObject::destroyed, this, [this, root] { remove(root); });

        std::vector<QAccessibleInterface*> found;
        collect(QAccessible::queryAccessibleInterface(&window), found);
        // The radio buttons of one parent make a group; the pressable pictures, the grid.
        std::vector<Item> items;
        std::map<QObject*, std::size_t> radioGroups;
        Item grid{{}, {}, PageRole::Grid};
        for (QAccessibleInterface* iface : found) {
            if (isCell(iface)) {
                grid.members.push_back(iface);
            } else if (iface->role() == QAccessible::RadioButton) {
                QObject* parent = iface->object()->parent();
                const auto [at, added] = radioGroups.emplace(parent, items.size());
                if (added) {
                    items.push_back({{}, {}, PageRole::RadioGroup});
                }
                items[at->second].members.push_back(iface);
            } else {
                items.push_back({iface->rect(), {iface}, PageRole::Text});
            }
        }
        if (!grid.members.empty()) {
            items.push_back(grid);
        }
        for (Item& item : items) {
            if (item.group != PageRole::Text) {
                item.rect = unite(item.members);
            }
        }
        const bool rightToLeft = window.layoutDirection() == Qt::RightToLeft;
        readingOrder(items, [](const Item& item) { return item.rect; }, rightToLeft);

        const auto rectOf = [](QAccessibleInterface* iface) { return iface->rect(); };
        for (Item& item : items) {
            if (item.group == PageRole::RadioGroup) {
                const int group = add(root, root, PageRole::RadioGroup, nullptr);
                readingOrder(item.members, rectOf, rightToLeft);
                for (QAccessibleInterface* radio : item.members) {
                    nodes_[group].members.emplace_back(radio->object());
                    add(group, root, PageRole::Radio, radio->object());
                }
            } else if (item.group == PageRole::Grid) {
                // Row by row, A1 first in either direction: the grid is never mirrored inside.
                readingOrder(item.members, rectOf, false);
                const int table = add(root, root, PageRole::Grid, nullptr);
                int row = 0;
                int rowTop = 0;
                for (QAccessibleInterface* cell : item.members) {
                    if (row == 0 || cell->rect().top() - rowTop > SameLine) {
                        row = add(table, root, PageRole::Row, nullptr);
                        rowTop = cell->rect().top();
                    }
                    nodes_[table].members.emplace_back(cell->object());
                    nodes_[row].members.emplace_back(cell->object());
                    add(row, root, PageRole::Cell, cell->object());
                }
            } else {
                addControl(root, *item.members.front());
            }
        }
        windows_.push_back({&window, root});
    }

    void addControl(int root, QAccessibleInterface& iface) {
        QObject* object = iface.object();
        switch (iface.role()) {
        case QAccessible::Button:
            add(root, root, PageRole::Button, object);
            break;
        case QAccessible::EditableText:
            add(root, root, PageRole::TextField, object);
            break;
        case QAccessible::ComboBox:
            add(root, root, PageRole::ListBox, object);
            break;
        case QAccessible::Graphic:
            add(root, root, PageRole::Image, object);
            break;
        case QAccessible::Link:
            add(root, root, PageRole::Link, object);
            break;
        default:
            add(root, root,
                qobject_cast<LinkLabel*>(object) != nullptr ? PageRole::Link : PageRole::Text,
                object);
            break;
        }
    }

    void remove(int root) {
        pageRemoveElement(root);
        for (auto at = nodes_.begin(); at != nodes_.end();) {
            at = at->second.window == root ? nodes_.erase(at) : std::next(at);
        }
        windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                      [root](const Shown& shown) { return shown.root == root; }),
                       windows_.end());
        schedule();
    }

    // A list's options, as many as it has items.
    void addOptions(int id) {
        auto* list = qobject_cast<QComboBox*>(nodes_[id].object);
        const int have = int(std::count_if(nodes_.begin(), nodes_.end(), [id](const auto& entry) {
            return entry.second.parent == id;
        }));
        for (int option = have; list != nullptr && option < list->count(); ++option) {
            const int added = add(id, nodes_[id].window, PageRole::Option, list);
            nodes_[added].option = option;
        }
    }

    // The element's name, text, states, link and box as the control has them now.
    void update(int id) {
        Node& node = nodes_[id];
        if (node.role == PageRole::ListBox) {
            addOptions(id);
        }
        const Node* parent = node.parent == 0 ? nullptr : &nodes_[node.parent];
        QString name;
        QString text;
        int states = 0;
        int link = 0;
        QRectF page;
        auto* widget = qobject_cast<QWidget*>(node.object);
        QAccessibleInterface* iface =
            node.object == nullptr ? nullptr : QAccessible::queryAccessibleInterface(node.object);
        if (iface != nullptr && widget != nullptr) {
            const QAccessible::State state = iface->state();
            page = onPage(iface->rect(), *widget);
            name = iface->text(QAccessible::Name);
            if (state.disabled) {
                states |= PageState::Disabled;
            }
            if (state.checked) {
                states |= PageState::Checked;
            }
            if (widget->isWindow() ? !widget->isVisible() : !widget->isVisibleTo(widget->window())) {
                states |= PageState::Hidden;
            }
        }
        auto* list = qobject_cast<QComboBox*>(node.object);
        switch (node.role) {
        case PageRole::Dialog:
        case PageRole::AlertDialog:
            // Labelled by its line.
            for (const auto& [other, shown] : nodes_) {
                auto* label = qobject_cast<QWidget*>(shown.object);
                QAccessibleInterface* line =
                    label == nullptr ? nullptr : QAccessible::queryAccessibleInterface(label);
                if (shown.parent == id && shown.role == PageRole::Text && line != nullptr &&
                    !line->text(QAccessible::Name).isEmpty() && label->isVisibleTo(widget)) {
                    link = other;
                    break;
                }
            }
            break;
        case PageRole::TextField:
            text = iface == nullptr ? QString() : iface->text(QAccessible::Value);
            break;
        case PageRole::ListBox:
            if (iface != nullptr) {
                // Named after its caption, which a desktop reader finds through the relation.
                const auto labels = iface->relations(QAccessible::Label);
                name = labels.isEmpty() ? QString() : labels.front().first->text(QAccessible::Name);
            }
            for (const auto& [other, option] : nodes_) {
                if (option.parent == id && list != nullptr && option.option == list->currentIndex()) {
                    link = other;
                }
            }
            break;
        case PageRole::Option: {
            const QRectF whole = parent->page;
            const int count = std::max(1, list == nullptr ? 1 : list->count());
            // The list's box shared out among its options, each one's middle inside it.
            page = QRectF(whole.x(), whole.y() + whole.height() * node.option / count, whole.width(),
                          whole.height() / count);
            name = list == nullptr ? QString() : list->itemText(node.option);
            states = list == nullptr || node.option >= list->count() ? PageState::Hidden : 0;
            if (list != nullptr && list->currentIndex() == node.option) {
                states |= PageState::Selected;
            }
            if (list != nullptr && !list->isEnabled()) {
                states |= PageState::Disabled;
            }
            break;
        }
        case PageRole::RadioGroup:
        case PageRole::Grid:
        case PageRole::Row: {
            bool anyShown = false;
            for (const QPointer<QObject>& member : node.members) {
                auto* control = qobject_cast<QWidget*>(member);
                if (control != nullptr) {
                    page |= onPage(QRect(control->mapToGlobal(QPoint(0, 0)), control->size()),
                                   *control);
                    anyShown = anyShown || control->isVisibleTo(control->window());
                }
            }
            states = anyShown ? 0 : PageState::Hidden;
            break;
        }
        case PageRole::Text:
        case PageRole::Image:
            if (name.isEmpty()) {
                states |= PageState::Hidden;
            }
            break;
        default:
            break;
        }
        node.page = page;
        const QRectF box =
            parent == nullptr ? page : page.translated(-parent->page.topLeft());
        if (!node.told || name != node.name) {
            pageNameElement(id, name.toUtf8().constData());
        }
        if ((!node.told && node.role == PageRole::TextField) || text != node.text) {
            pageTextOfElement(id, text.toUtf8().constData());
        }
        if (!node.told || states != node.states) {
            pageStateOfElement(id, states);
        }
        if (!node.told || link != node.link) {
            pageLinkElement(id, link);
        }
        if (!node.told || box != node.box) {
            pagePlaceElement(id, box.x(), box.y(), box.width(), box.height());
        }
        node.told = true;
        node.name = name;
        node.text = text;
        node.states = states;
        node.link = link;
        node.box = box;
    }

    void sync() {
        pagePlaceElement(0, 0, 0, 0, 0);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            const Qt::WindowType type = window->windowType();
            const bool shown = std::any_of(windows_.begin(), windows_.end(),
                                           [window](const Shown& s) { return s.widget == window; });
            if (!shown && window->isVisible() && (type == Qt::Window || type == Qt::Dialog)) {
                build(*window);
            }
        }
        // Parents before their children: every element is made after its parent.
        for (auto& entry : nodes_) {
            update(entry.first);
        }
        updateModal();
        QWidget* focused = QApplication::focusWidget();
        auto* edit = qobject_cast<QLineEdit*>(focused);
        const int editId = edit != nullptr && !edit->isReadOnly() ? idOf(edit) : 0;
        // The page's text field out of the tree once the text bridge has let it go.
        if (editId == 0) {
            pageHostTextField(0);
        }
        // The text bridge gives its field the page's focus itself. Where an element with the
        // page's focus went out of sight, the focus goes back to the game's.
        if (editId == 0) {
            pageFocusElement(focused == nullptr ? 0 : idOf(focused), focused != told_ ? 1 : 0);
        }
        told_ = focused;
    }

    void updateModal() {
        QWidget* modal = QApplication::activeModalWidget();
        const int modalId = modal == nullptr ? 0 : idOf(modal);
        if (modalId != modal_) {
            modal_ = modalId;
            pageModalElement(modalId);
        }
    }

    // The page's text field into the line edit's place in the tree before the text bridge
    // gives it the focus: moved later, it would lose the focus, and a phone its keyboard. A
    // window that was modal until now no longer holds the line edit's window inert.
    void hostTextField(QWidget* now) {
        auto* edit = qobject_cast<QLineEdit*>(now);
        if (edit != nullptr && !edit->isReadOnly()) {
            if (const int id = idOf(edit)) {
                updateModal();
                pageHostTextField(id);
            }
        }
    }

    struct Shown {
        QPointer<QWidget> widget;
        int root;
    };

    std::map<int, Node> nodes_;
    std::vector<Shown> windows_;
    int next_ = 1;
    int modal_ = 0;
    QPointer<QWidget> told_;
    bool pending_ = false;
};

Mirror* mirror = nullptr;

// Every accessibility event of the program: the mirror catches up once they are handled.
void accessibilityChanged(QAccessibleEvent*) {
    if (mirror != nullptr) {
        mirror->schedule();
    }
}

} // namespace

void mirrorAccessibility() {
    pageInstallMirror();
    mirror = new Mirror;
    mirror->setParent(qApp);
    QAccessible::installUpdateHandler(accessibilityChanged);
    // The browser's platform has no screen-reader bridge of its own: without this, Qt sends no
    // accessibility event at all.
    if (QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        accessibility->setActive(true);
    }
    mirror->schedule();
}

} // namespace kelvane::platform

// Called by the page's elements (AccessBridgePage.cpp).
extern "C" {

EMSCRIPTEN_KEEPALIVE void kelvane_access_act(int id) {
    if (kelvane::platform::mirror) {
        kelvane::platform::mirror->act(id);
    }
}

EMSCRIPTEN_KEEPALIVE void kelvane_access_focus(int id) {
    if (kelvane::platform::mirror) {
        kelvane::platform::mirror->focus(id);
    }
}

} // extern "C"
