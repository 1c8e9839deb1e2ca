import pathlib
import sys
import tempfile
import unittest
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "tools" / "content"))

from art import raster  # noqa: E402
from art.atlas import build_atlases  # noqa: E402
from art.sources import ArtError  # noqa: E402


class AtlasTest(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(self.enterContext(tempfile.TemporaryDirectory()))
        raster.CACHE = self.folder / "cache"
        (self.folder / "palette.json").write_text('{"berry": "#ff0000"}')

    def build(self, **files):
        for name, text in files.items():
            (self.folder / f"{name.replace('_', '.')}.svg").write_text(text)
        return {d.name: record for d, record in build_atlases(self.folder, self.folder / "out")}

    def pixel(self, record, x, y):
        page = zlib.decompress((self.folder / record["page"]).read_bytes())
        start = 4 * ((record["pageRect"][1] + y) * record["pageSize"][0] + record["pageRect"][0] + x)
        return page[start : start + 4].hex()

    def test_variants_share_a_page_that_starts_at_the_bottom(self):
        sprites = self.build(
            shared_defs='<svg><rect id="top" width="8" height="4" fill="$c"/></svg>',
            sheet='<svg viewBox="0 0 8 8" data-border="1 2"><symbol id="Flag{}" '
                  'data-each="Red c=berry; Blue c=#0000ff"><use href="#top"/></symbol></svg>')
        red, blue = sprites["FlagRed"], sprites["FlagBlue"]
        self.assertEqual(red["page"], blue["page"])
        self.assertEqual(red["border"], [1, 2, 1, 2])
        self.assertEqual([self.pixel(red, 0, 0), self.pixel(red, 0, 7), self.pixel(blue, -2, 9)],
                         ["00000000", "ff0000ff", "0000ffff"])

    def test_a_page_of_one_picture_says_whether_it_hides_what_lies_under_it(self):
        sprites = self.build(
            Backdrop='<svg viewBox="0 0 1100 8"><rect width="1100" height="8" fill="#336699"/></svg>',
            Holed='<svg viewBox="0 0 1100 8"><rect width="1000" height="8" fill="#336699"/></svg>',
            Small='<svg viewBox="0 0 8 8"><rect width="8" height="8" fill="#336699"/></svg>')
        self.assertEqual([sprites[name]["opaque"] for name in ("Backdrop", "Holed", "Small")],
                         [True, False, False])

    def test_only_definitions_in_use_change_a_page(self):
        def page(used, unused):
            return self.build(Dot='<svg viewBox="0 0 8 8"><use href="#a"/></svg>',
                              shared_defs=f'<svg><circle id="a" r="{used}"/>'
                                          f'<circle id="b" r="{unused}"/></svg>')["Dot"]["page"]

        self.assertEqual(page(3, 1), page(3, 2))
        self.assertNotEqual(page(3, 1), page(4, 1))

    def test_every_shared_filter_keeps_its_shape(self):
        look = (ROOT / "content" / "engine" / "look.defs.svg").read_text()
        names = [part.split('"')[0] for part in look.split('<filter id="')[1:]]
        sprites = self.build(look_defs=look, sheet=(
            f'<svg viewBox="0 0 64 64"><symbol id="{{}}" data-each="{";".join(names)}">'
            '<rect width="64" height="64" filter="url(#$name)"/></symbol></svg>'))
        for name in names:
            self.assertEqual(self.pixel(sprites[name], 32, 32)[6:], "ff", name)

    def test_a_shape_that_runs_out_of_the_sprite_has_no_edge_there(self):
        field = self.build(Field='<svg viewBox="0 0 8 8"><filter id="f"><feGaussianBlur stdDeviation="2"/>'
                                 '</filter><circle r="40" filter="url(#f)"/></svg>')["Field"]
        self.assertEqual(self.pixel(field, 0, 0), "000000ff")

    def test_faults_name_the_file(self):
        for body in ('<rect fill="$nothing"/>', '<use href="#nothing"/>', "<g>",
                     '<symbol id="Twice"/><symbol id="Twice"/>'):
            with self.subTest(body), self.assertRaisesRegex(ArtError, "Bad.svg"):
                self.build(Bad=f'<svg viewBox="0 0 8 8">{body}</svg>')


if __name__ == "__main__":
    unittest.main()
