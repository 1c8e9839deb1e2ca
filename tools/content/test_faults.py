"""Broken sources: each is refused in one line that names its file and, where there is one, its line."""
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from art.sources import Library
from levels import vocabulary
from levels.model import Catalogue
from project import ContentError, Project
from sound import sampler
from sound.notation import SoundError
from steps import levels

vocabulary.load_words()
HERE = Path(__file__).resolve().parent
GRID = "\n  r g b r\n  g b r g\n  b r g b\n"
CRATE = "C = crate 2 holds=NVTile_Nothing\n"


def level(text):
    return "moves 20\ncolors red green blue\ngoal collect red 10\n" + text


# Each level is content/levels/0001-broken.level; the message names its line.
BROKEN_LEVELS = {
    "a negative number of moves": ("moves -3\ncolors red green\ngoal collect red 3" + GRID, 1, "moves must be from 1"),
    "moves that are a list": ("moves [20,30]\ncolors red green\ngoal collect red 3" + GRID, 1, "moves must be a whole number"),
    "seconds that are text": ('seconds "long"\ncolors red green\ngoal collect red 3' + GRID, 1, "seconds must be a whole number"),
    "a single colour": ("moves 20\ncolors red\ngoal collect red 3" + GRID, 2, "at least 2 colours"),
    "a goal of two billion": ("moves 20\ncolors red green\ngoal collect red 2000000000" + GRID, 3, "a goal must be from 1"),
    "a goal that is a list": ("moves 20\ncolors red green\ngoal collect red [1,2]" + GRID, 3, "a goal must be a whole number"),
    "a colour's weight that is a list": ("moves 20\ncolors red green=[1]\ngoal collect red 3" + GRID, 2, "weight of green"),
    "a board of 40 by 40": (level("\n" + "\n".join(["  " + " ".join("." * 40)] * 40)), 5, "at most 12 by 12"),
    "a board of 200 by 200": (level("\n" + "\n".join(["  " + " ".join("." * 200)] * 200)), 5, "at most 12 by 12"),
    "a crate that holds no tile type": (level(CRATE + "\n  r C b r\n  g b r g"), 6, 'holds "NVTile_Nothing"'),
    "a crate of layers that are text": (level("X = crate many\n\n  r X b r"), 6, "must be a whole number"),
    "undecodable bytes": (b"moves 20\ncolors red green\n\xff\xfe goal\n", 3, "not UTF-8"),
}


def refusal(text):
    """The one-line message with which the level step refuses the source."""
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder, "levels", "0001-broken.level")
        path.parent.mkdir()
        path.write_bytes(text if isinstance(text, bytes) else text.encode())
        project = Project(Path(folder), Path(folder, "out"), None, Path(folder, "cache"))
        project.add("match3/tiles.json", {"asset": "TileKinds", "type": "TileTypeAsset",
                                          "tileNames": [{"tileName": "Normal"}]})
        try:
            levels.run(project)
        except ContentError as error:
            return str(error)
    return None


class BrokenContentTest(unittest.TestCase):
    def test_broken_levels_are_refused_with_their_file_and_line(self):
        for name, (text, line, words) in BROKEN_LEVELS.items():
            with self.subTest(name):
                message = refusal(text)
                self.assertIsNotNone(message, "was accepted")
                self.assertRegex(message, rf"^content/levels/0001-broken\.level:{line}: ")
                self.assertIn(words, message)
                self.assertNotIn("\n", message)

    def test_a_sound_level_is_accepted(self):
        self.assertIsNone(refusal(level(GRID)))

    def test_broken_json_names_its_file_and_line(self):
        cases = {b'[\n {"template": "A",\n  "base": }\n]': (3, "Expecting value"),
                 b'[\n {"template": "\xc3\x28"}\n]': (2, "not UTF-8"),
                 b'{"template": "A", "template": "B"}': (None, "appears twice")}
        for data, (line, words) in cases.items():
            with self.subTest(data), tempfile.TemporaryDirectory() as folder:
                Path(folder, "economy").mkdir()
                Path(folder, "economy", "prize-popups.json").write_bytes(data)
                project = Project(Path(folder), Path(folder, "out"), None, None)
                with self.assertRaises(ContentError) as caught:
                    project.check_text()
                    project.read_entries()
                where = "content/economy/prize-popups.json" + (f":{line}" if line else "")
                self.assertTrue(str(caught.exception).startswith(where + ": "), str(caught.exception))
                self.assertIn(words, str(caught.exception))

    def test_a_huge_drawing_is_refused_before_it_is_drawn(self):
        for box in ("0 0 100000 100000", "0 0 1e400 10", "0 0 nan 10"):
            with self.subTest(box), tempfile.TemporaryDirectory() as folder:
                Path(folder, "huge.svg").write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}"/>')
                with self.assertRaisesRegex(Exception, r"huge\.svg: sprite \"huge\": (is \d+ by|needs a finite)"):
                    Library(Path(folder)).read_all()

    def test_a_sound_of_a_huge_length_is_refused_before_it_is_rendered(self):
        with self.assertRaisesRegex(SoundError, "a sound lasts at most 600 s"):
            sampler.play([], 1e9, hall=False)

    def test_an_entry_error_finds_the_line_of_the_name_it_quotes(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "economy").mkdir()
            Path(folder, "economy", "prize-popups.json").write_text('{"texts": "prizes",\n "bad": 5}')
            project = Project(Path(folder), Path(folder, "out"), None, None)
            error = ContentError("economy/prize-popups.json", '"bad" must be a text').placed(project)
            self.assertEqual(str(error), 'content/economy/prize-popups.json:2: "bad" must be a text')

    def test_the_build_reports_in_one_line_without_a_traceback(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "src").mkdir()
            Path(folder, "src", "broken.json").write_bytes(b'{"template": "\xff"}')
            run = subprocess.run([sys.executable, "-B", HERE / "build.py", "--source", Path(folder, "src"),
                                  "--output", Path(folder, "out"), "--tools", folder, "--cache", Path(folder, "cache")],
                                 capture_output=True, text=True)
        self.assertNotEqual(run.returncode, 0)
        self.assertNotIn("Traceback", run.stderr)
        self.assertTrue(re.fullmatch(r"error: content/broken\.json:1: .*not UTF-8\n", run.stderr), run.stderr)


if __name__ == "__main__":
    unittest.main()
