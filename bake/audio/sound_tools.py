"""What effects and scores share: source lines, the outside tools and the last steps of a clip."""

import subprocess
from dataclasses import dataclass, field

RATE = 44100


class BakeError(Exception):
    pass


@dataclass
class Line:
    text: str
    place: str = field(repr=False)  # kept out of the cache key: moving a recipe bakes nothing

    def error(self, message):
        return BakeError(f"{self.place}: {message}")


def read_lines(path):
    numbered = enumerate(path.read_text().splitlines(), start=1)
    return [Line(text.strip(), f"{path}:{number}") for number, text in numbered if text.strip()]


def run(line, *command):
    """Answers what the tool printed; a failure is blamed on `line`."""
    done = subprocess.run([str(word) for word in command], text=True,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    if done.returncode != 0:
        raise line.error(done.stdout.strip())
    return done.stdout


def sox(line, *arguments):
    return run(line, "sox", "-R", "-V1", *arguments)  # -R: the same noise in every build


def close_loop(line, source, seconds):
    """Cuts `source` at `seconds` and mixes what rang on under the start."""
    cut = f"{round(seconds * RATE)}s"
    tail, looped = source.with_name("tail.wav"), source.with_name("looped.wav")
    sox(line, source, tail, "pad", 0, seconds, "trim", cut, cut)
    sox(line, "-m", source, tail, looped, "trim", 0, cut)
    return looped


def encode(line, source, target, peak, *effects):
    encoding = ["-C", 4] if target.suffix == ".ogg" else ["-b", 16]
    sox(line, "-D", source, *encoding, target, *effects, "gain", "-n", peak)
