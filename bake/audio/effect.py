"""Effects: layers of sox synthesis, mixed. docs/sound.md describes the recipes."""

import re
from dataclasses import dataclass, field

from sound_tools import RATE, Line, close_loop, encode, read_lines, sox

HEADING = re.compile(r"\[(\w+)\] peak (-\d+)(?: loop ([\d.]+))?$")
LAYER = re.compile(r"([\d.]+)(?:\+([\d.]+)(?:x(\d+))?)?\s+([\d.]+)\s+(-?\d+)\s+(\w+)\s+(.+)")
CHOICES = re.compile(r"\{(.*?)\}")
HEADROOM = -15  # dB left for filters, echoes and the sum of the layers

# Each envelope is a list of linear fades, as (share of the length in, share out), multiplied.
ENVELOPES = {
    "hit": [(0, 1)] * 3,
    "fall": [(0, 1)],
    "rise": [(0.92, 0.08)] * 2,
    "arch": [(0.4, 0.6)] * 2,
    "hold": [(0.03, 0.2)],
    "loop": [(0.1, 0.1)],  # 1/0.9 of the loop long, so that its ends cross-fade
}
SHORTEST_FADE = 0.001  # seconds; enough to keep an edge of noise from clicking
# A tone that starts faster clicks, most of all where it joins one already sounding.
SHORTEST_TONE_ATTACK = 0.004
TONES = {"sine", "square", "triangle", "sawtooth", "trapezium"}


@dataclass
class Layer:
    line: Line
    start: float
    length: float
    gain: int
    envelope: str
    sound: str

    def render(self, target):
        source, *stages = self.sound.replace("~", f"synth {self.length} ").split("|")
        chain = f"synth {self.length} {source} gain -9 {' '.join(stages)} trim 0 {self.length}"
        chain += f" highpass 28 gain -n {HEADROOM + self.gain}"
        shortest_in = SHORTEST_TONE_ATTACK if source.split()[0] in TONES else SHORTEST_FADE
        for share_in, share_out in ENVELOPES[self.envelope]:
            fade_in = max(share_in * self.length, shortest_in)
            fade_out = min(share_out * self.length, self.length - fade_in - 1e-4)
            chain += f" fade t {fade_in:.5f} {self.length} {fade_out:.5f}"
        sox(self.line, "-r", RATE, "-c", 1, "-n", target, *chain.split(), "pad", self.start)


def parse_layers(line):
    """One layer, or a series of them when the line has a step."""
    match = LAYER.match(line.text)
    if not match or match[6] not in ENVELOPES:
        raise line.error("expected START[+STEP[xCOUNT]] LENGTH GAIN ENVELOPE SOUND")
    start, step, count, length, gain, envelope, sound = match.groups()
    choices = CHOICES.search(sound)
    values = choices[1].split() if choices else [""]
    return [Layer(line, round(float(start) + index * float(step or 0), 4), float(length),
                  int(gain), envelope, CHOICES.sub(value, sound))
            for index, value in enumerate(values * int(count or 1))]


@dataclass
class Effect:
    name: str
    line: Line
    peak: int
    loop: float
    layers: list = field(default_factory=list)
    finish: list = field(default_factory=list)

    suffix = ".flac"

    def render(self, folder, target):
        if len(self.layers) < 2:
            raise self.line.error("an effect needs two layers or more")
        files = [folder / f"{index}.wav" for index in range(len(self.layers))]
        for layer, file in zip(self.layers, files):
            layer.render(file)
        mixed = folder / "mixed.wav"
        sox(self.line, "-m", *files, mixed, "gain", "-n", HEADROOM, *self.finish, "highpass", 20)
        if self.loop:
            encode(self.line, close_loop(self.line, mixed, self.loop), target, self.peak)
        else:
            trim_tail = "gain -n -1 reverse silence 1 1 -56d fade t 0.01 reverse fade t 0.001"
            encode(self.line, mixed, target, self.peak, *trim_tail.split())


def read_effects(path):
    effects = []
    for line in read_lines(path):
        line.text = re.sub(r"(^|\s+)#.*", "", line.text)
        if heading := HEADING.match(line.text):
            effects.append(Effect(heading[1], line, int(heading[2]), float(heading[3] or 0)))
        elif not line.text:
            continue
        elif not effects:
            raise line.error("expected [NAME] peak DB [loop SECONDS]")
        elif line.text.startswith("="):
            effects[-1].finish += line.text[1:].split()
        else:
            effects[-1].layers += parse_layers(line)
    return effects
