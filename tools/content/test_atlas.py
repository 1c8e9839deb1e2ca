"""How drawings are packed onto atlas pages."""
import tempfile
import unittest
from pathlib import Path

from art.atlas import _pack
from art.sources import Library

SHEET = """<svg xmlns="http://www.w3.org/2000/svg" data-atlas="sheet">
  <symbol id="Big" viewBox="0 0 1000 1000"/>
  <symbol id="Knob_{}" viewBox="0 0 100 100" data-each="Red; Blue; Green" data-first="Red Green"/>
  <symbol id="Dot" viewBox="0 0 50 50" data-first="true"/>
</svg>"""


class FirstPageTest(unittest.TestCase):
    def test_what_is_drawn_first_keeps_to_a_page_of_its_own_down_to_the_variants_named(self):
        with tempfile.TemporaryDirectory() as folder:
            Path(folder, "sheet.svg").write_text(SHEET)
            drawings = Library(Path(folder)).read_all()
        self.assertEqual({d.name for d in drawings if d.first}, {"Knob_Red", "Knob_Green", "Dot"})
        pages = [sorted(drawing.name for drawing, _, _ in page.places) for page in _pack(drawings)]
        self.assertEqual(pages, [["Dot", "Knob_Green", "Knob_Red"], ["Big", "Knob_Blue"]])


if __name__ == "__main__":
    unittest.main()
