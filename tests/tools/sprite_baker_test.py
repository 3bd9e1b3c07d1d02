"""Runs the sprite baker on a small art folder."""
import json
import pathlib
import struct
import subprocess
import sys
import tempfile
import unittest

BAKER = pathlib.Path(__file__).resolve().parents[2] / "tools/bake/sprites.py"
DISC = '<circle r="9" fill="$ink"/>'


def svg(body, attributes='viewBox="0 0 64 32"'):
    return f'<svg xmlns="http://www.w3.org/2000/svg" {attributes}>{body}</svg>'


class SpriteBakerTest(unittest.TestCase):
    def setUp(self):
        folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art, self.out = folder / "art", folder / "out"
        palette = {"colours": {"ink": "#000"}, "tones": {"Red": ["#f88", "#f00", "#800"]}}
        self.write("Shared/palette.json", json.dumps(palette))
        self.write("Shared/countries.json", "{}")
        self.write("Shared/Defs.svg", svg(""))

    def write(self, name, text):
        (self.art / name).parent.mkdir(parents=True, exist_ok=True)
        (self.art / name).write_text(text)

    def bake(self):
        return subprocess.run([sys.executable, BAKER, self.art, self.out], capture_output=True, text=True, check=False)

    def test_index_describes_the_baked_mips(self):
        attributes = 'viewBox="0 0 64 32" data-border="1 2 3 4" data-resolution="2" data-tones="Red"'
        self.write("UI/Icons/Dot.svg", svg('<circle r="9" fill="$main"/>', attributes))
        self.bake()

        index = json.loads((self.out / "index.json").read_text())
        self.assertEqual(list(index), ["UI/Icons[DotRed]"])
        sprite = index["UI/Icons[DotRed]"]
        self.assertEqual((sprite["size"], sprite["border"]), ([64, 32], [1, 2, 3, 4]))
        self.assertEqual([mip["size"] for mip in sprite["mips"]], [[128, 64], [64, 32], [32, 16]])
        for mip in sprite["mips"]:
            png = (self.out / mip["file"]).read_bytes()
            self.assertEqual(list(struct.unpack(">II", png[16:24])), mip["size"])

    def test_only_what_changed_or_went_missing_is_baked_again(self):
        self.write("UI/Disc.svg", svg(DISC))
        self.write("UI/UsesDisc.svg", svg('<use href="#UI/Disc"/>'))
        self.write("UI/Other.svg", svg(DISC))
        self.assertIn("Baked 3 ", self.bake().stdout)
        self.assertEqual(self.bake().stdout, "")

        self.write("UI/Disc.svg", svg(DISC * 2))
        self.assertIn("Baked 2 ", self.bake().stdout)
        (self.out / "UI/Other@1.png").unlink()
        self.assertIn("Baked 1 ", self.bake().stdout)

    def test_a_faulty_drawing_gives_one_error_that_names_it(self):
        faults = {
            "unclosed element": svg("<g>"),
            "no size": svg(DISC, ""),
            "unknown colour": svg('<circle fill="$mauve"/>'),
            "unknown drawing": svg('<use href="#UI/Nothing"/>'),
            "unknown tone": svg(DISC, 'viewBox="0 0 8 8" data-tones="Mauve"'),
            "short border": svg(DISC, 'viewBox="0 0 8 8" data-border="1 2"'),
        }
        for fault, text in faults.items():
            with self.subTest(fault):
                self.write("UI/Faulty.svg", text)
                result = self.bake()
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, r"\Aerror: .*UI/Faulty\.svg: .*\n\Z")


if __name__ == "__main__":
    unittest.main()
