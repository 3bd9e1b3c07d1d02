"""The real program in a window, as a new player meets it."""

import re
import shutil
import subprocess
import unittest

from desktop import PATIENCE
from real_game import BUILD, RealGameTest


def menu_program(entry):
    """The program that a menu entry starts, unquoted as a desktop does it."""
    line = next(line for line in entry.read_text().splitlines() if line.startswith("Exec="))
    # The value's own escape doubles a backslash; a quoted argument escapes a quote, backquote, dollar and backslash.
    value = line.removeprefix("Exec=").replace("\\\\", "\\")
    quoted = re.fullmatch(r'"((?:[^"`$\\]|\\.)*)"', value)
    return re.sub(r"\\(.)", r"\1", quoted[1]) if quoted else value


class WindowTest(RealGameTest):
    def test_the_first_level_is_won_with_the_mouse_and_the_next_start_opens_the_lobby(self):
        game = self.start()
        game.win_first_level()
        self.assertEqual(game.wait_for_event("level_end"), {"result": "won", "level": 1})
        game.quit()
        self.assertEqual(game.errors(), [])

        game = self.start()
        game.wait_for_lobby()
        self.assertEqual(self.saves.events("level_start"), [])
        game.start_level_from_lobby()
        self.assertEqual(self.saves.events("level_start"), [{"level": 1}])
        game.quit()
        self.assertEqual(game.errors(), [])

    def test_closing_the_window_ends_it_with_success_also_while_it_sleeps(self):
        for sleeping in False, True:
            with self.subTest(sleeping=sleeping):
                game = self.start()
                game.wait_until(lambda: self.desktop.colour_at((0.5, 0.5)) != (0, 0, 0), "a picture")
                if sleeping:
                    self.desktop.take_focus_away()
                self.desktop.close_window(self.desktop.window_of(game.process.pid))
                self.assertEqual(game.wait_for_end(), 0, "".join(game.log))
                self.assertEqual(game.errors(), [])

    def test_an_installation_holds_all_it_needs_and_can_be_moved(self):
        prefix = self.folder / "installed at $own place"
        subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL,
                       timeout=PATIENCE)
        # Off the PATH, the menu can start the program only by its place.
        self.assertEqual(menu_program(prefix / "share" / "applications" / "quelbor.desktop"),
                         str(prefix / "bin" / "quelbor"))
        prefix = prefix.rename(self.folder / "moved élsewhere")
        self.assertEqual([file for file in prefix.rglob("*") if file.is_symlink()], [])
        for file in "applications/quelbor.desktop", "icons/hicolor/256x256/apps/quelbor.png", "doc/quelbor/CREDITS.md":
            self.assertTrue((prefix / "share" / file).is_file(), file)
        link = self.folder / "quelbor"
        link.symlink_to(prefix / "bin" / "quelbor")

        game = self.start(link)
        game.win_first_level()
        game.wait_for_event("level_end")
        game.quit()
        self.assertEqual(game.errors(), [])

        shutil.rmtree(prefix / "share")
        game = self.start(link)
        self.assertEqual((game.wait_for_end(), len(game.errors())), (1, 1))


if __name__ == "__main__":
    unittest.main()
