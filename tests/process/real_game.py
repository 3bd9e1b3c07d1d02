"""Starts the real program as a player would, and plays it with the mouse."""

import os
import resource
import subprocess
import tempfile
import threading
import unittest
from pathlib import Path

from desktop import PATIENCE, Desktop, wait_until
from save_folder import SaveFolder

BUILD = Path(os.environ.get("QUELBOR_BUILD", Path(__file__).parents[2] / "build" / "release")).resolve()

# Two moves win the first level, in either order; made again, each finds no ball.
FIRST_LEVEL_MOVES = [((0.35, 0.52), (0.65, 0.33)), ((0.65, 0.52), (0.35, 0.68))]
# Places on buttons, beside their captions.
CLAIM_BUTTON = (0.31, 0.865)
HOME_TAB = (0.4, 0.845)
PLAY_BUTTON = (0.27, 0.72)
START_BUTTON = (0.27, 0.63)
# A tap that comes while a window still fades in is lost. One that has done nothing for so long is made again: a game
# that was merely slow would take the second tap for the next window.
SECONDS_BETWEEN_TAPS = 20


class RealGame:
    """One run of the program. A variable of the environment that is None is taken away."""

    def __init__(self, desktop, saves, command, variables):
        self.desktop = desktop
        self.saves = saves
        self.log = []
        environment = {"PATH": os.environ["PATH"], "HOME": saves.data_home, "XDG_DATA_HOME": saves.data_home,
                       "DISPLAY": desktop.display, "SDL_AUDIODRIVER": "dummy", "MESA_SHADER_CACHE_DISABLE": "true",
                       **variables}
        self.process = subprocess.Popen(
            command, env={name: value for name, value in environment.items() if value is not None}, cwd="/",
            stderr=subprocess.PIPE, text=True, errors="replace")
        resource.prlimit(self.process.pid, resource.RLIMIT_CORE, (0, 0))
        self._reader = threading.Thread(target=self.log.extend, args=[self.process.stderr])
        self._reader.start()

    def errors(self):
        return [line for line in self.log if line.startswith(("[Error]", "[Fatal]"))]

    def wait_until(self, condition, what, *meanwhile):
        def holds():
            assert self.process.poll() is None, f"The game ended before {what}:\n" + "".join(self.log)
            return condition()

        return wait_until(holds, what, *meanwhile)

    def wait_for_error(self, text):
        self.wait_until(lambda: any(text in line for line in self.errors()), f'the error "{text}"')

    def wait_for_event(self, name):
        return self.wait_until(lambda: self.saves.events(name), name)[-1]

    def shows_green(self, place):
        red, green, blue = self.desktop.colour_at(place)
        return green > 150 and green > 1.3 * max(red, blue)

    def shows_lobby(self):
        red, green, blue = self.desktop.colour_at(HOME_TAB)
        return red > 240 and green > 150 and blue < 150 and self.shows_green(PLAY_BUTTON)

    def shows_claim_button(self):
        """Until the won panel covers it, the level's meadow is green there too."""
        return self.shows_green(CLAIM_BUTTON) and not self.shows_green((0.1, CLAIM_BUTTON[1]))

    def wait_for_lobby(self):
        self.wait_until(self.shows_lobby, "the lobby")

    def tap_until(self, place, condition, what):
        self.wait_until(lambda: self.desktop.is_steady_at(place), "a steady picture")
        self.wait_until(condition, what, lambda: self.desktop.tap(place), SECONDS_BETWEEN_TAPS)

    def start_level_from_lobby(self):
        self.tap_until(PLAY_BUTTON, lambda: not self.shows_lobby(), "the start panel")
        self.tap_until(START_BUTTON, lambda: self.saves.events("level_start"), "the level")

    def win_first_level(self):
        def move():
            for start, end in FIRST_LEVEL_MOVES:
                self.desktop.drag(start, end)

        self.wait_for_event("level_start")
        self.wait_for_save(move)

    def leave_and_return(self):
        """The game saves when it loses the focus."""
        self.desktop.take_focus_away()
        self.desktop.focus(self.desktop.window_of(self.process.pid))

    def wait_for_save(self, cause=None):
        before = self.saves.record()
        self.wait_until(lambda: self.saves.record() != before, "a save", cause or self.leave_and_return)

    def limit_file_size(self, size):
        resource.prlimit(self.process.pid, resource.RLIMIT_FSIZE, (size, resource.RLIM_INFINITY))

    def wait_for_end(self):
        status = self.process.wait(PATIENCE)
        # A process that the game started could keep its standard error open.
        self._reader.join(PATIENCE)
        assert not self._reader.is_alive(), "The game's standard error stays open"
        self.process.stderr.close()
        return status

    def quit(self):
        self.process.terminate()
        assert self.wait_for_end() == 0, "".join(self.log)

    def kill(self):
        self.process.kill()
        self.wait_for_end()


class RealGameTest(unittest.TestCase):
    """Gives each test a desktop and a save folder of its own."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.desktop = self.new_desktop()
        self.saves = SaveFolder(self.folder / "data")

    def new_desktop(self):
        desktop = Desktop(Path(tempfile.mkdtemp(dir=self.folder)))
        self.addCleanup(desktop.close)
        return desktop

    def start(self, program=BUILD / "quelbor", through=(), desktop=None, **variables):
        """The events in the save folder are those of this run alone."""
        self.saves.forget_events()
        game = RealGame(desktop or self.desktop, self.saves, [*through, program], variables)
        self.addCleanup(game.kill)
        return game
