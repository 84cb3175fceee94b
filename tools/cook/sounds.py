"""Name.notes -> Name.ogg. All voices and noises of a list start together.

    tempo 96               beats a minute
    loop                   the reverberation wraps round, so the end joins the start
    voice flute 0.5 1/2    instrument, volume and beats per note; the lines after it hold its notes:
    C5 F#5:2 | - Bb4       ":2" lasts twice as long, "-" is a rest, "|" is only for the eye
    synth 0.2 sine 400-80  a noise, in the words of sox's effects
"""

import re
import tempfile
from dataclasses import dataclass, field
from fractions import Fraction

from job import CookError, Job, run, worded_lines

RATE = 44100
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
REVERB = "reverb 55 60 80"

# Each gives the sox effects for one note of `hz` that lasts `t` seconds.
INSTRUMENTS = {
    "flute": lambda hz, t: f"synth {t} triangle {hz} lowpass 2200 tremolo 5 12 fade h {t / 6} {t} {t / 2}",
    "harp": lambda hz, t: f"synth {t} pluck {hz} lowpass 1800 fade h 0.004 {t} {t / 3}",
    "bell": lambda hz, t: f"synth {t} sine {hz * 2} vol 0.3 synth {t} sine mix {hz} fade t 0.004 {t} {t * 0.9}",
    "bass": lambda hz, t: f"synth {t} triangle {hz} lowpass 500 fade q 0.015 {t} {t * 0.7}",
    "pad": lambda hz, t: f"synth {t} sine {hz * 1.5} synth {t} sine mix {hz} fade q {t / 3} {t} {t / 3}",
}


@dataclass
class Score:
    tempo: float = 120
    loops: bool = False
    tracks: list = field(default_factory=list)  # each a list of sox effect chains, played in turn
    seconds: float = 0  # of the longest voice


def plan(source):
    return [Job(source.stem + ".ogg", source.read_bytes(), lambda text: record(parse(text.decode())))]


def parse(text):
    score, voice, elapsed = Score(), None, 0
    for number, words in worded_lines(text):
        try:
            match words:
                case ["tempo", tempo]:
                    score.tempo = float(tempo)
                case ["loop"]:
                    score.loops = True
                case ["synth", *_]:
                    voice = None
                    score.tracks.append([" ".join(words)])
                case ["voice", instrument, volume, step] if instrument in INSTRUMENTS:
                    voice, elapsed = INSTRUMENTS[instrument], 0
                    note_seconds = Fraction(step) * 60 / score.tempo
                    score.tracks.append([])
                case _ if voice:
                    for note in (word for word in words if word != "|"):
                        pitch, _, length = note.partition(":")
                        seconds = round(note_seconds * float(length or 1), 5)
                        sound = f"synth {seconds} sine 0" if pitch == "-" else voice(hertz(pitch), seconds)
                        score.tracks[-1].append(f"{sound} vol {volume}")
                        elapsed += seconds
                    score.seconds = max(score.seconds, elapsed)
                case _:
                    raise ValueError("expected tempo, loop, synth or a known voice")
        except ValueError as error:
            raise CookError(f"line {number}: {error}") from None
    return score


def hertz(pitch):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", pitch)
    if not match:
        raise ValueError(f"{pitch} is not a note")
    semitone = SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) - 4)
    return 440 * 2 ** (semitone / 12)


def record(score):
    sox = ["sox", "-R"]  # repeatable noise
    with tempfile.TemporaryDirectory() as folder:
        inputs = []
        for index, chains in enumerate(score.tracks):
            track = f"{folder}/{index}.wav"
            run([*sox, "-r", str(RATE), "-n", track, *" : ".join(chains).split()])
            inputs += ["-v", "1", track]
        mixing = ["-m"] if len(score.tracks) > 1 else []
        # A loop is played twice and the second time kept: it starts with the first one's tail.
        effects = f"repeat 1 {REVERB} trim {score.seconds}" if score.loops else ""
        return run([*sox, *mixing, *inputs, "-t", "ogg", "-", *effects.split()])
