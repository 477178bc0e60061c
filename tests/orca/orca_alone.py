"""Starts Orca as /usr/bin/orca does, but for its refusal to run beside another Orca of the same
user: each rig's Orca has a display, buses and HOME of its own, so that test runs may overlap
(and none of them is taken for the user's own screen reader).
Usage: orca_alone.py PREFS_FOLDER [DEBUG_FILE]"""

import sys


def main():
    from orca import debug
    if len(sys.argv) > 2:
        debug.debugLevel = debug.LEVEL_ALL
        debug.eventDebugLevel = debug.LEVEL_OFF
        debug.debugFile = open(sys.argv[2], "w")
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(sys.argv[1], {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


if __name__ == "__main__":
    sys.exit(main())
