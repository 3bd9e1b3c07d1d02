"""Takes a recording of the mixer apart into the clips that were played."""

import array
import itertools
import wave
from typing import NamedTuple

# The mixer starts and stops a clip only between two of its buffers: 1024 samples of two 16-bit channels.
BUFFER = 4096
# So much of a buffer may be spent on gliding over a cut.
GLIDE = 1024
SIGN_BITS = int.from_bytes(b"\x00\x80" * ((BUFFER - GLIDE) // 2), "little")
MOST_STARTS_AT_ONCE = 3


def as_number(samples):
    """One number for a buffer after its glide, made so that a mix is the sum of its parts."""
    return (int.from_bytes(samples[GLIDE:], "little") ^ SIGN_BITS) - SIGN_BITS


class Voice(NamedTuple):
    name: str
    samples: bytes
    start: int = 0

    def loops(self):
        return self.name.startswith("Music_")

    def buffer(self, moment):
        at = moment - self.start
        if not self.loops():
            return as_number(self.samples[at:at + BUFFER])
        at %= len(self.samples)
        return as_number((self.samples[at:at + BUFFER] + self.samples[:BUFFER])[:BUFFER])


def subsets(things, sizes):
    return itertools.chain.from_iterable(itertools.combinations(things, size) for size in sizes)


def take_apart(recording, sound_folder):
    """Gives (name, how many times its length it sounded) for each clip, in order.

    The mix must be exactly the sum of the clips that sound, so nothing has clipped and no sample was lost.
    """
    clips = []
    for file in sound_folder.glob("*.wav"):
        with wave.open(str(file)) as clip:
            clips.append(Voice(file.stem, clip.readframes(clip.getnframes())))
    openings = {clip: clip.buffer(0) for clip in clips}
    starts = {sum(map(openings.get, some)): some for some in subsets(clips, range(MOST_STARTS_AT_ONCE, -1, -1))}

    voices, heard_until = [], {}
    for moment in range(0, len(recording) - BUFFER + 1, BUFFER):
        mix = as_number(recording[moment:moment + BUFFER])
        parts = {voice: voice.buffer(moment) for voice in voices}
        for going_on in subsets(voices, range(len(voices), -1, -1)):
            if (new := starts.get(mix - sum(map(parts.get, going_on)))) is not None:
                break
        else:
            raise AssertionError(f"At byte {moment} the mix is no sum of clips; {[v.name for v in voices]} sounded")
        voices = [*going_on, *(clip._replace(start=moment) for clip in new)]
        heard_until.update(dict.fromkeys(voices, moment + BUFFER))
        voices = [voice for voice in voices if voice.loops() or moment + BUFFER < voice.start + len(voice.samples)]
    return [(voice.name, (end - voice.start) / len(voice.samples)) for voice, end in heard_until.items()]


def clicks(recording):
    """The size of each step between two buffers that stands out from the sound around it."""
    reach, audible = 32, 100
    left = array.array("h", recording[:len(recording) // BUFFER * BUFFER])[::2]
    found = []
    for seam in range(BUFFER // 4, len(left), BUFFER // 4):
        bends = [abs(left[at] - 2 * left[at - 1] + left[at - 2]) for at in range(seam - reach, seam + reach)]
        if bends[reach] > max(audible, 4 * max(bends[:reach] + bends[reach + 2:])):
            found.append(bends[reach])
    return found
