"""Packs drawings into atlas pages.

A page is a ".pixels" file: zlib-compressed premultiplied RGBA, bottom row first, which the game
hands to the graphics driver as it is.
"""

import collections
import dataclasses
import hashlib
import shutil
import zlib

from . import raster
from .sources import Library

PAGE_SIZE = 2048
LARGEST_SHARED = 1024  # Anything larger has a page to itself, loaded only where it is seen.
MARGIN = 4  # Edge pixels are repeated this far, so that filtering never reaches a neighbour.


@dataclasses.dataclass
class Page:
    margin: int
    width: int = 0
    height: int = 0
    places: list = dataclasses.field(default_factory=list)  # (drawing, x, y)

    def place(self, drawing, x, y):
        self.places.append((drawing, x + self.margin, y + self.margin))
        self.width = max(self.width, x + drawing.width + 2 * self.margin)
        self.height = max(self.height, y + drawing.height + 2 * self.margin)

    @property
    def file_name(self):
        layout = repr([(drawing.digest, x, y) for drawing, x, y in self.places])
        return hashlib.sha1(layout.encode()).hexdigest()[:20] + ".pixels"


def build_atlases(content_root, directory):
    """Brings the pages in `directory` up to date; returns (drawing, sprite record) pairs."""
    drawings = Library(content_root).read_all()
    pages = _pack(drawings)
    directory.mkdir(parents=True, exist_ok=True)
    wanted = {page.file_name: page for page in pages}
    for file in directory.glob("*.pixels"):
        if not wanted.pop(file.name, None):
            file.unlink()
    stale = [page for name, page in wanted.items() if not (raster.CACHE / name).exists()]
    raster.in_parallel(lambda drawing: len(raster.pixels(drawing)),
                       [drawing for page in stale for drawing, _, _ in page.places])

    def install(page):
        partial = directory / (page.file_name + ".partial")
        shutil.copyfile(raster.cached(page.file_name, lambda: _compose(page)), partial)
        partial.replace(directory / page.file_name)

    raster.in_parallel(install, wanted.values())
    return [pair for page in pages for pair in _records(page, directory)]


def _opaque(page):
    """Whether every pixel of a page of one drawing has full alpha, as a backdrop's does."""
    if len(page.places) != 1 or page.margin:
        return False
    drawing = page.places[0][0]

    def check():
        alphas = raster.pixels(drawing)[3::4]
        return b"1" if alphas.count(255) == len(alphas) else b"0"

    return raster.cached(drawing.digest + ".opaque", check).read_bytes() == b"1"


def _records(page, directory):
    file_name = page.file_name
    opaque = _opaque(page)
    for drawing, x, y in page.places:
        yield drawing, {
            "page": f"{directory.name}/{file_name}",
            "pageSize": [page.width, page.height],
            "pageRect": [x, y, drawing.width, drawing.height],
            "resolution": drawing.scale,
            "pivot": drawing.pivot,
            "border": drawing.border,
            "pixelsPerUnit": drawing.pixels_per_unit,
            "repeats": drawing.repeats,
            "opaque": opaque,
        }


def _pack(drawings):
    pages, groups = [], collections.defaultdict(list)
    for drawing in drawings:
        if drawing.repeats or max(drawing.width, drawing.height) > LARGEST_SHARED:
            pages.append(Page(margin=0))
            pages[-1].place(drawing, 0, 0)
        else:
            groups[drawing.atlas].append(drawing)
    for group in groups.values():
        pages += _pack_on_shelves(group)
    return pages


def _pack_on_shelves(drawings):
    def padded(size):
        return -(-(size + 2 * MARGIN) // MARGIN) * MARGIN

    pages = [Page(MARGIN)]
    x = y = shelf_height = 0
    # What is drawn together has pages of its own, so that it keeps to one page and a screen that
    # shows only some of it loads no page of the rest.
    ordered = sorted(drawings, key=lambda d: (not d.first, -d.height, -d.width, d.name))
    for drawing, before in zip(ordered, [None, *ordered]):
        width, height = padded(drawing.width), padded(drawing.height)
        if x + width > PAGE_SIZE:
            x, y, shelf_height = 0, y + shelf_height, 0
        if y + height > PAGE_SIZE or (before and before.first and not drawing.first):
            pages.append(Page(MARGIN))
            x = y = shelf_height = 0
        pages[-1].place(drawing, x, y)
        x += width
        shelf_height = max(shelf_height, height)
    return pages


def _compose(page):
    buffer = bytearray(page.width * page.height * 4)
    margin = page.margin
    for drawing, x, y in page.places:
        source, stride = raster.pixels(drawing), drawing.width * 4
        for row in range(-margin, drawing.height + margin):
            from_top = drawing.height - 1 - min(max(row, 0), drawing.height - 1)
            line = source[from_top * stride : (from_top + 1) * stride]
            line = line[:4] * margin + line + line[-4:] * margin
            start = ((y + row) * page.width + x - margin) * 4
            buffer[start : start + len(line)] = line
    buffer[0::4], buffer[2::4] = buffer[2::4], buffer[0::4]
    return zlib.compress(buffer, 1)
