#!/usr/bin/env python3
"""Times a launch of the game to its first picture: first_picture.py DISPLAY GAME [ARGUMENT...]

The display must be empty and have a black background (Xvfb -br). The script looks at a few rows
of the screen every few milliseconds and reports when anything but black shows, and how much
processor time the game had used by then, which other work on the machine disturbs less.
FIRST_PICTURE_SHOT=FILE.png also keeps a picture of the screen just after."""

import ctypes
import os
import subprocess
import sys
import time

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.c_void_p]
x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]

ALL_PLANES = 0xFFFFFFFF
Z_PIXMAP = 2
POLL_SECONDS = 0.005
STEP = 4  # pixels between samples along the row


def row(display, root, y, width):
    image = x11.XGetImage(display, root, 0, y, width, 1, ALL_PLANES, Z_PIXMAP)
    pixels = tuple(x11.XGetPixel(image, x, 0) for x in range(0, width, STEP))
    x11.XDestroyImage(image)
    return pixels


def processor_seconds(pid):
    """Of all the process's threads, in user and system mode."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    name, command = sys.argv[1], sys.argv[2:]
    display = x11.XOpenDisplay(name.encode())
    root = x11.XDefaultRootWindow(display)
    width, height = x11.XDisplayWidth(display, 0), x11.XDisplayHeight(display, 0)
    rows = [height * share // 8 for share in range(1, 8)]

    start = time.monotonic()
    game = subprocess.Popen(command, env={**os.environ, "DISPLAY": name},
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    first = None
    while time.monotonic() - start < 10 and game.poll() is None:
        if any(any(row(display, root, y, width)) for y in rows):
            first = time.monotonic() - start
            spent = processor_seconds(game.pid)
            if os.environ.get("FIRST_PICTURE_SHOT"):
                subprocess.run(["import", "-display", name, "-window", "root",
                                os.environ["FIRST_PICTURE_SHOT"]])
            break
        time.sleep(POLL_SECONDS)
    game.terminate()
    game.wait()
    if first is None:
        sys.exit("no picture within 10 s")
    print(f"first picture {first * 1000:.0f} ms after launch, when the game had used "
          f"{spent * 1000:.0f} ms of processor time")


main()
