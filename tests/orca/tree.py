"""The truth a test holds Orca's words against: the AT-SPI tree, read by this process on the
rig's buses (Rig.use_in_this_process first)."""

from rig import until

_Atspi = None


def atspi():
    global _Atspi
    if _Atspi is None:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi
        _Atspi = Atspi
    return _Atspi


def walk(node, depth=0, limit=40):
    try:
        role, name = node.get_role_name(), node.get_name()
    except Exception:  # noqa: BLE001 - an object gone while read
        return
    yield depth, role, name, node
    if depth >= limit:
        return
    try:
        count = node.get_child_count()
    except Exception:  # noqa: BLE001
        return
    for i in range(count):
        try:
            child = node.get_child_at_index(i)
        except Exception:  # noqa: BLE001
            continue
        if child is not None:
            yield from walk(child, depth + 1, limit)


def states(node):
    Atspi = atspi()
    try:
        state_set = node.get_state_set()
    except Exception:  # noqa: BLE001
        return set()
    return {s for s in (Atspi.StateType.FOCUSED, Atspi.StateType.SHOWING, Atspi.StateType.ENABLED,
                        Atspi.StateType.CHECKED, Atspi.StateType.MODAL, Atspi.StateType.FOCUSABLE)
            if state_set.contains(s)}


class App:
    """One application's tree on AT-SPI, found by a test of its top objects."""

    def __init__(self, match, what, timeout=30):
        self.root = until(lambda: self._find(match), what, timeout, step=0.3)

    @staticmethod
    def _find(match):
        desktop = atspi().get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and match(app):
                return app
        return None

    def nodes(self, root=None):
        root = root or self.root
        try:
            root.clear_cache()
        except Exception:  # noqa: BLE001
            pass
        return list(walk(root))

    def find(self, role=None, name=None, prefix=None, root=None, showing=False):
        Atspi = atspi()
        return [node for _, r, n, node in self.nodes(root)
                if (role is None or r == role) and (name is None or n == name)
                and (prefix is None or (n or "").startswith(prefix))
                and (not showing or Atspi.StateType.SHOWING in states(node))]

    def focused(self):
        Atspi = atspi()
        for _, role, name, node in self.nodes():
            if Atspi.StateType.FOCUSED in states(node) and role not in ("frame", "dialog", "filler",
                                                                        "panel", "application"):
                return role, name, node
        return None

    def wait_focused(self, probe, what, timeout=8):
        return until(lambda: (lambda f: f if f and probe(*f[:2]) else None)(self.focused()),
                     what, timeout)

    def dump(self):
        return "\n".join("%s%s %r" % ("  " * min(d, 12), r, n) for d, r, n, _ in self.nodes())


def text_of(node):
    Atspi = atspi()
    try:
        return Atspi.Text.get_text(node, 0, Atspi.Text.get_character_count(node))
    except Exception:  # noqa: BLE001
        return None

