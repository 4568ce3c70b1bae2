#!/usr/bin/python3
"""Starts Orca as /usr/bin/orca does, for a test on a private display and
buses: its debug log line-buffered (Orca's own is block-buffered, so the test
could not wait on its lines), speech through the silent server next to this
file, no braille and no key echo, and without the check for another Orca of the same user, which would
refuse to start beside a user's own screen reader on the real desktop. This
process is not named "orca", so nobody's "orca --replace" ends it.
Usage: orca_launcher.py DEBUG_LOG PREFS_DIR"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from orca import debug  # noqa: E402

log_path, prefs_dir = sys.argv[1:3]
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(log_path, "w", buffering=1, encoding="utf-8")

from orca import orca  # noqa: E402

manager = orca.getSettingsManager()
# No braille display is attached, and keys are not echoed: what the test
# reads is what Orca says of the program.
manager.activate(prefs_dir, {
    "speechServerFactory": "silent_speech",
    "speechFactoryModules": ["silent_speech"],
    "enableBraille": False,
    "enableKeyEcho": False,
})
sys.exit(orca.main())
