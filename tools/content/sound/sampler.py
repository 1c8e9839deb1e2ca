"""Plays notes on the General MIDI sound font through FluidSynth."""

import ctypes
import functools
from array import array
from dataclasses import dataclass
from pathlib import Path

from . import notation
from .notation import SoundError

RATE = 44100
LONGEST_SOUND = 600  # Seconds; the longest piece of music lasts a few minutes. See docs/content.md.
SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
_DRUM_BANK = 128
_VOLUME, _PAN, _REVERB_SEND = 7, 10, 91  # MIDI controllers.


@dataclass
class Part:
    instrument: str
    notes: list
    db: float = 0
    pan: float = 0


def play(parts, seconds, hall):
    """Interleaved stereo samples of the parts, with or without the concert hall's reverb."""
    if not 0 <= seconds <= LONGEST_SOUND:
        raise SoundError(f"it would last {seconds:.0f} s, and a sound lasts at most {LONGEST_SOUND} s")
    fluid, synth, font = _synthesiser(hall)
    events = []
    for channel, part in enumerate(parts):
        drums = part.instrument == "drums"
        bank, program = (_DRUM_BANK, 0) if drums else (0, notation.INSTRUMENTS[part.instrument])
        fluid.fluid_synth_program_select(synth, channel, font, bank, program)
        fluid.fluid_synth_cc(synth, channel, _VOLUME, min(127, round(100 * 10 ** (part.db / 40))))
        fluid.fluid_synth_cc(synth, channel, _PAN, round(64 + 63 * part.pan))
        fluid.fluid_synth_cc(synth, channel, _REVERB_SEND, 56)
        for note in part.notes:
            events.append((round(note.start * RATE), note.velocity, channel, note.key))
            events.append((round((note.start + note.length) * RATE), 0, channel, note.key))

    frames = round(seconds * RATE)
    samples = array("f", bytes(frames * 8))
    done = 0
    for frame, velocity, channel, key in sorted(events):  # Velocity 0 releases, and sorts first.
        done = _write(fluid, synth, samples, done, min(frame, frames))
        fluid.fluid_synth_noteon(synth, channel, key, velocity)
    _write(fluid, synth, samples, done, frames)
    _silence(fluid, synth)
    return samples


def _write(fluid, synth, samples, first, end):
    out = ctypes.c_void_p(samples.buffer_info()[0])
    fluid.fluid_synth_write_float(synth, end - first, out, first * 2, 2, out, first * 2 + 1, 2)
    return end


def _silence(fluid, synth):
    """Leaves nothing ringing for the next sound that this process renders."""
    fluid.fluid_synth_system_reset(synth)
    _write(fluid, synth, array("f", bytes(1024 * 8)), 0, 1024)


@functools.cache
def _synthesiser(hall):
    if not SOUND_FONT.exists():
        raise SoundError(f"{SOUND_FONT} is missing; install the packages of packages.txt")
    fluid = ctypes.CDLL("libfluidsynth.so.3")
    fluid.new_fluid_settings.restype = fluid.new_fluid_synth.restype = ctypes.c_void_p
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    for name, value in {"sample-rate": RATE, "gain": 0.3, "reverb.room-size": 0.62,
                        "reverb.damp": 0.45, "reverb.level": 0.7}.items():  # fmt: skip
        fluid.fluid_settings_setnum(settings, f"synth.{name}".encode(), ctypes.c_double(value))
    for name, value in {"reverb.active": hall, "chorus.active": 0, "lock-memory": 0,
                        "dynamic-sample-loading": 1}.items():  # fmt: skip
        fluid.fluid_settings_setint(settings, f"synth.{name}".encode(), int(value))
    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    return fluid, synth, fluid.fluid_synth_sfload(synth, bytes(SOUND_FONT), 0)
