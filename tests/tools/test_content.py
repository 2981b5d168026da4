"""Breaks a small app whose content all agrees, in each way that tools/check-content must catch."""

import runpy
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CHECKER = runpy.run_path(str(ROOT / "tools/check-content"))

CODE = """\
#include "kit/screen.h"
void show(const QString& day, int set)
{
    play("alarm.mp3");
    picture("kit/star");
    picture("kit/sun");
    picture("set-d/days/" + day);
    picture("noto/" + QString("dog"));
    text("menu.lessons");
    text(QString("topic.count-%1").arg(set));
    const char* days[] = {"monday"};
}
"""
FILES = {
    "src/screen.cpp": CODE,
    "src/sound/sound.h": 'inline const Sound corkPop2 = "corkPop2";\n',
    "assets/course/animals.tsv": "sound\tyoruba\ten\tpo\tsp\tpicture\tspoken\n"
    "animals/cat.mp3\tológbò\tcat\tgato\tgato\tnoto/cat\t\n",
    "assets/texts/shell.tsv": "id\ten\tpo\tsp\n"
    "menu.lessons\tLessons\tLições\tLecciones\ntopic.count-1\t1\t1\t1\n",
    "assets/pictures/noto.txt": "# borrowed\ncat\ndog\n",
    "assets/pictures/kit/star.svg": "<svg/>",
    "assets/pictures/kit/sun.svg": "<svg/>",
    "assets/pictures/set-d/days/monday.svg": "<svg/>",
    "assets/sounds/alarm.mp3": "",
    "assets/sounds/animals/cat.mp3": "",
    "assets/sounds/builtin/corkPop2.mp3": "",
}


class CheckContent(unittest.TestCase):
    def faults(self, changes: dict[str, str | None]) -> list[str]:
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, content in (FILES | changes).items():
                if content is not None:
                    (root / name).parent.mkdir(parents=True, exist_ok=True)
                    (root / name).write_text(content, encoding="utf-8")
            return CHECKER["content_faults"](root)

    def test_content_that_agrees_passes_whole_or_put_together(self):
        self.assertEqual(self.faults({}), [])

    def test_what_nothing_names_is_reported(self):
        cases = {
            "assets/sounds/animals/dog.mp3": "assets/sounds/animals/dog.mp3: no table",
            "assets/pictures/kit/moon.svg": "assets/pictures/kit/moon.svg: no table",
            "assets/pictures/set-d/days/someday.svg": "set-d/days/someday.svg: no table",
            "assets/pictures/noto.txt": "noto.txt: owl: no table",
            "assets/texts/shell.tsv": "shell.tsv: menu.games: no code",
        }
        extra = {
            "assets/pictures/noto.txt": FILES["assets/pictures/noto.txt"] + "owl\n",
            "assets/texts/shell.tsv": FILES["assets/texts/shell.tsv"] + "menu.games\tG\tJ\tJ\n",
        }
        for name, fault in cases.items():
            with self.subTest(name):
                found = self.faults({name: extra.get(name, "")})
                self.assertEqual(len(found), 1, found)
                self.assertIn(fault, found[0])

    def test_a_text_id_in_two_tables_is_reported(self):
        found = self.faults({"assets/texts/more.tsv": "id\ten\tpo\tsp\nmenu.lessons\tL\tL\tL\n"})
        self.assertEqual(found, ["shell.tsv: menu.lessons: already in more.tsv"])

    def test_what_is_named_but_missing_is_reported(self):
        cases = {
            "assets/sounds/alarm.mp3": "assets/sounds/alarm.mp3: named, but missing",
            "assets/sounds/animals/cat.mp3": "assets/sounds/animals/cat.mp3: named, but missing",
            "assets/sounds/builtin/corkPop2.mp3": "builtin/corkPop2.mp3: named, but missing",
            "assets/pictures/kit/star.svg": "kit/star: named as a picture, but missing",
            "assets/pictures/noto.txt": "noto/cat: named as a picture, but missing",
            "assets/texts/shell.tsv": "menu.lessons: named as a text, but no table",
        }
        emptied = {
            "assets/pictures/noto.txt": "dog\n",
            "assets/texts/shell.tsv": "id\ten\tpo\tsp\ntopic.count-1\t1\t1\t1\n",
        }
        for name, fault in cases.items():
            with self.subTest(name):
                found = self.faults({name: emptied.get(name)})
                self.assertIn(fault, "\n".join(found))


if __name__ == "__main__":
    unittest.main()
