"""Renders the keys of every .sounds file to AudioClip assets and gathers them in AudioLibrary assets."""
import functools
import json
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from project import ContentError, Project
from sound import studio
from sound.notation import SoundError
from sound.recipes import SoundBook

# A change to one of these renders every clip again.
RENDERER = ("notation.py", "sampler.py", "scores.py", "studio.py", "synths.py")


@functools.cache
def renderer_source():
    return b"".join(Path(studio.__file__).with_name(name).read_bytes() for name in RENDERER)


def render(cache, where, clip):
    try:
        inputs = [renderer_source(), json.dumps(clip, sort_keys=True)]
        return cache.cached(inputs, ".wav", lambda path: studio.render(clip, path))
    except SoundError as error:
        raise SoundError(f"{where}: {error}") from None


def add_clip(project, sound, name, path):
    project.publish(path, f"audio/{name}.wav")
    with wave.open(str(path)) as file:
        project.add(sound.where, {"asset": name, "type": "AudioClip", "file": f"audio/{name}.wav",
                                  "samples": file.getnframes(), "channels": file.getnchannels()})


def library_item(sound, clip_names):
    return {
        "audioKey": sound.key,
        "audioClips": clip_names,
        "isLooping": "loop" in sound.flags,
        "audioMixerGroup": sound.options["group"],
        "isPersistent": "persistent" in sound.flags,
        "voiceCount": int(sound.options.get("voices", 1)),
        "canPauseSFXAudioSource": "pausable" in sound.flags,
    }


def add_book(project, book, pool):
    cache = Project(project.cache / "no-sources", None, None, project.cache)  # Cheap to send to a worker.
    renders = {key: [pool.submit(render, cache, sound.where, clip) for clip in book.clips(sound)]
               for key, sound in book.sounds.items()}
    for library in book.libraries.values():
        items = []
        for sound in library.sounds:
            names = [sound.key] + [f"{sound.key}.{take}" for take in range(2, len(renders[sound.key]) + 1)]
            for name, rendered in zip(names, renders[sound.key]):
                add_clip(project, sound, name, rendered.result())
            items.append(library_item(sound, names))
        project.add(library.where, {"asset": library.name, "type": "AudioLibrary",
                                    "address": library.name, "LibraryItems": items})
    project.add("audio/libraries.sounds", {
        "asset": "PausableSounds", "type": "SavedAudioSourcesSelector",
        "savedAudioSourceNames": [key for key, sound in book.sounds.items() if "pausable" in sound.flags]})


def run(project):
    try:
        book = SoundBook({project.relative(path): path.read_text() for path in project.files(".sounds")},
                         {path.stem: path.read_text() for path in project.files(".score")})
        with ProcessPoolExecutor(4) as pool:
            add_book(project, book, pool)
    except SoundError as error:
        raise ContentError(*str(error).split(": ", 1)) from None
