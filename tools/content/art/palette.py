"""Named colours, and the `$name` notation by which drawings use them."""

import colorsys
import re

NAMED_COLOR = re.compile(r'"(\w+)"\s*:\s*"(#[0-9a-fA-F]{6})')
TOKEN = re.compile(r"\$([A-Za-z]\w*)([+-]\d+)?(?:\.(shade|ball|halo|fade)\b)?")

# Each automatic gradient: its element, its geometry, and stops as (offset, lightening, opacity).
GRADIENTS = {
    "shade": ("linearGradient", 'x2="0" y2="1"', [(0, 22, 1), (0.5, 0, 1), (1, -18, 1)]),
    "ball": ("radialGradient", 'cx=".38" cy=".3" r=".8"', [(0, 42, 1), (0.5, 0, 1), (1, -32, 1)]),
    "halo": ("radialGradient", "", [(0, 0, 1), (0.35, 0, 0.55), (0.7, 0, 0.14), (1, 0, 0)]),
    "fade": ("linearGradient", 'x2="0" y2="1"', [(0, 0, 1), (1, 0, 0)]),
}


def lighten(color, percent):
    """Moves a "#rrggbb" colour towards white (positive) or black (negative), keeping it vivid."""
    channels = [int(color[i : i + 2], 16) / 255 for i in (1, 3, 5)]
    hue, light, saturation = colorsys.rgb_to_hls(*channels)
    amount = max(-1, min(1, percent / 100))
    light += (1 - light) * amount if amount > 0 else light * amount
    channels = colorsys.hls_to_rgb(hue, light, saturation)
    return "#" + "".join(f"{round(channel * 255):02x}" for channel in channels)


class Palette:
    def __init__(self, content_root):
        self.colors = {"white": "#ffffff", "black": "#000000"}
        for file in sorted(content_root.rglob("*palette.json")):
            self.colors.update(NAMED_COLOR.findall(file.read_text()))

    def expand(self, text, variables):
        """Returns the text with every token replaced, and the gradients that it now refers to."""
        gradients = {}

        def replace(token):
            name, shift, gradient = token.groups()
            if name not in variables and name not in self.colors:
                raise ValueError(f'unknown colour or variable "${name}"')
            value = variables.get(name, name).lstrip("$")
            if inner := TOKEN.fullmatch("$" + value):
                if inner[1] in self.colors:
                    value = lighten(self.colors[inner[1]], int(inner[2] or 0))
            if not re.fullmatch(r"#[0-9a-fA-F]{6}", value):
                return value + (shift or "")
            color = lighten(value, int(shift or 0))
            if not gradient:
                return color
            identifier = f"{gradient}-{color[1:]}"
            gradients[identifier] = _gradient(identifier, gradient, color)
            return f"url(#{identifier})"

        return TOKEN.sub(replace, text), "".join(gradients.values())


def _gradient(identifier, kind, color):
    tag, geometry, stops = GRADIENTS[kind]
    body = "".join(
        f'<stop offset="{offset}" stop-color="{lighten(color, shift)}" stop-opacity="{opacity}"/>'
        for offset, shift, opacity in stops
    )
    return f'<{tag} id="{identifier}" {geometry}>{body}</{tag}>'
