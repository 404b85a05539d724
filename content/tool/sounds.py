"""Short, soft sounds synthesised with sox: encoded to MP3 with lame, or kept as WAV for a name ending in ".wav".

Kinds:
- click: a short falling tick; pitch= (Hz, where it starts), length= (seconds).
- chime: the words' notes struck one after another; step= (seconds between them).
- loop: music that ends where it starts; the words are chords of note names split by "|", beat= seconds each.
"""

from __future__ import annotations

import pathlib
import re
import subprocess
import tempfile

from catalogue import Entry, ListError

NOTE = re.compile(r"^([A-G])([#b]?)(\d)$")
STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
RATE = "44100"


def frequency(note: str, where: str) -> float:
    match = NOTE.match(note)
    if not match:
        raise ListError(where, f"{note} is not a note such as A4 or C#3")
    semitones = STEPS[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) - 4)
    return 440.0 * 2 ** (semitones / 12)


def sox(*arguments: str, where: str) -> None:
    done = subprocess.run(["sox", *arguments], capture_output=True, text=True, check=False)
    if done.returncode != 0:
        raise ListError(where, f"sox: {done.stderr.strip()}")


def tone(path: pathlib.Path, notes: list[float], seconds: float, voice: str, gain: float, where: str) -> None:
    """One chord (or note): soft voices, mixed to mono, with a gentle attack and a long release."""
    voices = [part for f in notes for part in (voice, f"{f:.2f}")]
    attack, release = min(0.08, seconds / 4), seconds * 0.6
    sox("-n", "-r", RATE, "-c", str(len(notes)), str(path), "synth", f"{seconds}", *voices,
        "remix", "-", "fade", "q", f"{attack}", f"{seconds}", f"{release}", "gain", "-n", f"{gain}", where=where)


def synthesise(entry: Entry, wav: pathlib.Path, work: pathlib.Path) -> None:
    where = entry.where
    if entry.kind == "click":
        pitch = entry.number("pitch", 1200)
        length = entry.number("length", 0.07)
        sox("-n", "-r", RATE, "-c", "1", str(wav), "synth", f"{length}", "sine", f"{pitch:.0f}-{pitch * 0.55:.0f}",
            "fade", "q", "0.002", f"{length}", f"{length * 0.8}", "lowpass", "5000", "gain", "-n", "-9", where=where)
        return
    if entry.kind == "chime":
        step = entry.number("step", 0.09)
        notes = [frequency(note, where) for note in entry.words.split()]
        if not notes:
            raise ListError(where, f"{entry.name} lists no notes")
        late = []
        for index, note in enumerate(notes):  # each note one step after the last, ringing on under the next
            part, delayed = work / f"note{index}.wav", work / f"late{index}.wav"
            tone(part, [note], step * 3, "sine", -10, where)
            sox(str(part), str(delayed), "pad", f"{index * step:.3f}", where=where)
            late.append(str(delayed))
        sox(*(["-m", *late] if len(late) > 1 else late), str(wav), "gain", "-n", "-9", where=where)
        return
    if entry.kind == "loop":
        beat = entry.number("beat", 2.0)
        chords = [chord.split() for chord in entry.words.split("|") if chord.strip()]
        if not chords:
            raise ListError(where, f"{entry.name} lists no chords")
        parts = []
        for index, chord in enumerate(chords):
            part = work / f"chord{index}.wav"
            tone(part, [frequency(note, where) for note in chord], beat, "triangle", -14, where)
            parts.append(str(part))
        sox(*parts, str(wav), "lowpass", "2400", "reverb", "30", "50", "60", "remix", "-", "trim", "0",
            f"{beat * len(chords)}", "gain", "-n", "-14", where=where)
        return
    raise ListError(where, f"no sound kind {entry.kind}")


def make(entry: Entry) -> bytes:
    if not entry.name.endswith((".mp3", ".wav")):
        raise ListError(entry.where, f"{entry.name}: sounds are published as .mp3 or .wav")
    with tempfile.TemporaryDirectory() as folder:
        work = pathlib.Path(folder)
        wav = work / "sound.wav"
        synthesise(entry, wav, work)
        if entry.name.endswith(".wav"):
            return wav.read_bytes()
        mp3 = work / "sound.mp3"
        done = subprocess.run(["lame", "--quiet", "-V", "5", str(wav), str(mp3)], capture_output=True, text=True)
        if done.returncode != 0:
            raise ListError(entry.where, f"lame: {done.stderr.strip()}")
        return mp3.read_bytes()
