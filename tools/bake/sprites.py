#!/usr/bin/env python3
"""Bakes the game's SVG drawings into PNG mips and their index.

    sprites.py SOURCE_ART_DIR OUT_DIR

`<Atlas>/<Name>.svg` becomes the sprite `Atlas[Name]`, as large as its viewBox.
The README in the art folder lists what else a drawing can say.
"""
import base64
import concurrent.futures
import dataclasses
import hashlib
import json
import os
import pathlib
import re
import string
import subprocess
import sys
from xml.etree import ElementTree

FLAG_FOLDER = pathlib.Path("/usr/share/iso-flags-svg/country-squared")
SHARED = "Shared/"
SMALLEST_MIP = 24  # pixels, on the longer side
PIXELS_PER_UNIT = 125.49  # canvas units across one world unit
ROOT = re.compile(r"<svg\b[^>]*>(.*)</svg>", re.DOTALL)
USED_DRAWING = re.compile(r'href="#(\w+/[\w/]+)"')


class BakeError(Exception):
    """A fault in one source file."""

    def __init__(self, file, reason):
        super().__init__(f"{file}: {reason}")


@dataclasses.dataclass(frozen=True)
class Drawing:
    """The attributes of an SVG's root and the markup inside it."""

    file: pathlib.Path
    attributes: dict
    body: str

    @staticmethod
    def read(file):
        try:
            text = file.read_text(encoding="utf-8")
            attributes = ElementTree.fromstring(text).attrib
        except (OSError, ValueError, ElementTree.ParseError) as error:
            raise BakeError(file, error) from None
        root = ROOT.search(text)
        if not root:
            raise BakeError(file, "there is no drawing inside an <svg> element")
        return Drawing(file, attributes, root[1])

    def filled(self, **values):
        return dataclasses.replace(self, body=string.Template(self.body).safe_substitute(values))

    def numbers(self, name, count, default=""):
        """Reads `count` numbers from an attribute; a single one stands for all."""
        try:
            values = [float(word) for word in self.attributes.get(name, default).split()]
        except ValueError:
            values = []
        if len(values) not in (1, count):
            raise BakeError(self.file, f"{name} needs {count} number(s)")
        return values * (count // len(values))


def read_json(file):
    try:
        return json.loads(file.read_text(encoding="utf-8"))
    except (OSError, ValueError) as error:
        raise BakeError(file, error) from None


def write_json(file, value):
    file.write_text(json.dumps(value, sort_keys=True), encoding="utf-8")


class Art:
    """Every drawing of the art folder, by its path without the extension."""

    def __init__(self, folder):
        self.folder = folder
        self.palette = read_json(folder / SHARED / "palette.json")
        self.drawings = {}
        for file in sorted(folder.rglob("*.svg")):
            self.add(file.relative_to(folder).with_suffix("").as_posix(), Drawing.read(file))
        for code, country in read_json(folder / SHARED / "countries.json").items():
            self.add_country(code, country)

    def find(self, name, user):
        if name not in self.drawings:
            raise BakeError(user, f"there is no drawing {name}")
        return self.drawings[name]

    def add(self, name, drawing):
        if "data-tones" not in drawing.attributes:
            self.drawings[name] = drawing
            return
        for tone in drawing.attributes["data-tones"].split():
            if tone not in self.palette["tones"]:
                raise BakeError(drawing.file, f"there is no tone {tone}")
            light, main, dark = self.palette["tones"][tone]
            self.drawings[name + tone] = drawing.filled(tone=tone, light=light, main=main, dark=dark)

    def add_country(self, code, country):
        table = self.folder / SHARED / "countries.json"
        flag_file = FLAG_FOLDER / f"{country.get('flag', code.lower())}.svg"
        try:
            flag = ROOT.search(flag_file.read_text(encoding="utf-8"))[0]
        except OSError:
            raise BakeError(flag_file, "missing; is the package iso-flags-svg installed?") from None
        self.drawings[f"Flags_0/{code}"] = self.find(SHARED + "Flag", table).filled(flag=flag)
        colours = dict(zip(("first", "second", "third"), country["colours"]))
        for name, shape in ((f"Hats_0/{code}_LVL1", "Hats/" + country["hat"]),
                            (f"Accessories_0/{code}_LVL2", "Accessories/" + country["accessory"])):
            self.drawings[name] = self.find(SHARED + shape, table).filled(**colours)

    def styled(self, drawing):
        if "data-style" not in drawing.attributes:
            return drawing
        style = self.find(SHARED + "Styles/" + drawing.attributes["data-style"], drawing.file)
        return Drawing(drawing.file, style.attributes | drawing.attributes, style.filled(body=drawing.body).body)

    def used_by(self, drawing, used):
        """Adds to `used` the drawings that this one refers to, directly or not."""
        for name in USED_DRAWING.findall(drawing.body):
            if name not in used:
                used[name] = self.find(name, drawing.file)
                self.used_by(used[name], used)
        return used

    def document(self, drawing):
        """The drawing as a complete SVG that needs no other file."""
        defs = self.find(SHARED + "Defs", drawing.file).body
        for tone, (light, main, _) in self.palette["tones"].items():
            defs += (f'<linearGradient id="{tone}" x2="0" y2="1">'
                     f'<stop stop-color="{light}"/><stop offset="1" stop-color="{main}"/></linearGradient>')
        defs += "".join(f'<g id="{name}">{used.body}</g>' for name, used in self.used_by(drawing, {}).items())
        box = " ".join(map(str, drawing.numbers("viewBox", 4)))
        text = (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}" preserveAspectRatio="none" stroke-width="4" '
                f'stroke-linejoin="round" stroke-linecap="round"><defs>{defs}</defs>{drawing.body}</svg>')
        try:
            return string.Template(text).substitute(self.palette["colours"])
        except (KeyError, ValueError) as error:
            raise BakeError(drawing.file, f"unknown colour {error}") from None


