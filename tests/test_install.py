"""test_install.py BUILD: the app installed into a prefix of its own runs from any directory."""

import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

# Long enough for an app without its assets to have given up many times over.
MOMENT_SECONDS = 3
PATIENCE_SECONDS = 120


def exec_arguments(value: str) -> list[str]:
    """The arguments of a desktop entry's Exec key: the entry's own escaping doubles each
    backslash, and within double quotes a backslash escapes the next of \\ " ` $."""
    value = value.replace("\\\\", "\\")
    arguments = re.findall(r'"((?:[^"\\]|\\.)*)"|(\S+)', value)
    return [re.sub(r'\\([\\"`$])', r"\1", quoted) if quoted else plain
            for quoted, plain in arguments]


class Installed(unittest.TestCase):
    build: Path

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        # A prefix with characters that the desktop entry's command must escape.
        self.prefix = self.home / "the $prefix's \"own\" place"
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

    def test_what_it_puts_down_names_the_libraries_it_needs(self):
        """So that a package made the usual way brings them, the network's among them, though the
        app opens those only when the first request is made."""
        needed = set()
        for file in self.prefix.rglob("*"):
            if file.is_file() and file.read_bytes()[:4] == b"\x7fELF":
                dynamic = subprocess.run(["readelf", "-d", file], capture_output=True, text=True,
                                         check=True).stdout
                needed |= set(re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]", dynamic))
        self.assertLessEqual({"libcurl.so.4", "libproxy.so.1"}, needed)

    def test_its_desktop_entry_starts_and_shows_what_was_installed(self):
        entries = list((self.prefix / "share" / "applications").glob("*.desktop"))
        self.assertEqual(len(entries), 1)
        app_id = entries[0].stem
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(entries[0], encoding="utf-8")
        section = entry["Desktop Entry"]

        command = exec_arguments(section["Exec"])
        self.assertEqual(command, [str(self.prefix / "bin" / "kavanti")])
        self.assertTrue(os.access(command[0], os.X_OK))

        icons = list((self.prefix / "share" / "icons" / "hicolor").glob(f"*/apps/{section['Icon']}.*"))
        self.assertEqual([icon.name for icon in icons], [f"{app_id}.svg"])
        self.assertIn("<svg", icons[0].read_text(encoding="utf-8"))

        description = ElementTree.parse(self.prefix / "share" / "metainfo" / f"{app_id}.metainfo.xml")
        self.assertEqual(description.findtext("id"), app_id)
        self.assertEqual(description.findtext("launchable"), entries[0].name)

    def test_without_its_assets_it_says_so_in_one_line_and_fails(self):
        shutil.rmtree(self.prefix / "share" / "kavanti")
        app = self.start()
        _, errors = app.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(app.returncode, 1)
        self.assertRegex(errors, r"\Akavanti: the assets are missing from .*\n\Z")

    def test_a_second_copy_on_the_same_data_says_so_in_one_line_and_fails(self):
        data = self.home / "data" / "kavanti"
        data.mkdir(parents=True)
        # A pipe where a lock file once lay waits for no copy.
        os.mkfifo(data / ".kavanti-lock")
        first = self.start()
        deadline = time.monotonic() + PATIENCE_SECONDS
        while not self.is_locked(data, first):
            self.assertIsNone(first.poll(), "the first copy stopped")
            self.assertLess(time.monotonic(), deadline, "the first copy never took its data")
        before = {file.name: file.read_bytes() for file in data.iterdir() if file.is_file()}

        second = self.start()
        _, errors = second.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(second.returncode, 1)
        self.assertEqual(errors, f"kavanti: another copy is already using {data}\n")
        self.assertEqual({file.name: file.read_bytes() for file in data.iterdir() if file.is_file()},
                         before)
        self.assertIsNone(first.poll())
        first.terminate()
        first.communicate(timeout=PATIENCE_SECONDS)

    def test_a_home_whose_name_is_not_utf8_stops_it_in_one_line(self):
        home = os.fsencode(self.home) + b"/donn\xe9es"
        os.mkdir(home)
        environment = {os.fsencode(key): os.fsencode(value)
                       for key, value in self.environment.items() if key != "XDG_DATA_HOME"}
        app = self.enterContext(subprocess.Popen(
            [self.prefix / "bin" / "kavanti"], cwd=self.elsewhere, env={**environment, b"HOME": home},
            stdout=subprocess.PIPE, stderr=subprocess.PIPE))
        _, errors = app.communicate(timeout=PATIENCE_SECONDS)
        self.assertEqual(app.returncode, 1)
        self.assertEqual(errors, b"kavanti: no data folder can be named after " + home +
                         b", as it isn't UTF-8\n")
        self.assertNotIn(b"donn\xef\xbf\xbdes", os.listdir(os.fsencode(self.home)))
        self.assertEqual(os.listdir(home), [])

    @staticmethod
    def is_locked(folder: Path, by: subprocess.Popen) -> bool:
        """Whether `by` holds a lock on `folder`, asked without taking it, which would stop the
        copy that tries to."""
        try:
            inode = folder.stat().st_ino
        except FileNotFoundError:
            return False
        with open("/proc/locks", encoding="ascii") as locks:
            for lock in locks:
                fields = lock.split()
                if ("FLOCK" in fields and str(by.pid) in fields
                        and any(field.endswith(f":{inode}") for field in fields)):
                    return True
        time.sleep(0.01)
        return False

if __name__ == "__main__":
    Installed.build = Path(sys.argv.pop(1))
    unittest.main()
