"""test_real_window.py BUILD: the real program, in a window under Xvfb, with real pointer events.

The driver takes each step too, off screen, to tell where the buttons are.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

WINDOW = (1280, 720)
PIXELS_PER_UNIT = WINDOW[0] / 1920
PATIENCE_SECONDS = 60


class RealWindow(unittest.TestCase):
    build: Path

    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.data = self.home / "kavanti"
        self.environment = {
            **os.environ,
            "QT_QPA_PLATFORM": "xcb",
            "XDG_DATA_HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.home),
            "ALSOFT_DRIVERS": "null",
        }
        server = self.start(["Xvfb", "-displayfd", "1", "-screen", "0", "%dx%dx24" % WINDOW,
                             "-noreset", "-nolisten", "tcp"])
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()

    def start(self, command):
        process = subprocess.Popen(command, env=self.environment, text=True,
                                   stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.enterContext(process)
        self.addCleanup(process.terminate)
        return process

    def drive(self, command):
        print(command, file=self.driver.stdin, flush=True)
        answer = json.loads(self.driver.stdout.readline())
        self.assertTrue(answer["ok"], answer)
        return answer

    def click(self, name, until=lambda: True):
        """Clicks, and clicks again for as long as the app is still on its way to that screen."""
        self.drive("wait 5000")
        box = next(shown for shown in self.drive("look")["objects"] if shown["name"] == name)
        self.drive(f"tap {name}")
        x, y = (round((box[at] + box[size] / 2) * PIXELS_PER_UNIT) for at, size in ("xw", "yh"))
        deadline = time.monotonic() + PATIENCE_SECONDS
        while True:
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"],
                           env=self.environment, check=True)
            if until():
                return
            self.assertLess(time.monotonic(), deadline, f"{name} had no effect")

    def record(self, name):
        file = self.data / f"{name}.json"
        return json.loads(file.read_text(encoding="utf-8")) if file.exists() else None

    def test_first_start_to_exit(self):
        self.data.mkdir()
        set_a = {f"A{game}_Complete": "true" for game in range(3)}
        (self.data / "anduserdetails.json").write_text(json.dumps(set_a), encoding="utf-8")
        self.driver = self.start([self.build / "kavanti-drive", "--data", self.home / "driver"])
        app = self.start([self.build / "kavanti"])

        self.click("btnPo", until=lambda: self.record("userlang") == {"lingo": "po"})
        self.click("btnLangFront")
        self.click("charGirl")
        self.click("btnRegNo")
        # The music button is harmless to click while waiting for the menu to flag set A.
        self.click("btnMusic1", until=lambda: "setAComplete" in self.record("anduserdetails"))
        # Only a request loads the network's libraries, and a child who did not register sends
        # none: they would take megabytes from the first screen on.
        maps = Path(f"/proc/{app.pid}/maps").read_text(encoding="utf-8").splitlines()
        loaded = {Path(line.split()[-1]).name for line in maps if "/" in line}
        network = ("kavanti-network.", "libcurl.", "libproxy.", "libQt6Network.")
        self.assertEqual(sorted(name for name in loaded if name.startswith(network)), [])
        for name in ("btnHelp", "btnLangSel", "btnSp2", "btnBackHelp", "btnNew", "btnYes", "btnOk",
                     "btnExit"):
            self.click(name)

        self.assertEqual(app.wait(PATIENCE_SECONDS), 0)
        self.assertEqual(self.record("userlang"), {"lingo": "sp"})
        self.assertEqual(self.record("anduserdetails"), {})

    def test_without_assets_it_says_so_and_fails(self):
        alone = shutil.copy(self.build / "kavanti", self.home / "program")
        result = subprocess.run([alone], env=self.environment, capture_output=True, text=True,
                                timeout=PATIENCE_SECONDS, check=False)
        self.assertEqual(result.returncode, 1)
        self.assertIn("assets are missing", result.stderr)


if __name__ == "__main__":
    RealWindow.build = Path(sys.argv.pop(1))
    unittest.main()
