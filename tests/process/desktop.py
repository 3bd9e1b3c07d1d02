"""A desktop of its own for the real program: a virtual screen that can be read, and a mouse."""

import ctypes
import math
import os
import select
import struct
import subprocess
import time

# Every wait is for something that can be observed. This only bounds how long a failure takes.
PATIENCE = 120
GLANCE = 0.05
SETTLING = 0.7
SAME_COLOUR = 8
# On this screen the game opens a window of that size, in the middle.
SCREEN = (360, 712)
WINDOW = (360, 640)


def wait_until(condition, what, meanwhile=lambda: None, every=0):
    """Gives the condition's first true value. `meanwhile` is done at once, and again every so many seconds."""
    due = time.monotonic()
    deadline = due + PATIENCE
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"Waited in vain for {what}")
        if time.monotonic() >= due:
            meanwhile()
            due = time.monotonic() + every
        time.sleep(GLANCE)
    return value


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _Event(ctypes.Union):
    _fields_ = [("client", _ClientMessage), ("pad", ctypes.c_long * 24)]


class Desktop:
    """An X server without a window manager. A place is (x, y) in shares of the game's window, from its top left."""

    def __init__(self, folder):
        self._picture = folder / "Xvfb_screen0"
        self._server = subprocess.Popen(
            ["Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "{}x{}x24".format(*SCREEN), "-fbdir", folder],
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        started, _, _ = select.select([self._server.stdout], [], [], PATIENCE)
        number = self._server.stdout.readline().strip() if started else ""
        if not number:
            self.close()
            raise AssertionError("Xvfb did not start")
        self.display = ":" + number

    def close(self):
        self._server.terminate()
        try:
            self._server.communicate(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            self._server.kill()
            self._server.communicate()

    def colour_at(self, place):
        x, y = self._pixel(place)
        with open(self._picture, "rb") as dump:
            header = struct.unpack(">20I", dump.read(80))
            header_bytes, row_bytes, palette_entries = header[0], header[12], header[19]
            dump.seek(header_bytes + 12 * palette_entries + y * row_bytes + 4 * x)
            blue, green, red = dump.read(3)
        return red, green, blue

    def is_steady_at(self, place):
        first = self.colour_at(place)
        time.sleep(SETTLING)
        return math.dist(first, self.colour_at(place)) < SAME_COLOUR

    def tap(self, place):
        self._send("mousemove", *self._pixel(place), "mousedown", 1, "sleep", GLANCE, "mouseup", 1)

    def drag(self, start, end):
        self._send("mousemove", *self._pixel(start), "mousedown", 1, "sleep", GLANCE,
                   "mousemove", *self._pixel(end), "sleep", GLANCE, "mouseup", 1)

    def window_of(self, pid):
        return self._send("search", "--onlyvisible", "--pid", pid).strip()

    def focus(self, window):
        self._send("windowfocus", window)

    def take_focus_away(self):
        self._send("search", "--maxdepth", 0, "--name", "", "windowfocus")

    def close_window(self, window):
        """Asks the window to close, as its close button does: xdotool can only destroy it."""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XInternAtom.restype = ctypes.c_ulong
        x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                   ctypes.POINTER(_Event)]
        x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
        connection = x11.XOpenDisplay(self.display.encode())
        assert connection, f"Cannot reach the display {self.display}"
        event = _Event()
        event.client.type = 33  # ClientMessage
        event.client.window = int(window)
        event.client.message_type = x11.XInternAtom(connection, b"WM_PROTOCOLS", False)
        event.client.format = 32
        event.client.data[0] = x11.XInternAtom(connection, b"WM_DELETE_WINDOW", False)
        x11.XSendEvent(connection, int(window), False, 0, ctypes.byref(event))
        x11.XFlush(connection)
        x11.XCloseDisplay(connection)

    def _pixel(self, place):
        return [(screen - window) // 2 + round(share * window) for share, screen, window in zip(place, SCREEN, WINDOW)]

    def _send(self, *commands):
        return subprocess.run(["xdotool", *map(str, commands)], env={**os.environ, "DISPLAY": self.display},
                              capture_output=True, text=True, timeout=PATIENCE).stdout
