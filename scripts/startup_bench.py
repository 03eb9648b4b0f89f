#!/usr/bin/env python3
"""Start-up time of the front end against a floor, on one X display.

Each run starts a program the way a user's desktop does (exec, no shell),
with its own lock and settings folders, and takes the time from the exec
until its main window is mapped and viewable (xwininfo). The floor is an
empty Qt Widgets main window with the same font, which shows one line of
text in it (so the font is loaded, as in any window with words), started
the same way in the same run. Runs alternate between the two programs; the medians are
printed, with their ratio.

usage: startup_bench.py TQR_WIN FLOOR [runs]   (DISPLAY must be set)
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

TITLES = {"TQR_Win": "ネビラ - 無題", "floor": "empty-floor"}
LIMIT_S = 30.0


def viewable(title):
    r = subprocess.run(["xwininfo", "-name", title], capture_output=True, text=True)
    return r.returncode == 0 and "IsViewable" in r.stdout


# A loaded X server now and then refuses a connection (the polling above
# connects many times a second); a program that could not reach the display
# has no start-up time, so its run is made again, a bounded number of times.
DISPLAY_REFUSED = "could not connect to display"
RETRIES = 3


class DisplayRefused(RuntimeError):
    pass


def one_start(program, title):
    with tempfile.TemporaryDirectory() as home:
        env = dict(os.environ)
        env["XDG_RUNTIME_DIR"] = os.path.join(home, "runtime")
        env["XDG_CONFIG_HOME"] = os.path.join(home, "config")
        # Mapped on the X display, whatever platform the caller's shell names
        # (the test environment's "offscreen" would never map a window).
        env.pop("QT_QPA_PLATFORM", None)
        os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
        err_path = os.path.join(home, "stderr")
        with open(err_path, "w") as err:
            start = time.monotonic()
            child = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=err)
            try:
                while not viewable(title):
                    if child.poll() is not None:
                        with open(err_path, errors="replace") as f:
                            said = f.read()
                        if DISPLAY_REFUSED in said:
                            raise DisplayRefused(said)
                        raise RuntimeError(f"{program} ended with {child.returncode} before its window showed:\n"
                                           + said[-2000:])
                    if time.monotonic() - start > LIMIT_S:
                        raise RuntimeError(f"{program}: no window after {LIMIT_S} s")
                    time.sleep(0.002)
                return time.monotonic() - start
            finally:
                child.terminate()
                try:
                    child.wait(10)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()


def one_run(program, title):
    for attempt in range(RETRIES + 1):
        try:
            return one_start(program, title)
        except DisplayRefused as refused:
            if attempt == RETRIES:
                raise RuntimeError(f"{program}: the display refused {RETRIES + 1} starts:\n{refused}") from None
            print(f"{os.path.basename(program)}: the display refused the connection; started again", file=sys.stderr)
    raise AssertionError("unreachable")


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    programs = {"TQR_Win": sys.argv[1], "floor": sys.argv[2]}
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    times = {name: [] for name in programs}
    one_run(programs["floor"], TITLES["floor"])  # warms the file cache for both
    one_run(programs["TQR_Win"], TITLES["TQR_Win"])
    for _ in range(runs):
        for name, program in programs.items():
            times[name].append(one_run(program, TITLES[name]))
    floor = statistics.median(times["floor"])
    front = statistics.median(times["TQR_Win"])
    print(f"floor (empty main window): median {floor:.3f} s of {runs} runs")
    print(f"TQR_Win (first screen):    median {front:.3f} s of {runs} runs")
    print(f"ratio: {front / floor:.2f} (goal: at most 1.5)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
