#!/usr/bin/env python3
"""Start-up of numvox.exe against a bare Win32 window program.

Starts the x86-64 numvox.exe and bare_window.exe of a build tree (both built
with the same MinGW toolchain and flags) alternately under the same Wine and
X display, with the prefix's wineserver kept running, and reports for each
the median time from starting the program until its window is mapped, and
its private memory (the pages it has written) a moment after.

Usage: startup_bench.py [--build build/win64] [--runs 10] [--numvox EXE] [--bare EXE]
Needs an X display (DISPLAY, e.g. Xvfb); the build tree's wine_run.sh has
prepared its Wine prefix once the tests have run (the script does it too).
"""

import argparse
import ctypes
import os
import select
import statistics
import subprocess
import sys
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
SETTLE_SECONDS = 1.0  # after the window is mapped, before memory is read


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", XMapEvent), ("pad", ctypes.c_long * 24)]


class Display:
    """Watches the windows mapped on the root window of the X display."""

    def __init__(self):
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
        self.x.XFree.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            sys.exit("No X display (set DISPLAY, e.g. to an Xvfb).")
        self.x.XSelectInput(self.display, self.x.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.display)
        self.fd = self.x.XConnectionNumber(self.display)

    def name(self, window):
        name = ctypes.c_char_p()
        if not self.x.XFetchName(self.display, window, ctypes.byref(name)) or not name.value:
            return ""
        text = name.value.decode("latin-1")
        self.x.XFree(name)
        return text

    def drain(self):
        event = XEvent()
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, ctypes.byref(event))

    def wait_for_map(self, title, deadline):
        """The time at which a window titled title is mapped, or None."""
        event = XEvent()
        while True:
            while self.x.XPending(self.display):
                self.x.XNextEvent(self.display, ctypes.byref(event))
                if event.type == MAP_NOTIFY:
                    mapped = time.monotonic()
                    if self.name(event.map.window) == title:
                        return mapped
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                return None
            select.select([self.fd], [], [], remaining)


def private_kib(pid):
    """The pages the process has written and shares with no one, in KiB.
    Clean pages of files count as private only while no other process maps
    the same file, which depends on what else runs: they are left out."""
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        for line in rollup:
            if line.startswith("Private_Dirty:"):
                return int(line.split()[1])
    return 0


def main_title(build):
    """The main window's caption in the build tree: "Numvox v<major>.<minor>"
    of the version it was configured with."""
    with open(os.path.join(build, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_PROJECT_VERSION:STATIC="):
                return "Numvox v" + ".".join(line.split("=", 1)[1].strip().split(".")[:2])
    sys.exit(f"{build} is no configured build tree: build it first (./dev build).")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/win64", help="the x86-64 build tree")
    parser.add_argument("--runs", type=int, default=10)
    parser.add_argument("--numvox", help="another numvox.exe to measure (default: the build tree's)")
    parser.add_argument("--numvox-title", help="its main window's caption (default: the build tree's)")
    parser.add_argument("--bare", help="another bare window program (default: the build tree's)")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    numvox = os.path.abspath(args.numvox) if args.numvox else os.path.join(build, "app", "numvox.exe")
    programs = [("numvox.exe", numvox, args.numvox_title or main_title(build)),
                ("bare_window.exe", os.path.abspath(args.bare) if args.bare else
                 os.path.join(build, "bench", "startup", "bare_window.exe"), "Bare window")]
    wine_run = os.path.join(build, "wine_run.sh")
    for _, path, _ in programs + [("", wine_run, "")]:
        if not os.path.exists(path):
            sys.exit(f"Missing {path}: build the tree first (./dev build).")

    display = Display()
    # The prefix, set up as the tests use it; then the environment wine_run.sh
    # gives Wine, so that the programs start straight from wine64.
    subprocess.run([wine_run, "cmd", "/c", "exit"], check=True, capture_output=True, timeout=300)
    environment = dict(os.environ, WINEPREFIX=os.path.join(build, "wineprefix"), WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d", LOCPATH=os.path.join(build, "locale"),
                       LANG="pl_PL.UTF-8")
    for variable in ("LC_ALL", "LC_NUMERIC", "LC_CTYPE"):
        environment.pop(variable, None)
    wine = "/usr/lib/wine/wine64" if os.access("/usr/lib/wine/wine64", os.X_OK) else "wine64"
    server = "/usr/lib/wine/wineserver" if os.access("/usr/lib/wine/wineserver", os.X_OK) else "wineserver"
    # A wineserver that stays when its last program ends, started once the
    # one that set up the prefix has gone.
    try:
        subprocess.run([server, "-w"], env=environment, timeout=60)
    except subprocess.TimeoutExpired:
        sys.exit("A wineserver that does not end runs for the prefix: stop it (wineserver -k) first.")
    subprocess.run([server, "-p"], env=environment, check=True)

    def start_once(path, title):
        # The windows of the run before are gone by now; forget their events.
        time.sleep(0.5)
        display.drain()
        started = time.monotonic()
        process = subprocess.Popen([wine, path], env=environment, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            mapped = display.wait_for_map(title, started + 60)
            if mapped is None:
                sys.exit(f"{os.path.basename(path)}: no window titled {title!r} within 60 s")
            time.sleep(SETTLE_SECONDS)
            if process.poll() is not None:
                sys.exit(f"{os.path.basename(path)} ended by itself, with status {process.returncode}")
            # wine64 becomes the Windows process itself.
            return mapped - started, private_kib(process.pid)
        finally:
            process.kill()
            process.wait(timeout=60)

    # An idle console keeps Wine's desktop process running between the runs,
    # as a desktop is running on Windows when a user starts a program.
    holder = subprocess.Popen([wine, "cmd"], env=environment, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    results = {name: ([], []) for name, _, _ in programs}
    try:
        for _, path, title in programs:  # warm the file cache and the prefix
            start_once(path, title)
        for _ in range(args.runs):
            for name, path, title in programs:
                seconds, memory = start_once(path, title)
                results[name][0].append(seconds)
                results[name][1].append(memory)
    finally:
        holder.stdin.close()
        holder.wait(timeout=60)
        subprocess.run([server, "-k"], env=environment)

    medians = {}
    for name, (times, memories) in results.items():
        medians[name] = (statistics.median(times), statistics.median(memories))
        print(f"{name:16} window mapped after {medians[name][0] * 1000:7.1f} ms (median of {len(times)}, "
              f"{min(times) * 1000:.1f} to {max(times) * 1000:.1f}); private memory {medians[name][1]:8.0f} KiB")
    (numvox_time, numvox_memory), (bare_time, bare_memory) = medians["numvox.exe"], medians["bare_window.exe"]
    print(f"numvox.exe / bare_window.exe: start-up {numvox_time / bare_time:.2f}x, "
          f"private memory {numvox_memory / bare_memory:.2f}x")


if __name__ == "__main__":
    main()
