"""Waiting for what another program does, for the tests that drive real ones."""

import time


def poll(probe, seconds, interval):
    """probe()'s first true result, asked every interval for up to seconds;
    None if none came."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = probe()
        if result:
            return result
        time.sleep(interval)
    return None
