"""Music: an ABC lead sheet, arranged for a band and played by FluidSynth. See docs/sound.md."""

import re
from dataclasses import dataclass, field

from sound_tools import RATE, Line, close_loop, encode, read_lines, run, sox

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
PEAK = -3
STEPS = 16  # in a bar
DRUM_CHANNEL = 10
# Evens out the peaks, so that sparse and dense pieces end up about equally loud.
SQUEEZE = "gain -n -3 compand 0.001,0.12 6:-70,-70,-22,-22,0,-15 0 -15 0.004".split()

NOTES = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()
CHORD = re.compile(r'"([A-G])([#b]?)(\w*)"')
CHORD_TONES = {"": (4, 7, 11), "m": (3, 7, 10), "7": (4, 7, 10), "sus": (5, 7, 10),
               "dim": (3, 6, 9)}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "lowtom": 43, "hat": 42, "open": 46,
         "tom": 47, "crash": 49, "hightom": 50, "ride": 51, "tambourine": 54, "conga": 63,
         "shaker": 70}
STROKES = {"X": "!fff!", "x": "!f!", "o": "!mp!"}


def abc_note(pitch):
    octave = pitch // 12 - 5
    name = NOTES[pitch % 12]
    return name.lower() + "'" * (octave - 1) if octave > 0 else name + "," * -octave


def chord_pitches(chord, symbol, lowest):
    """What one symbol of a figure plays over `chord`, with the root at or above `lowest`."""
    letter, accidental, kind = chord
    root = NOTES.index("=" + letter) + {"#": 1, "b": -1, "": 0}[accidental]
    root = lowest + (root - lowest) % 12
    third, fifth, seventh = CHORD_TONES[kind]
    if symbol == "c":  # inverted to stay within one octave, so that the voices move little
        return [lowest + (root + tone - lowest) % 12 for tone in (0, third, fifth)]
    tones = {"1": [0], "2": [2], "3": [third], "5": [fifth], "7": [seventh], "8": [12], "9": [14],
             "T": [12 + third], "W": [12 + fifth], "p": [0, 7, 12]}
    return [root + tone for tone in tones[symbol]]


