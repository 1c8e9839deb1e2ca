"""The synthesisers of a recipe. Each gives a list of mono samples for `SECONDS FROM>TO`."""

import math
import random

from . import notation
from .notation import SoundError
from .sampler import RATE

_TURN = 2 * math.pi / RATE


def render(layer, pitch):
    if len(layer["words"]) != 2:
        raise SoundError(f"expected '{layer['source']} SECONDS FREQUENCY[>FREQUENCY...]'")
    count = round(notation.number(layer["words"][0]) * RATE)
    stops = [notation.frequency(stop) * 2 ** (pitch / 12) for stop in layer["words"][1].split(">")]
    dice = random.Random(repr((layer["words"], pitch)))
    if layer["source"] == "crackle":
        return _crackle(layer, count, min(stops), max(stops), dice)
    hertz = _glide(stops, count, layer.get("wobble", 0))
    if layer["source"] == "noise":
        samples = _noise(hertz, layer.get("q", 1.5), dice)
    else:
        samples = _tone(hertz, reedy=layer["source"] == "reed")
    return _shape(samples, layer.get("attack", 0.003), layer.get("decay", 2))


def _glide(stops, count, wobble):
    """The frequency at each sample: through the stops, with a vibrato of `wobble` hertz."""
    legs = list(zip(stops, stops[1:])) or [(stops[0], stops[0])]
    each = count // len(legs)
    hertz = [start * (end / start) ** (i / each) for start, end in legs for i in range(each)]
    if wobble:
        hertz = [value * (1 + 0.06 * math.sin(_TURN * wobble * i)) for i, value in enumerate(hertz)]
    return hertz


def _tone(hertz, reedy):
    samples, phase = [], 0.0
    for value in hertz:
        phase += _TURN * value
        samples.append(math.sin(phase + 1.3 * math.sin(phase) if reedy else phase))
    return samples


def _noise(hertz, q, dice):
    """White noise through a swept band-pass filter, softened above the band."""
    samples, low, band, soft = [], 0.0, 0.0, 0.0
    for value in hertz:
        step = min(_TURN * value, 0.95)
        low += step * band
        band += step * (dice.random() - 0.5 - low - band / max(q, 0.7))
        soft += min(2 * step, 1) * (band - soft)
        samples.append(soft / math.sqrt(step))
    return samples


def _crackle(layer, count, lowest, highest, dice):
    """Little pings scattered in time and pitch: splinters, shards, pebbles or leaves."""
    ring = round(layer.get("ring", 0.012) * RATE)
    samples = [0.0] * (count + ring)
    for grain in range(int(layer.get("count", 12))):
        when = dice.random() ** (1 + layer.get("decay", 2) / 4) if grain else 0
        turn = _TURN * lowest * (highest / lowest) ** dice.random()
        gain = dice.uniform(0.5, 1) * (1 - 0.8 * when) ** (layer.get("decay", 2) / 2)
        first = int(when * count)
        for i in range(ring):
            samples[first + i] += gain * math.sin(turn * i) * (1 - i / ring) ** 4
    return samples


def _shape(samples, attack, decay):
    """Swells for `attack` seconds, then dies away; a greater `decay` dies sooner."""
    rise = max(1, min(round(attack * RATE), len(samples) - 1))
    fall = len(samples) - rise
    return [
        value * (math.sin(i / rise * math.pi / 2) ** 2 if i < rise else (1 - (i - rise) / fall) ** decay)
        for i, value in enumerate(samples)
    ]  # fmt: skip
