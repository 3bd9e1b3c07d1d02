"""The real program's saves through crashes, a full disk, a read-only folder and a second copy of the game."""

import collections
import datetime
import os
import random
import resource
import signal
import subprocess
import time
import unittest

from desktop import PATIENCE, wait_until
from real_game import RealGameTest

KILLS = int(os.environ.get("KILLS", 6))
SEED = int(os.environ.get("SEED", 1))
COINS = ("Resource", "SOFT", 4321)
# A save adds at least a page of this size to the store's write log.
PAGE = 4096
FRAME = 1 / 60
# A write past the limit ends a process, unless it ignores this signal: then the write fails, as on a full disk.
SURVIVING_THE_SIZE_LIMIT = ["env", "--ignore-signal=XFSZ"]
# Root may write anywhere until it gives that up.
OBEYING_PERMISSIONS = ["setpriv", "--bounding-set=-dac_override", "--inh-caps=-all"] if os.geteuid() == 0 else []


def saved_at(record):
    return datetime.datetime.fromisoformat(record["lastLogin"])


def progress(record):
    return {name: value for name, value in record.items() if name != "lastLogin"}


class SavesTest(RealGameTest):
    def save_a_player(self):
        self.saves.give_player(12, [COINS])
        game = self.start()
        game.wait_for_lobby()
        game.quit()
        record = self.saves.record()
        self.assertEqual((record["level"], record["inv"]["Data"]["Resource"]["SOFT"]["amount"]), (12, COINS[2]))
        return record

    def start_with(self, player):
        """The game's own next save shows what it has read."""
        game = self.start()
        game.wait_for_lobby()
        game.wait_for_save()
        self.assertEqual(progress(self.saves.record()), progress(player))
        self.assertEqual(game.errors(), [])
        return game

    def end_at_a_random_byte(self, game, chance):
        game.limit_file_size(self.saves.write_log.stat().st_size + chance.randrange(2 * PAGE))
        wait_until(lambda: game.process.poll() is not None, "a write past the limit", game.leave_and_return)
        self.assertEqual(game.wait_for_end(), -signal.SIGXFSZ)

    def kill_as_it_writes(self, game, chance):
        with open(self.saves.write_log, "rb") as log:
            size = log.seek(0, os.SEEK_END)
            game.process.terminate()
            while log.seek(0, os.SEEK_END) == size and game.process.poll() is None:
                pass
        time.sleep(chance.uniform(0, 0.002))
        game.kill()

    def kill_as_it_quits(self, game, chance):
        game.process.terminate()
        time.sleep(chance.uniform(0, 2 * FRAME))
        game.kill()

    def test_a_game_that_is_killed_around_a_save_has_that_save_or_the_one_before(self):
        player = self.save_a_player()
        chance = random.Random(SEED)
        ways = [self.end_at_a_random_byte, self.kill_as_it_writes, self.kill_as_it_quits]
        outcomes = collections.Counter()
        for kill in range(KILLS):
            game = self.start_with(player)
            before = self.saves.record()
            way = ways[kill % len(ways)]
            way(game, chance)

            after = self.saves.record()
            self.assertEqual(progress(after), progress(player))
            self.assertGreaterEqual(saved_at(after), saved_at(before))
            outcomes[way.__name__, "the one before" if after == before else "the last save"] += 1
        self.start_with(player)
        print(*sorted(outcomes.items()), sep="\n")

    def test_a_save_that_does_not_fit_is_made_once_it_does(self):
        game = self.start(through=SURVIVING_THE_SIZE_LIMIT)
        game.win_first_level()
        game.wait_for_event("level_end")
        saved = self.saves.record()

        game.limit_file_size(self.saves.write_log.stat().st_size + PAGE // 2)
        game.wait_until(game.errors, "a save that fails", game.leave_and_return)
        self.assertEqual(progress(self.saves.record()), progress(saved))
        game.limit_file_size(resource.RLIM_INFINITY)
        game.wait_for_save()
        game.quit()
        self.start_with(saved)

    def play_where_nothing_can_be_written(self, through=()):
        saved = self.saves.record()
        game = self.start(through=through)
        game.wait_for_lobby()
        game.quit()
        self.assertIn("Cannot save", "".join(game.errors()))
        self.assertEqual(self.saves.record(), saved)

    def test_a_full_disk_loses_nothing(self):
        disk = self.saves.data_home
        disk.mkdir()
        if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=1m", "small", disk], capture_output=True,
                          timeout=PATIENCE).returncode:
            self.skipTest("mounting a small disk takes root, or `unshare -rm`")
        self.addCleanup(subprocess.run, ["umount", "--lazy", disk], timeout=PATIENCE)
        player = self.save_a_player()
        for end in "quit", "kill":
            getattr(self.start_with(player), end)()
            self.saves.forget_events()
            with self.assertRaises(OSError):
                (disk / "ballast").write_bytes(bytes(2**20))
            self.play_where_nothing_can_be_written()
            (disk / "ballast").unlink()
        self.start_with(player)

    def test_a_read_only_folder_loses_nothing(self):
        player = self.save_a_player()
        for end in "quit", "kill":
            getattr(self.start_with(player), end)()
            self.saves.forget_events()
            subprocess.run(["chmod", "-R", "a-w", self.saves.path], check=True, timeout=PATIENCE)
            self.play_where_nothing_can_be_written(OBEYING_PERMISSIONS)
            subprocess.run(["chmod", "-R", "u+w", self.saves.path], check=True, timeout=PATIENCE)
        self.start_with(player)

    def test_two_copies_that_begin_as_new_players_leave_a_save_that_reads(self):
        first = self.start()
        first.wait_for_event("level_start")
        second = self.start(desktop=self.new_desktop())
        second.wait_for_event("level_start")
        for game in first, second:
            game.win_first_level()
        for game in first, second, first:
            game.wait_for_save()
        for game in second, first:
            game.quit()
        self.assertEqual(self.saves.record()["level"], 1)
        self.start_with(self.saves.record())


if __name__ == "__main__":
    unittest.main()