def figure_bar(figure, chords, lowest):
    notes = []
    share = STEPS // len(chords)
    for match in re.finditer(r"[^-]-*", figure):
        symbol, (step, end) = match[0][0], match.span()
        while step < end:  # a held note is struck again where the chord changes
            length = min(end, (step // share + 1) * share) - step
            if symbol == ".":
                notes.append(f"z{length}")
            else:
                pitches = chord_pitches(chords[step // share], symbol, lowest)
                notes.append("[" + "".join(f"{abc_note(p)}{length}" for p in pitches) + "]")
            step += length
    return " ".join(notes)


def drum_bar(drum, strokes):
    return " ".join(STROKES[s] + abc_note(DRUMS[drum]) if s in STROKES else "z" for s in strokes)


@dataclass
class Section:
    bars: list = field(default_factory=list)
    leads: list = field(default_factory=list)
    figures: dict = field(default_factory=dict)
    beat: dict = field(default_factory=dict)
    fill: dict = field(default_factory=dict)

    def player_bars(self, name, lowest):
        if name in self.leads:
            return [CHORD.sub("", bar) for bar in self.bars]
        figure = self.figures.get(name, ["." * STEPS])
        return [figure_bar(figure[index % len(figure)], CHORD.findall(bar), lowest)
                for index, bar in enumerate(self.bars)]

    def drum_bars(self, drum):
        rest = "." * STEPS
        bars = [self.beat.get(drum, rest)] * len(self.bars)
        if self.beat and drum == "crash":
            bars[0] = "x" + rest[1:]
        if self.fill:
            bars[-1] = self.fill.get(drum, rest)
        return [drum_bar(drum, strokes) for strokes in bars]


@dataclass
class Score:
    name: str
    line: Line
    loop: bool
    header: dict = field(default_factory=dict)
    players: dict = field(default_factory=dict)
    kit: tuple = (0, 100)
    sections: dict = field(default_factory=dict)

    suffix = ".ogg"

    def form(self):
        return [self.sections[letter] for letter in self.header["P"]]

    def seconds(self):
        tempo = int(self.header["Q"].split("=")[1])
        return sum(len(section.bars) for section in self.form()) * 4 * 60 / tempo

    def arrangement(self):
        """The whole band as plain ABC, one voice for each player and drum."""
        voices = []
        for channel, (name, player) in enumerate(self.players.items(), start=1):
            program, volume, pan, reverb, pitch = player
            voice = voice_setup(channel, program, volume, pan, reverb)
            for section in self.form():
                leads = name in section.leads
                voice.append(f"L:{self.header['L'] if leads else '1/16'}")
                voice.append(f"%%MIDI transpose {pitch if leads else 0}")
                voice += [bar + "|" for bar in section.player_bars(name, pitch)]
            voices.append(voice)
        for drum in DRUMS:
            bars = [bar + "|" for section in self.form() for bar in section.drum_bars(drum)]
            voices.append(voice_setup(DRUM_CHANNEL, *self.kit, 64, 30) + ["L:1/16"] + bars)
        lines = ["X:1"] + [f"{key}:{self.header[key]}" for key in "TMLQK"]
        for number, voice in enumerate(voices, start=1):
            lines += [f"V:{number}"] + voice
        return "\n".join(lines) + "\n"

    def play(self, folder):
        abc, midi, played = (folder / name for name in ("band.abc", "band.mid", "played.wav"))
        abc.write_text(self.arrangement())
        complaints = re.findall("(?:Error|Warning).*", run(self.line, "abc2midi", abc, "-o", midi))
        if complaints:
            raise self.line.error(complaints[0])
        # No chorus: its two sides cancel, so a single speaker would lose the synthesiser leads.
        run(self.line, "fluidsynth", "-niq", "-C", 0, "-g", 0.2, "-r", RATE, "-O", "float",
            "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.7",
            "-F", played, SOUND_FONT, midi)
        return played

    def render(self, folder, target):
        mixed = folder / "mixed.wav"
        sox(self.line, self.play(folder), mixed, "highpass", 30, "treble", 2, *SQUEEZE)
        if self.loop:
            encode(self.line, close_loop(self.line, mixed, self.seconds()), target, PEAK)
        else:
            ring_out = 0.8
            encode(self.line, mixed, target, PEAK,
                   "fade", "t", 0.002, self.seconds() + ring_out, ring_out)


def voice_setup(channel, program, volume, pan, reverb):
    settings = [f"channel {channel}", f"program {program}", f"control 7 {volume}",
                f"control 10 {pan}", f"control 91 {reverb}", "beat 105 98 90 4", "chordattack 0"]
    return ["%%MIDI " + setting for setting in settings]


def whole_bar(steps):
    if STEPS % len(steps):
        raise ValueError(f"'{steps}' does not divide a bar of {STEPS} steps")
    return steps * (STEPS // len(steps))


def read_beats(path):
    beats = {}
    for line in read_lines(path):
        if not line.text.startswith("#"):
            name, *drums = line.text.split()
            try:
                beats[name] = {d: whole_bar(steps) for d, steps in (x.split("=") for x in drums)}
            except ValueError as problem:
                raise line.error(problem) from None
            if unknown := beats[name].keys() - DRUMS.keys():
                raise line.error(f"unknown drum {unknown}")
    return beats


def read_directive(score, section, beats, word, arguments):
    if word == "player":
        name, program, volume, pan, reverb, pitch = arguments
        score.players[name] = tuple(map(int, (program, volume, pan, reverb, pitch)))
    elif word == "kit":
        score.kit = tuple(map(int, arguments))
    elif word == "tune":
        section.bars = score.sections[arguments[0]].bars
    elif word == "lead" and set(arguments) <= score.players.keys():
        section.leads = arguments
    elif word == "drums":
        section.beat, section.fill = (beats[name] for name in arguments)
    elif word in score.players:
        section.figures[word] = [whole_bar(steps) for steps in arguments]
    else:
        raise ValueError("unknown directive or player")


def read_bars(text):
    bars = [bar.strip() for bar in text.split("|") if bar.strip()]
    for bar in bars:
        chords = CHORD.findall(bar)
        if len(chords) not in (1, 2, 4) or any(kind not in CHORD_TONES for *_, kind in chords):
            raise ValueError(f"'{bar}' needs one, two or four known chords")
    return bars


def read_score(path, beats, loop):
    lines = read_lines(path)
    score, section = Score(path.stem, lines[0], loop), None
    for line in lines:
        try:
            if line.text.startswith("%%"):
                word, *arguments = line.text[2:].split()
                read_directive(score, section, beats, word, arguments)
            elif line.text.startswith("%"):
                continue
            elif "K" not in score.header:  # the key ends the header
                key, value = line.text.split(":", 1)
                score.header[key] = value
            elif line.text.startswith("P:"):
                section = score.sections[line.text[2:]] = Section()
            else:
                section.bars += read_bars(line.text)
        except (ValueError, LookupError, AttributeError) as problem:
            raise line.error(f"cannot read '{line.text}': {problem}") from None
    if missing := (set("TMLQPK") - score.header.keys()
                   or set(score.header["P"]) - score.sections.keys()):
        raise score.line.error(f"missing field or section {missing}")
    return score
