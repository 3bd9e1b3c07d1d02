"""The seeded player, run as a developer runs it: one process for each run."""

import json
import subprocess
import unittest

from real_game import BUILD


def autoplay(*arguments):
    return subprocess.run([BUILD / "autoplay", *map(str, arguments)], capture_output=True, text=True, timeout=300)


class AutoplayTest(unittest.TestCase):
    def test_its_last_line_sums_up_a_run_that_the_seed_alone_decides(self):
        runs = [autoplay("--seed", seed, "--levels", 3, "--from", 8) for seed in (3, 3, 4)]
        for run in runs:
            self.assertEqual(run.returncode, 0, run.stdout)
        summaries = [run.stdout.splitlines()[-1] for run in runs]
        summary = json.loads(summaries[0])
        self.assertEqual(list(summary), ["won", "lost", "violations", "errors_logged", "frames", "state_hash"])
        self.assertEqual(summary["won"] + summary["lost"], 3)
        self.assertEqual((summary["violations"], summary["errors_logged"]), (0, 0))
        self.assertEqual(summaries[1], summaries[0])
        self.assertNotEqual(summaries[2], summaries[0])

    def test_an_argument_that_it_does_not_understand_is_refused(self):
        for arguments in (["--seed"], ["--levels", "-1"], ["--levels", "2x"], ["--speed", "1"]):
            run = autoplay(*arguments)
            self.assertEqual(run.returncode, 2, arguments)
            self.assertTrue(run.stderr.startswith("Usage: autoplay"), arguments)
            self.assertEqual(run.stdout, "", arguments)


if __name__ == "__main__":
    unittest.main()
