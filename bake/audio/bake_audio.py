"""bake_audio.py SOURCES OUTPUT: makes one sound file in OUTPUT for each clip in SOURCES.

Finished clips are kept in the user's cache folder under a hash of all that made them, so every
build folder and checkout on a machine bakes a clip only once.
"""

import fcntl
import hashlib
import inspect
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import sound_tools
from effect import read_effects
from score import read_beats, read_score


def read_clips(sources):
    beats = read_beats(sources / "beats.txt")
    clips = [read_score(path, beats, loop=True) for path in sorted(sources.glob("music/*.abc"))]
    clips += [read_score(path, beats, loop=False) for path in sorted(sources.glob("jingles/*.abc"))]
    for path in sorted(sources.glob("effects/*.sfx")):
        clips += read_effects(path)
    names = set()
    for clip in clips:
        if clip.name in names:
            raise clip.line.error(f"a second clip named {clip.name}")
        names.add(clip.name)
    return clips


def open_cache(fallback):
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "aviarel2" / "audio"
    try:
        cache.mkdir(parents=True, exist_ok=True)
        if os.access(cache, os.W_OK):
            return cache
    except OSError:
        pass
    fallback.mkdir(exist_ok=True)
    return fallback


def cache_name(clip):
    bakers = (inspect.getfile(type(clip)), inspect.getfile(sound_tools))
    made_from = repr(clip) + "".join(Path(baker).read_text() for baker in bakers)
    return f"{clip.name}-{hashlib.sha256(made_from.encode()).hexdigest()[:20]}{clip.suffix}"


def bake(clip, cache):
    cached = cache / cache_name(clip)
    # The lock makes a second build wait for the first; the rename keeps half a file unseen.
    with open(cache / f"{clip.name}.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not cached.exists():
            with tempfile.TemporaryDirectory(dir=cache) as folder:
                made = Path(folder) / cached.name
                clip.render(Path(folder), made)
                made.replace(cached)
    return cached


def main(sources, output):
    clips = read_clips(sources)
    output.mkdir(parents=True, exist_ok=True)
    cache = open_cache(fallback=output.with_name("audio-cache"))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        baked = list(pool.map(lambda clip: bake(clip, cache), clips))
    for stale in output.iterdir():
        stale.unlink()
    for clip, cached in zip(clips, baked):
        shutil.copyfile(cached, output / (clip.name + clip.suffix))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    try:
        main(Path(sys.argv[1]), Path(sys.argv[2]))
    except sound_tools.BakeError as error:
        sys.exit(str(error))
