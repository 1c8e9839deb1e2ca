"""Tests of the level source language."""
import json
import unittest

from levels import LevelError, area_word, vocabulary
from levels.model import Catalogue
from levels.source import read_level

vocabulary.load_words()


@area_word("test-slab")
def slab(area):
    area.board.add_item("Slabs", "slabs", area.rectangle())


def board_of(text):
    return read_level("moves 5\n" + text, Catalogue([])).document()["boards"][0]


class LevelSourceTest(unittest.TestCase):
    def test_tiles_enter_where_nothing_feeds_the_board(self):
        cases = {"  # .\n  . ~\n  . .": [1, 2], "gravity Left\n  . . .\n  . . #": [2, 4], "  . .\n  ! .": [0, 1, 2]}
        for text, spawners in cases.items():
            cells = board_of(text)["Cells"]
            self.assertEqual([i for i, cell in enumerate(cells) if "Spawner" in cell], spawners, text)

    def test_touching_cells_form_one_obstacle(self):
        slabs = board_of("S = test-slab\n  S S . S\n  S S . .")["Controllers"][0]["slabs"]
        self.assertEqual([(it["columnOrigin"], it["width"], it["height"]) for it in slabs], [(0, 1, 1), (3, 0, 0)])

    def test_a_goal_of_all_layers_counts_the_grid(self):
        goals = json.loads(board_of("goal layers Leaves\nL = layer Leaves\n  L2 rL3 L")["WinConditions"])
        self.assertEqual(next(iter(goals.values()))["layerClearPairs"][0]["numberRequired"], 6)

    def test_faults_name_their_line(self):
        cases = {"  . .\n  .": "line 3: 1 cells", "  . Q": 'line 2: "Q" is not in the legend',
                 "colors mauve\n  .": 'line 2: "mauve"', "goal collect red\n  .": 'line 2: "collect"',
                 "S = test-slab\n  S S\n  S .": "line 3: .* no rectangle"}
        for text, message in cases.items():
            with self.assertRaisesRegex(LevelError, message):
                board_of(text)


if __name__ == "__main__":
    unittest.main()
