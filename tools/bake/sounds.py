#!/usr/bin/env python3
"""Synthesises the clips of one recipe: sounds.py INSTRUMENTS.json RECIPE.json OUTPUT_FOLDER

A recipe maps clip names to clips. A clip has
  step      seconds from one word of a track's notes to the next
  tracks    each with an `instrument`, its `notes` (a text or a list of texts), a `level` and a `pan` (-1 to 1)
  loudness  of its loudest tenth of a second, in dB below full scale
  reverb    0 (dry) to 100
  variants  semitones to transpose by: one file each, Name_1.wav, Name_2.wav, ...
  swing     share of a step by which every second step comes late
  bars      makes it a loop: one of its `chords` (name: notes) for each bar of eight steps; shorter tracks repeat

A word of notes is a pitch (C4, F#5, Bb3) or the place of a note in the bar's chord (1 is the lowest); "+" joins notes
that sound together, "-" holds them for another step, "." rests and "|" is a bar line.

An instrument has
  partials  sine waves, each [multiple of the pitch, level, seconds in which it falls to a third]
  attack    seconds to fade in
  release   seconds to fade out once the note is let go
  glide     [semitones, seconds]: it starts that far from the pitch and closes in on it
  noise     [level, seconds in which it falls to a third]: a breath as bright as the pitch
"""

import functools
import itertools
import json
import math
import operator
import random
import subprocess
import sys
from array import array
from pathlib import Path

SYNTH_RATE = 22050  # Soft timbres need no more, and plain Python is slow.
UPSAMPLING = 2
RESAMPLING_MARGIN = 200
HIGHEST_PARTIAL = 0.45 * SYNTH_RATE
LOWEST_FREQUENCY = 35
STEPS_PER_BAR = 8
OFFBEAT_LEVEL = 0.8
MIX_LEVEL = 0.05  # Keeps the sum of the tracks inside sox's range.
ROOM = "60 80 100 10 -4"  # For sox: damping, size and width in per cent, delay in ms, level in dB.
ECHO_SECONDS = 3  # No reverb rings longer.
LOUDNESS_SECONDS = 0.1
DEFAULT_LOUDNESS = -21
PEAK_LIMIT = 0.26  # Music and three effects at their peaks stay below full scale.
SILENCE = 0.002  # Of the peak: where an effect is over.
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency_of(pitch, transpose):
    letter, accidental, octave = pitch[0], pitch[1:-1], pitch[-1]
    above_c = SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + transpose
    return 440 * 2 ** (int(octave) - 4 + (above_c - SEMITONES["A"]) / 12)


def add_into(samples, start, more):
    end = start + len(more)
    samples.extend([0.0] * (end - len(samples)))
    samples[start:end] = map(operator.add, samples[start:end], more)


def decay(level, seconds, count):
    """A falling envelope, cut short where it can no longer be heard."""
    audible = min(count, int(8 * seconds * SYNTH_RATE))
    return itertools.accumulate([math.exp(-1 / (seconds * SYNTH_RATE))] * (audible - 1), operator.mul, initial=level)


@functools.cache
def fade(count):
    return [math.sin(math.pi / 2 * i / count) ** 2 for i in range(count)]


def sine(frequency, glide, count):
    turn = math.tau * frequency / SYNTH_RATE
    turns = itertools.repeat(turn, count)
    if glide:
        semitones, seconds = glide
        turns = (turn * 2 ** (semitones / 12 * math.exp(-i / (seconds * SYNTH_RATE))) for i in range(count))
    return map(math.sin, itertools.accumulate(turns))


def breath(frequency, count):
    """Noise through a wide resonance at the frequency."""
    source = random.Random(count)
    damping = 1 - frequency / SYNTH_RATE
    feedback = 2 * damping * math.cos(math.tau * frequency / SYNTH_RATE)
    last = before = 0.0
    for _ in range(count):
        last, before = (1 - damping) * source.uniform(-1, 1) + feedback * last - damping**2 * before, last
        yield last


def ring(instrument, frequency, seconds):
    """A note that is held for that long and through its release, without fading out."""
    count = int((seconds + instrument["release"]) * SYNTH_RATE)
    voices = [
        (level, fall, sine(frequency * multiple, instrument.get("glide"), count))
        for multiple, level, fall in instrument.get("partials", [])
        if frequency * multiple < HIGHEST_PARTIAL
    ]
    if "noise" in instrument:
        voices.append((*instrument["noise"], breath(frequency, count)))
    samples = [0.0] * count
    for level, fall, voice in voices:
        add_into(samples, 0, list(map(operator.mul, decay(level * MIX_LEVEL, fall, count), voice)))
    attack = fade(int(instrument["attack"] * SYNTH_RATE))
    samples[: len(attack)] = map(operator.mul, samples, attack)
    return samples


def faded_out(samples, count):
    return [*samples[:-count], *map(operator.mul, samples[-count:], reversed(fade(count)))]


def words_of(notes):
    return (notes if isinstance(notes, str) else " ".join(notes)).split()


