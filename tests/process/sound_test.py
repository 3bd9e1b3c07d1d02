"""What the real program sends to the sound device."""

import unittest

from real_game import BUILD, CLAIM_BUTTON, RealGameTest
from recording import clicks, take_apart

SOUNDS = BUILD / "assets" / "Sounds"
SETTINGS_BUTTON = (0.92, 0.055)
MUSIC_SWITCH = (0.75, 0.345)
SOUND_SWITCH = (0.75, 0.428)


class SoundTest(RealGameTest):
    def record(self, **variables):
        self.recording = self.folder / "mix.raw"
        self.recording.write_bytes(b"")
        return self.start(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=self.recording, **variables)

    def listen(self, game, clip="S_WinPanel", times=1):
        """Until the recording has grown by so many times that clip."""
        end = self.recording.stat().st_size + times * (SOUNDS / f"{clip}.wav").stat().st_size
        game.wait_until(lambda: self.recording.stat().st_size > end, "more sound")

    def heard(self, game):
        game.quit()
        self.assertEqual(game.errors(), [])
        mix = self.recording.read_bytes()
        self.assertEqual(clicks(mix), [])
        return take_apart(mix, SOUNDS)

    def ids_heard(self, game):
        return {name.rstrip("_0123456789") for name, _ in self.heard(game)}

    def test_each_event_of_a_level_is_heard_and_nothing_clips(self):
        game = self.record()
        game.win_first_level()
        game.wait_for_event("level_end")
        game.wait_until(game.shows_claim_button, "the claim button")
        game.tap_until(CLAIM_BUTTON, lambda: len(self.saves.events("level_start")) == 2, "the next level")
        self.listen(game)
        self.assertLessEqual({"Music_Level", "S_PutDown", "S_Bubble", "S_WinPanel", "S_Click"}, self.ids_heard(game))

    def test_both_pieces_of_music_loop_without_losing_a_sample(self):
        self.saves.give_player(12)
        game = self.record(SDL_DISKAUDIODELAY="1")
        game.wait_for_lobby()
        self.listen(game, "Music_Lobby", 1.1)
        game.start_level_from_lobby()
        self.listen(game, "Music_Level", 1.1)
        self.assertEqual([name for name, times in self.heard(game) if times > 1.05 and name.startswith("Music_")],
                         ["Music_Lobby", "Music_Level"])

    def flip(self, switch, volume):
        game = self.start()
        game.wait_for_lobby()
        game.tap_until(SETTINGS_BUTTON, lambda: not game.shows_lobby(), "the settings")
        before = self.saves.entries().get(volume, 1)
        game.tap_until(switch, lambda: self.saves.entries().get(volume, 1) != before, "the switch")
        game.quit()

    def sounds_on_the_way_into_a_level(self):
        game = self.record()
        game.wait_for_lobby()
        self.listen(game)
        game.start_level_from_lobby()
        self.listen(game)
        return self.ids_heard(game)

    def test_each_switch_silences_its_own_sounds(self):
        self.saves.give_player(12)
        self.flip(MUSIC_SWITCH, "BG_MUSIC_VOLUME")
        self.assertEqual(self.sounds_on_the_way_into_a_level(), {"S_Click"})
        self.flip(SOUND_SWITCH, "SOUND_VOLUME")
        self.assertEqual(self.sounds_on_the_way_into_a_level(), set())
        self.flip(MUSIC_SWITCH, "BG_MUSIC_VOLUME")
        self.assertEqual(self.sounds_on_the_way_into_a_level(), {"Music_Lobby", "Music_Level"})

    def test_without_a_sound_device_the_game_says_so_in_one_line_of_its_own(self):
        nowhere = self.folder / "no-device.conf"
        nowhere.write_text("")
        game = self.start(SDL_AUDIODRIVER="alsa", ALSA_CONFIG_PATH=nowhere)
        game.wait_until(lambda: any("Playing without sound" in line for line in game.log), "the word of no sound")
        game.quit()
        self.assertEqual([line for line in game.log if not line.startswith("[")], [])


if __name__ == "__main__":
    unittest.main()
