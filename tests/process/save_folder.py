"""What the real program has left in its save folder, read without disturbing it."""

import base64
import contextlib
import itertools
import json
import shutil
import sqlite3
import tempfile
from pathlib import Path

KEY_SUFFIX = "t4VrIk#s8Lf"


class SaveFolder:
    def __init__(self, data_home):
        self.data_home = data_home
        self.path = data_home / "Orvane" / "Quelbor"
        self.store = self.path / "store.db"
        self.write_log = self.path / "store.db-wal"

    def give_player(self, level, items=(), **entries):
        """A player at that level with five lives and these (type, id, amount), in the plain form of a record."""
        inventory = {}
        for kind, name, amount in [("Resource", "LIFE", 5), *items]:
            inventory.setdefault(kind, {})[name] = {"type": kind, "id": name, "amount": amount}
        entries["UserData"] = json.dumps({"inv": {"Data": inventory}, "level": level})
        self.path.mkdir(parents=True)
        with contextlib.closing(sqlite3.connect(self.store)) as database, database:
            database.execute("CREATE TABLE entries(key TEXT PRIMARY KEY, value)")
            database.executemany("INSERT INTO entries VALUES(?, ?)", entries.items())

    def entries(self):
        """Read from a copy, so that it is left to the game to recover what a crash left behind."""
        # A running game may write between the reading of one file and of the other.
        while (files := self._store_files()) != self._store_files():
            pass
        with tempfile.TemporaryDirectory() as copy:
            for name, content in files.items():
                Path(copy, name).write_bytes(content)
            with contextlib.closing(sqlite3.connect(Path(copy, self.store.name))) as database:
                assert database.execute("PRAGMA integrity_check").fetchall() == [("ok",)], "The store is damaged"
                return dict(database.execute("SELECT key, value FROM entries"))

    def record(self):
        """The player as the game last saved them; empty before its first save."""
        entries = self.entries()
        if "UserData_cr" not in entries:
            return {}
        key = itertools.cycle((entries["GV730XMTM"] + KEY_SUFFIX).encode())
        return json.loads(bytes(byte ^ mask for byte, mask in zip(base64.b64decode(entries["UserData_cr"]), key)))

    def events(self, name):
        """The parameters of each analytics event of that name."""
        file = self.path / "analytics" / "product.jsonl"
        whole_lines = file.read_text().split("\n")[:-1] if file.exists() else []
        return [event["parameters"] for event in map(json.loads, whole_lines) if event["event"] == name]

    def forget_events(self):
        shutil.rmtree(self.path / "analytics", ignore_errors=True)

    def _store_files(self):
        files = {}
        for file in self.store, self.write_log:
            with contextlib.suppress(FileNotFoundError):
                files[file.name] = file.read_bytes()
        return files
