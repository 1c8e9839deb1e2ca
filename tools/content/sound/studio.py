"""Renders one clip to a WAV file, at an even loudness and without clipping."""

import math
import operator
import subprocess
from array import array

from . import notation, sampler, scores, synths
from .recipes import SYNTHS
from .sampler import RATE

_EFFECT_DB = -19  # Of an effect's loudest tenth of a second.
_MUSIC_DB = -23  # Of a whole piece.
_PEAK = 0.84
_RING_OUT = 3  # Seconds given to a score's last notes.


def render(clip, path):
    if "score" in clip["layers"][0]:
        _render_music(clip, path)
    else:
        _render_effect(clip, path)


def _render_effect(clip, path):
    samples = _mix(clip["layers"], clip["pitch"])
    if clip["reverb"]:
        samples = _reverberate(samples, clip["reverb"])
    if clip["loop"]:
        samples = _fold(samples, round(clip["length"] * RATE) or len(samples))
    else:
        samples = _trim(samples, round(clip["length"] * RATE) or len(samples))
    _write(samples, 1, _gain(_EFFECT_DB + clip["level"]) / _loudness(samples), path)


def _render_music(clip, path):
    score = scores.read(clip["layers"][0]["score"])
    samples = sampler.play(score.parts, score.seconds + _RING_OUT, hall=True)
    end = 2 * round(score.seconds * RATE)
    if clip["length"]:
        samples = samples[: 2 * round(clip["length"] * RATE)]
    elif clip["loop"] or score.tail:
        tail = _fade_out(samples[end : end + 2 * round(score.tail * RATE)])
        samples = _fold(samples, end) + array("f", tail)
    else:
        samples = samples[:end] + array("f", _fade_out(samples[end:]))
    _write(samples, 2, _gain(_MUSIC_DB + clip["level"]) / _rms(samples[:end:7]), path)


def _mix(layers, pitch):
    """Every layer is first brought to one loudness, so its `db` means the same for any source."""
    mixed = []
    for layer in layers:
        samples = _render_layer(layer, pitch + layer.get("pitch", 0))
        gain = 0.1 * _gain(layer.get("db", 0)) / _loudness(samples)
        samples = [value * gain for value in samples]
        for repeat in range(int(layer.get("times", 1))):
            first = round((layer.get("at", 0) + repeat * layer.get("every", 0.1)) * RATE)
            end = first + len(samples)
            mixed += [0.0] * (end - len(mixed))
            mixed[first:end] = map(operator.add, mixed[first:end], samples)
    return mixed


def _render_layer(layer, pitch):
    if "layers" in layer:
        return _mix(layer["layers"], pitch)
    if layer["source"] in SYNTHS:
        return synths.render(layer, pitch)
    step, hold = layer.get("step", 0.07), layer.get("hold", 0.25)
    shift = 0 if layer["source"] == "drums" else round(pitch)
    notes = [
        notation.Note(index * step, (held - 1) * step + hold, notation.note_key(name) + shift, 96)
        for index, held, names in notation.read_steps(layer["words"])
        for name in names
    ]
    if not notes:
        raise notation.SoundError(f"'{layer['source']}' has no notes")
    ring = layer.get("ring", 0.4)
    seconds = max(note.start + note.length for note in notes) + ring
    stereo = sampler.play([sampler.Part(layer["source"], notes)], seconds, hall=False)
    samples = list(map(operator.add, stereo[0::2], stereo[1::2]))
    release = len(samples) - round(ring * RATE)
    return samples[:release] + _fade_out(samples[release:])


def _fold(samples, length):
    """Lays what rings past the end over the start, so that the loop has no seam."""
    looped = array("f", samples[:length])
    looped.extend([0.0] * (length - len(looped)))
    for first in range(length, len(samples), length):
        over = samples[first : first + length]
        looped[: len(over)] = array("f", map(operator.add, looped, over))
    return looped


def _trim(samples, longest):
    """Drops the inaudible end, which would hold a voice for nothing."""
    floor = max(map(abs, samples)) * _gain(-48)
    end = min(len(samples), longest)
    while end > 1 and abs(samples[end - 1]) < floor:
        end -= 1
    release = end - end // 8
    return list(samples[:release]) + _fade_out(samples[release:end])


def _fade_out(samples):
    return [value * (1 - i / len(samples)) ** 2 for i, value in enumerate(samples)]


def _gain(db):
    return 10 ** (db / 20)


def _rms(samples):
    return math.sqrt(sum(map(operator.mul, samples, samples)) / len(samples))


def _loudness(samples):
    window = RATE // 10
    padded = list(samples) + [0.0] * window
    loudest = max(_rms(padded[i : i + window : 3]) for i in range(0, len(samples), window // 2))
    if loudest == 0:
        raise notation.SoundError("a layer is silent; is a note outside its instrument's range?")
    return loudest


def _reverberate(samples, amount):
    headroom = 0.25 / max(map(abs, samples))
    dry = array("f", [value * headroom for value in samples])
    effects = ["pad", "0", "1.2", "reverb", str(amount), "60", "70", "0", "8", "-4"]
    return array("f", _sox(dry, 1, ["-t", "f32", "-"], effects))


def _write(samples, channels, gain, path):
    peak = max(max(samples), -min(samples))
    if peak > 1:  # sox would clip its input.
        samples, gain, peak = [value / peak for value in samples], gain * peak, 1
    volume = ["vol", str(min(gain, _PEAK / peak))]
    _sox(array("f", samples), channels, ["-t", "wav", "-e", "signed", "-b", "16", str(path)], volume)


def _sox(samples, channels, output, effects):
    command = ["sox", "-D", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-"]
    return subprocess.run(
        command + output + effects, input=samples.tobytes(), stdout=subprocess.PIPE, check=True
    ).stdout