def score(clip, track):
    """Yields (first step, steps held, pitch) for every note of a track."""
    words = [word for word in words_of(track["notes"]) if word != "|"]
    bars = words_of(clip.get("bars", ""))
    if bars:
        repeats, left_over = divmod(len(bars) * STEPS_PER_BAR, len(words))
        if left_over:
            raise ValueError(f"the {len(words)} steps of {track['instrument']} do not fill {len(bars)} bars")
        words *= repeats
    for step, word in enumerate(words):
        if word in "-.":
            continue
        held = 1 + sum(1 for _ in itertools.takewhile("-".__eq__, words[step + 1 :]))
        for note in word.split("+"):
            if note.isdigit():
                note = clip["chords"][bars[step // STEPS_PER_BAR]].split()[int(note) - 1]
            yield step, held, note


def play(clip, track, instrument, transpose):
    notes = list(score(clip, track))
    longest = {pitch: held for _, held, pitch in sorted(notes, key=operator.itemgetter(1))}
    rings = {p: ring(instrument, frequency_of(p, transpose), held * clip["step"]) for p, held in longest.items()}
    release = int(instrument["release"] * SYNTH_RATE)
    samples = []
    for step, held, pitch in notes:
        note = faded_out(rings[pitch][: int(held * clip["step"] * SYNTH_RATE) + release], release)
        if "bars" in clip and step % 2:
            note = [sample * OFFBEAT_LEVEL for sample in note]
            step += clip.get("swing", 0)
        add_into(samples, round(step * clip["step"] * SYNTH_RATE), note)
    return samples


def sox(samples, channels, arguments):
    command = f"sox --no-dither -t f32 -r {SYNTH_RATE} -c {channels} -".split() + arguments
    return subprocess.run(command, input=samples.tobytes(), stdout=subprocess.PIPE, check=True).stdout


def mix(clip, stems, length):
    """Pans the stems, puts them in a room and gives stereo samples."""
    frames = array("f", bytes(4 * length * len(stems)))
    for channel, stem in enumerate(stems):
        frames[channel : len(stem) * len(stems) : len(stems)] = array("f", stem)

    def side(sign):
        gains = (track.get("level", 1) * math.sqrt((1 + sign * track.get("pan", 0)) / 2) for track in clip["tracks"])
        return ",".join(f"{channel + 1}v{gain}" for channel, gain in enumerate(gains))

    room = f"reverb {clip['reverb']} {ROOM}" if "reverb" in clip else ""
    effects = f"remix -m {side(-1)} {side(1)} highpass {LOWEST_FREQUENCY} {room}"
    return array("f", sox(frames, len(stems), "-t f32 -c 2 -".split() + effects.split()))


def mix_loop(clip, stems):
    """What rings past the end, notes and reverb alike, sounds at the start, so the loop has no seam."""
    length = round(len(words_of(clip["bars"])) * STEPS_PER_BAR * clip["step"] * SYNTH_RATE)
    lead = ECHO_SECONDS * SYNTH_RATE
    circles = []
    for stem in stems:
        circle = stem[:length] + [0.0] * (length - len(stem))
        add_into(circle, 0, stem[length:])
        circles.append(circle[-lead:] + circle)
    return mix(clip, circles, lead + length)[2 * lead :]


def mix_effect(clip, stems):
    samples = mix(clip, stems, max(map(len, stems)) + ECHO_SECONDS * SYNTH_RATE)
    floor = SILENCE * max(map(abs, samples))
    last = next(i for i in reversed(range(len(samples))) if abs(samples[i]) > floor)
    return array("f", faded_out(samples[: last // 2 * 2], last // 10))


def gain_for(samples, loudness):
    window = int(2 * LOUDNESS_SECONDS * SYNTH_RATE)
    energy = max(math.hypot(*samples[i : i + window]) for i in range(0, len(samples), window // 2))
    return min(10 ** (loudness / 20) * math.sqrt(window) / energy, PEAK_LIMIT / max(map(abs, samples)))


def bake(clip, instruments, transpose, file):
    stems = [play(clip, track, instruments[track["instrument"]], transpose) for track in clip["tracks"]]
    samples = mix_loop(clip, stems) if "bars" in clip else mix_effect(clip, stems)
    gain = gain_for(samples, clip.get("loudness", DEFAULT_LOUDNESS))
    # Resampling looks a little way past both ends, where it has to find what a loop plays there.
    padded = samples[-2 * RESAMPLING_MARGIN :] + samples + samples[: 2 * RESAMPLING_MARGIN]
    trim = f"trim {RESAMPLING_MARGIN * UPSAMPLING}s {len(samples) // 2 * UPSAMPLING}s"
    sox(padded, 2, ["-b", "16", file] + f"vol {gain} rate {SYNTH_RATE * UPSAMPLING} {trim}".split())


def main(instruments_file, recipe_file, folder):
    instruments = json.loads(instruments_file.read_text())
    folder.mkdir(parents=True, exist_ok=True)
    for name, clip in json.loads(recipe_file.read_text()).items():
        try:
            for number, transpose in enumerate(clip.get("variants", [0]), 1):
                suffix = f"_{number}" if "variants" in clip else ""
                bake(clip, instruments, transpose, folder / f"{name}{suffix}.wav")
        except (LookupError, ValueError) as error:
            sys.exit(f"{recipe_file}: {name}: {error!r}")


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*map(Path, sys.argv[1:]))
