"""test_install.py BUILD: the app installed into a prefix of its own runs from any directory."""

import fcntl
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

# Long enough for an app without its assets to have given up many times over.
MOMENT_SECONDS = 3
PATIENCE_SECONDS = 120


class Installed(unittest.TestCase):
    build: Path

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.prefix = self.home / "prefix"
        subprocess.run(["cmake", "--install", self.build, "--prefix", self.prefix],
                       stdout=subprocess.DEVNULL, check=True, timeout=PATIENCE_SECONDS)
        self.elsewhere = self.home / "elsewhere"
        self.elsewhere.mkdir()
        self.environment = {
            **os.environ,
            "QT_QPA_PLATFORM": "offscreen",
            "XDG_DATA_HOME": str(self.home / "data"),
            "XDG_RUNTIME_DIR": str(self.home),
            "ALSOFT_DRIVERS": "null",
        }

    def start(self):
        return self.enterContext(subprocess.Popen(
            [self.prefix / "bin" / "kavanti"], cwd=self.elsewhere, env=self.environment,
            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True))

    def test_it_finds_its_assets_beside_its_binary_and_keeps_running(self):
        self.assertTrue((self.prefix / "share" / "kavanti" / "texts").is_dir())
        app = self.start()
        try:
            _, errors = app.communicate(timeout=MOMENT_SECONDS)
            self.fail(f"it stopped at once, with status {app.returncode}: {errors}")
        except subprocess.TimeoutExpired:
            app.terminate()
            app.communicate(timeout=PATIENCE_SECONDS)

    def test_without_its_assets_it_says_so_in_one_line_and_fails(self):
        shutil.rmtree(self.prefix / "share" / "kavanti")
        app = self.start()
        _, errors = app.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(app.returncode, 1)
        self.assertRegex(errors, r"\Akavanti: the assets are missing from .*\n\Z")

    def test_a_second_copy_on_the_same_data_says_so_in_one_line_and_fails(self):
        data = self.home / "data" / "kavanti"
        first = self.start()
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not self.is_locked(data / ".kavanti-lock"):
            self.assertIsNone(first.poll(), "the first copy stopped")
            self.assertLess(time.monotonic(), deadline, "the first copy never took its data")
        before = {file.name: file.read_bytes() for file in data.iterdir()}

        second = self.start()
        _, errors = second.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(second.returncode, 1)
        self.assertEqual(errors, f"kavanti: another copy is already using {data}\n")
        self.assertEqual({file.name: file.read_bytes() for file in data.iterdir()}, before)
        self.assertIsNone(first.poll())
        first.terminate()
        first.communicate(timeout=PATIENCE_SECONDS)

    @staticmethod
    def is_locked(file: Path) -> bool:
        try:
            with file.open("rb") as lock:
                fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
                return False
        except FileNotFoundError:
            return False
        except BlockingIOError:
            return True


if __name__ == "__main__":
    Installed.build = Path(sys.argv.pop(1))
    unittest.main()
