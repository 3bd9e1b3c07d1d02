"""The real program where something that it needs is broken or missing."""

import shutil
import unittest

from real_game import BUILD, RealGameTest


class BadInputTest(RealGameTest):
    def test_without_a_display_it_says_so_in_one_line_and_fails(self):
        game = self.start(DISPLAY=None)
        self.assertEqual(game.wait_for_end(), 1)
        self.assertRegex("".join(game.log), r"\A.*needs a display.*\n\Z")

    def test_without_a_sound_device_it_plays_on(self):
        game = self.start(SDL_AUDIODRIVER="none such")
        game.win_first_level()
        game.quit()
        self.assertEqual(game.errors(), [])

    def test_without_a_save_folder_it_says_so_and_runs(self):
        game = self.start(XDG_DATA_HOME="/dev/null")
        game.wait_for_error("Nothing is saved")
        game.wait_until(lambda: self.desktop.colour_at((0.5, 0.5)) != (0, 0, 0), "a picture")
        game.quit()

    def test_a_damaged_store_is_moved_aside_and_the_game_begins_anew(self):
        rubbish = b"Not a store. " * 1000
        self.saves.path.mkdir(parents=True)
        self.saves.store.write_bytes(rubbish)
        game = self.start()
        game.wait_for_error("damaged")
        game.win_first_level()
        self.assertEqual((self.saves.path / "store.db.damaged-1").read_bytes(), rubbish)

    def test_a_broken_asset_is_one_error_that_names_it_and_no_crash(self):
        program = shutil.copy(BUILD / "quelbor", self.folder)
        assets = shutil.copytree(BUILD / "assets", self.folder / "assets")
        for name, content, place in [
            ("Scenes/Level.json", '{"children": [{"name": "Odd", "Nothing": {}}]}', "/children/Odd/Nothing"),
            ("Templates/Levels/Tutorial0.json", '{\n"children": [', "line 2"),
            ("Templates/Board/PickupItem.json", "[]", "the top"),
            ("Configs/Health.json", '{"maxLives": "five"}', "/maxLives"),
            ("Sounds/Music_Level.wav", "RIFF", ""),
            ("Fonts/Mplus1-ExtraBold.otf", "OTTO", ""),
        ]:
            with self.subTest(name):
                sound = (assets / name).read_bytes()
                (assets / name).write_text(content)
                game = self.start(program)
                try:
                    game.wait_for_error(name)
                    game.quit()
                finally:
                    (assets / name).write_bytes(sound)
                self.assertEqual([place in line for line in game.errors() if name in line], [True], game.errors())


if __name__ == "__main__":
    unittest.main()
