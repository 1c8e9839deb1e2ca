"""Reads SVG files and sheets into self-contained drawings, one for each sprite."""

import dataclasses
import functools
import hashlib
import math
import pathlib
import re
from xml.etree import ElementTree

from .palette import Palette

REFERENCE = re.compile(r'url\(#([^)]+)\)|href="#([^"]+)"')
NOT_INHERITED = ("id", "viewBox", "width", "height", "x", "y")
# Drawn around a sprite and cut off, so that filters find no edge where a shape runs out of it.
BLEED = 16


LARGEST_SPRITE = 1920  # Pixels a side, so that a sprite fits an atlas page. See docs/content.md.


class ArtError(Exception):
    """A fault in a drawing; the message names the file."""


@dataclasses.dataclass
class Drawing:
    name: str
    file: pathlib.Path
    atlas: str
    svg: str
    width: int  # In atlas pixels, which are `scale` times the drawing's own.
    height: int
    scale: float
    pivot: list
    border: list  # Left, bottom, right, top, in the drawing's own pixels.
    pixels_per_unit: float
    repeats: bool
    labels: list
    late: bool = False  # Its atlas is loaded the first time one of its sprites is needed.
    first: bool = False  # Packed before the rest of its atlas, onto the first page.

    @functools.cached_property
    def digest(self):
        return hashlib.sha1(self.svg.encode()).hexdigest()


class Library:
    """The palette and the shared definitions (`*.defs.svg`) that any drawing may use."""

    def __init__(self, content_root):
        self.root = content_root
        self.palette = Palette(content_root)
        self.shared = {}
        for file in sorted(content_root.rglob("*.defs.svg")):
            self.shared.update(_by_id(_parse(file)))

    def read_all(self):
        """Returns every drawing under the content root."""
        drawings = {}
        for file in sorted(self.root.rglob("*.svg")):
            for drawing in self.read(file):
                if other := drawings.get(drawing.name):
                    raise ArtError(f'{file}: sprite "{drawing.name}" is also in {other.file}')
                drawings[drawing.name] = drawing
        return list(drawings.values())

    def read(self, file):
        if file.name.endswith(".defs.svg"):
            return []
        root = _parse(file)
        definitions = {**self.shared, **_by_id(root)}
        styles = "".join(_text(style) for style in root.findall("style"))
        symbols = root.findall("symbol")
        drawings = []
        for element in symbols or [root]:
            name = element.get("id", "") if symbols else file.stem
            attributes = {**root.attrib, **element.attrib}
            body = (styles if symbols else "") + "".join(_text(child) for child in element)
            try:
                for variant, variables in _variants(attributes):
                    drawings.append(
                        self._assemble(name.replace("{}", variant), file, attributes, body,
                                       definitions, variables))
            except ValueError as error:
                raise ArtError(f'{file}: sprite "{name}": {error}') from None
        return drawings

    def _assemble(self, name, file, attributes, body, definitions, variables):
        box = _numbers(attributes.get("viewBox", ""))
        if not name or len(box) != 4 or min(box[2:]) <= 0:
            raise ValueError("needs a name and a viewBox")
        scale = float(attributes.get("data-scale", 1))
        if not all(math.isfinite(number) for number in [*box, scale]) or scale <= 0:
            raise ValueError("needs a finite viewBox and a positive data-scale")
        width, height = (max(1, round(size * scale)) for size in box[2:])
        if max(width, height) > LARGEST_SPRITE:
            raise ValueError(f"is {width} by {height} pixels, and a sprite is at most {LARGEST_SPRITE} a side")
        style = " ".join(f'{key}="{value}"' for key, value in attributes.items()
                         if key not in NOT_INHERITED and not key.startswith("data-"))
        content = self._with_definitions(f"<g {style}>{body}</g>", definitions, variables)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width + 2 * BLEED}" '
               f'height="{height + 2 * BLEED}" color-interpolation-filters="sRGB">'
               f'<svg x="{BLEED}" y="{BLEED}" width="{width}" height="{height}" overflow="visible" '
               f'viewBox="{attributes["viewBox"]}" preserveAspectRatio="none">{content}</svg></svg>')
        border = _numbers(attributes.get("data-border", "0"))
        pivot = _numbers(attributes.get("data-pivot", ".5 .5"))
        if len(border) not in (1, 2, 4) or len(pivot) != 2:
            raise ValueError("data-border takes 1, 2 or 4 numbers, and data-pivot 2")
        folder = file.resolve().parent
        return Drawing(name, file, attributes.get("data-atlas", str(folder)), svg, width, height,
                       scale, pivot, border * (4 // len(border)),
                       float(attributes.get("data-ppu", 100)), "data-repeat" in attributes,
                       attributes.get("data-labels", "").split(), "data-late" in attributes,
                       _first(attributes, variables["name"]))

    def _with_definitions(self, body, definitions, variables):
        """Adds only what the body refers to, so that other edits leave its hash alone."""
        parts, present = [], set()

        def add(text):
            text, gradients = self.palette.expand(text, variables)
            for gradient in re.findall(r"<\w+Gradient.*?</\w+Gradient>", gradients):
                if gradient not in parts:
                    parts.append(gradient)
            present.update(re.findall(r'\bid="([^"]+)"', text + gradients))
            for paint, link in REFERENCE.findall(text):
                identifier = paint or link
                if identifier in present:
                    continue
                if identifier not in definitions:
                    raise ValueError(f'nothing has the id "{identifier}"')
                parts.append(add(_as_definition(definitions[identifier])))
            return text

        body = add(body)
        return f"<defs>{''.join(parts)}</defs>{body}"


def _parse(file):
    text = re.sub(r'\sxmlns(:\w+)?="[^"]*"', "", file.read_text()).replace("xlink:href", "href")
    try:
        return ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise ArtError(f"{file}: {error}") from None


def _text(element):
    return ElementTree.tostring(element, encoding="unicode").strip()


def _as_definition(element):
    """A sprite used inside another is a plain group, drawn in the user's coordinates."""
    if element.tag != "symbol":
        return _text(element)
    group = ElementTree.Element("g", element.attrib)
    group.extend(element)
    return _text(group)


def _by_id(root):
    return {element.get("id"): element for element in root.iter() if element.get("id")}


def _numbers(text):
    return [float(number) for number in text.replace(",", " ").split()]


def _first(attributes, variant):
    """data-first="true" puts every variant first; data-first="Berry Moss" only those named."""
    value = attributes.get("data-first")
    return value is not None and (value == "true" or variant in value.split())


def _variants(attributes):
    """Reads data-vars="c=moss" and data-each="Red c=berry; Blue c=lake"."""
    defaults = attributes.get("data-vars", "").split()
    for entry in attributes.get("data-each", "").strip().rstrip(";").split(";"):
        name, *settings = entry.split() or [""]
        pairs = (setting.split("=", 1) for setting in defaults + settings)
        yield name, {"name": name, **dict(pairs)}