def mip_sizes(width, height):
    sizes = [[round(width), round(height)]]
    while max(sizes[-1]) >= 2 * SMALLEST_MIP:
        sizes.append([(side + 1) // 2 for side in sizes[-1]])
    return sizes


def index_entry(name, drawing):
    size = drawing.numbers("viewBox", 4)[2:]
    resolution = drawing.numbers("data-resolution", 1, "1")[0]
    sizes = mip_sizes(size[0] * resolution, size[1] * resolution)
    return {
        "size": size,
        "pivot": drawing.numbers("data-pivot", 2, "0.5"),
        "border": drawing.numbers("data-border", 4, "0"),
        "pixelsPerUnit": drawing.numbers("data-pixels-per-unit", 1, str(PIXELS_PER_UNIT))[0],
        "mips": [{"file": f"{name}@{mip}.png", "size": pixels} for mip, pixels in enumerate(sizes)],
    }


def rasterise(source, document, size):
    command = ["rsvg-convert", "--width", str(size[0]), "--height", str(size[1])]
    try:
        result = subprocess.run(command, input=document.encode(), capture_output=True, check=False)
    except OSError:
        raise BakeError(source, "cannot run rsvg-convert; is the package librsvg2-bin installed?") from None
    if result.returncode != 0:
        raise BakeError(source, " ".join(result.stderr.decode(errors="replace").split()))
    return result.stdout


def bake(source, document, mips, out):
    """Draws the largest mip, and shrinks each further one from the last, so that filtered edges stay smooth."""
    for mip in mips:
        png = rasterise(source, document, mip["size"])
        file = out / mip["file"]
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_bytes(png)
        document = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1 1" preserveAspectRatio="none">'
                    '<image width="1" height="1" preserveAspectRatio="none" '
                    f'href="data:image/png;base64,{base64.b64encode(png).decode()}"/></svg>')


def bake_in_parallel(jobs, out):
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        for done, _ in enumerate(pool.map(lambda job: bake(*job, out), jobs), 1):
            if sys.stdout.isatty():
                print(f"Baking sprites: {done}/{len(jobs)}", end="\r", flush=True)
    print(f"Baked {len(jobs)} sprites.".ljust(32))


def bake_all(folder, out):
    art = Art(folder)
    out.mkdir(parents=True, exist_ok=True)
    try:
        baked = read_json(out / "hashes.json")
    except BakeError:
        baked = {}

    index, hashes, jobs = {}, {}, []
    for name, drawing in art.drawings.items():
        if name.startswith(SHARED):
            continue
        drawing = art.styled(drawing)
        atlas, _, sprite = name.rpartition("/")
        index[f"{atlas}[{sprite}]"] = entry = index_entry(name, drawing)
        document, mips = art.document(drawing), entry["mips"]
        hashes[name] = hashlib.sha256(f"{mips}{document}".encode()).hexdigest()
        if baked.get(name) != hashes[name] or not all((out / mip["file"]).exists() for mip in mips):
            jobs.append((drawing.file, document, mips))

    if jobs:
        # A bake that is cut short must not leave old hashes vouching for new or half-written files.
        write_json(out / "hashes.json", dict(hashes.items() & baked.items()))
        bake_in_parallel(jobs, out)
    write_json(out / "index.json", index)
    write_json(out / "hashes.json", hashes)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        bake_all(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
    except BakeError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
