"""The sound baker: turns the scores and recipes of art/sound into assets/sounds/*.ogg.

Music: every art/sound/music/TRACK.abc becomes musicTRACKSound.ogg, a stereo loop whose reverb tail is folded
back onto its start and whose downbeat stands 50 ms into the file, where the game starts a track.

Voices (art/sound/voices.json) and effects (art/sound/effects.json) are mono sounds mixed from layers: speech of a
character, sox synthesis, or a short score of art/sound/jingles. Every step is repeatable, so the same sources give
the same bytes.
"""

import json
import math
import os
import re
import shutil
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
ART = os.path.join(ROOT, "art", "sound")
OUT = os.path.join(ROOT, "assets", "sounds")
DOCS = os.path.join(ROOT, "docs", "sound")
WORK = os.path.join(ROOT, "build", "sound-bake")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
SYNTH_GAIN = "0.25"  # the busiest score stays below full scale, which sox would clip when it reads the render
RATE = 44100

# Where the game starts every track, and the level that all tracks are brought to before encoding.
MUSIC_START_OFFSET = 0.05
MUSIC_LOUDNESS = -22.0
MUSIC_PEAK = -1.5

# The game plays music at half volume and everything else at full volume, and its mixer limits what goes over. The
# dense, overdriven bodies of voices and hits sound far louder than their peaks say: at -8 dBFS they stood some 10 LU
# above the music over a round and buried it. A voice or effect therefore peaks at -14.5 dBFS (0.19), which keeps a
# round's voices and effects some 4 to 6 LU above its track (docs/sound/game-round.md) and a pile-up well under the
# limiter's ceiling. The menus' click and the talks' typing blip keep levels of their own.
EFFECT_PEAK = -14.5
# What is left of a sound's reverb once it has faded this far under its peak is cut.
TAIL_FLOOR = 46.0
# Nothing below 20 Hz is heard, but a slow swing or an offset there moves the whole sum towards the limiter's ceiling,
# which then ducks everything else with it: every sound goes through a steep high-pass (three 12 dB/octave sections
# at 25 Hz: -16 dB at 20 Hz, -48 dB at 10 Hz, -2 dB at 40 Hz), which leaves the 40 to 60 Hz of the booms standing.
SUBSONIC = ["highpass", "25", "highpass", "25", "highpass", "25"]
# A sound that starts on a full swing clicks: the first 2 ms of every voice and effect fade in. It comes before the
# lead, so a sound that the game starts 50 ms in begins its fade where it is started.
FADE_IN = ["fade", "h", "0.002"]
VOICE_SQUEEZE = "compand 0.002,0.12 6:-40,-28,-20,-11,0,-5 0 -90 0.002"


def run(*args, **kwargs):
    result = subprocess.run([str(a) for a in args], capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        sys.exit("bake: %s failed:\n%s%s" % (" ".join(map(str, args)), result.stdout, result.stderr))
    return result


FLOAT = ["-e", "floating-point", "-b", "32"]  # intermediate files: nothing clips until the level is set


def sox(*args):
    return run("sox", "-R", "-V1", *args)


def work(*parts):
    path = os.path.join(WORK, *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


# The codec overshoots sharp transients a little: the decoded peak must stay this far below full scale.
DECODED_CEILING = -0.6


def encode(wav, name, quality):
    ogg = os.path.join(OUT, name + ".ogg")
    source, gain = wav, 0.0
    for _ in range(10):
        run("oggenc", "-Q", "-q", quality, "--serial", "1", source, "-o", ogg)
        decoded = work("check", name + ".wav")
        run("oggdec", "-Q", ogg, "-o", decoded)
        peak = stats(decoded)["Pk lev dB"]
        if peak <= DECODED_CEILING:
            return ogg
        # A decoded peak at full scale was clipped by the decoder and says little about the real overshoot.
        gain -= max(peak - DECODED_CEILING + 0.2, 1.0 if peak > -0.05 else 0.0)
        source = work("check", name + ".quieter.wav")
        sox(wav, source, "gain", "%.2f" % gain)
    sys.exit("bake: %s still overshoots after encoding" % name)


# --- MIDI: find the loop length of a score and give the synthesiser room for the tail ---------------------------


def read_varlen(data, pos):
    value = 0
    while True:
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if byte < 0x80:
            return value, pos


def write_varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def midi_tracks(data):
    """Splits a standard MIDI file into its header values and the raw bytes of each track."""
    if data[:4] != b"MThd":
        sys.exit("bake: not a MIDI file")
    _, _, division = struct.unpack(">HHH", data[8:14])
    pos, tracks = 14, []
    while pos < len(data):
        kind, length = data[pos : pos + 4], struct.unpack(">I", data[pos + 4 : pos + 8])[0]
        if kind == b"MTrk":
            tracks.append(data[pos + 8 : pos + 8 + length])
        pos += 8 + length
    return division, tracks


def track_events(track):
    """Yields (absolute tick, status, meta type or None, payload start, payload end, event start) for a track."""
    pos, tick, running = 0, 0, 0
    while pos < len(track):
        start = pos
        delta, pos = read_varlen(track, pos)
        tick += delta
        status = track[pos]
        if status == 0xFF:
            meta = track[pos + 1]
            length, body = read_varlen(track, pos + 2)
            yield tick, status, meta, body, body + length, start
            pos = body + length
        elif status in (0xF0, 0xF7):
            length, body = read_varlen(track, pos + 1)
            yield tick, status, None, body, body + length, start
            pos = body + length
        else:
            if status & 0x80:
                running = status
                pos += 1
            size = 1 if (running & 0xF0) in (0xC0, 0xD0) else 2
            yield tick, running, None, pos, pos + size, start
            pos += size


def loop_and_extend(mid_in, mid_out, tail_seconds):
    """Returns the loop length in seconds (whole bars) and writes a copy whose tracks end tail_seconds later."""
    with open(mid_in, "rb") as f:
        data = f.read()
    division, tracks = midi_tracks(data)
    tempos, bar_ticks, end = [(0, 500000)], division * 4, 0
    for track in tracks:
        for tick, status, meta, a, b, _ in track_events(track):
            if status == 0xFF and meta == 0x51:
                tempos.append((tick, int.from_bytes(track[a:b], "big")))
            elif status == 0xFF and meta == 0x58:
                bar_ticks = division * 4 * track[a] // (1 << track[a + 1])
            elif status == 0xFF and meta == 0x2F:
                end = max(end, tick)
    loop_ticks = max(1, round(end / bar_ticks)) * bar_ticks

    tempos.sort(key=lambda t: t[0])  # stable: a tempo given at tick 0 replaces the default
    seconds, last_tick, tempo = 0.0, 0, 500000
    for tick, value in tempos:
        if tick >= loop_ticks:
            break
        seconds += (tick - last_tick) * tempo / 1e6 / division
        last_tick, tempo = tick, value
    seconds += (loop_ticks - last_tick) * tempo / 1e6 / division
    extra = int(tail_seconds * 1e6 / tempo * division)

    out = bytearray(data[:14])
    for track in tracks:
        body = bytearray()
        for _, status, meta, a, b, start in track_events(track):
            if status == 0xFF and meta == 0x2F:
                delta, pos = read_varlen(track, start)
                body += write_varlen(delta + extra) + track[pos:b]
            else:
                body += track[start:b]
        out += b"MTrk" + struct.pack(">I", len(body)) + body
    with open(mid_out, "wb") as f:
        f.write(out)
    return seconds


# --- loudness ------------------------------------------------------------------------------------------------------


def stats(wav, *effects):
    """sox's overall stats of a file: a dict of "RMS lev dB", "Pk lev dB" and so on (overall column)."""
    text = sox(wav, "-n", *effects, "stats").stderr
    values = {}
    for line in text.splitlines():
        m = re.match(r"^(\S.*?)\s{2,}(-?[\d.]+|-inf)", line)
        if m:
            values[m.group(1)] = float(m.group(2)) if m.group(2) != "-inf" else -math.inf
    return values


K_WEIGHTING = ["highpass", "-2", "38", "0.5q", "treble", "4", "1681", "0.707q"]


def loudness(wav):
    """A quick integrated loudness: the mean power through the K-weighting of loudness meters, ungated."""
    s = stats(wav, *K_WEIGHTING)
    channels = int(run("soxi", "-c", wav).stdout.strip())
    return s["RMS lev dB"] + 10 * math.log10(channels) - 0.691


def loudest_burst(wav, window=0.05):
    """The K-weighted loudness of the densest stretch of a mono sound, on the scale of a loudness meter."""
    raw = subprocess.run(["sox", "-R", "-V1", wav, "-t", "f32", "-c", "1", "-", *K_WEIGHTING],
                         capture_output=True, check=True).stdout
    samples = struct.unpack("<%df" % (len(raw) // 4), raw)
    n = max(1, int(window * RATE))
    power = [0.0]
    for x in samples:
        power.append(power[-1] + x * x)
    best = max((power[i + n] - power[i] for i in range(0, max(1, len(samples) - n + 1))), default=0.0)
    return 10 * math.log10(max(best / n, 1e-12)) - 0.691


# --- music ---------------------------------------------------------------------------------------------------------


def render(mid, wav):
    run("fluidsynth", "-ni", "-q", "-g", SYNTH_GAIN, "-r", RATE, "-o", "audio.file.format=float", "-T", "wav",
        "-F", wav, SOUNDFONT, mid)


def parts(mid):
    """Splits a score into its parts, one per channel and program, each written as a MIDI file that keeps every
    event but sounds only that part's notes (the others' note-ons become note-offs, so nothing moves in time)."""
    with open(mid, "rb") as f:
        data = f.read()
    division, tracks = midi_tracks(data)
    events = []  # (tick, track, order, channel, program change or None, payload start) of every channel event
    for t, track in enumerate(tracks):
        for order, (tick, status, meta, a, b, _) in enumerate(track_events(track)):
            if status < 0xF0:
                program = track[a] if status & 0xF0 == 0xC0 else None
                events.append((tick, t, order, status & 0x0F, program, a, status & 0xF0))
    events.sort()
    program, owner = {}, {}
    for tick, t, order, channel, change, a, kind in events:
        if change is not None:
            program[channel] = change
        elif kind == 0x90 and tracks[t][a + 1] > 0:
            owner[(t, a)] = (channel, program.get(channel, 0))
    out = {}
    for part in sorted(set(owner.values())):
        body = [bytearray(track) for track in tracks]
        for (t, a), who in owner.items():
            if who != part:
                body[t][a + 1] = 0
        path = "%s.part%d-%d.mid" % (mid[:-4], part[0] + 1, part[1])
        with open(path, "wb") as f:
            f.write(data[:14])
            for track in body:
                f.write(b"MTrk" + struct.pack(">I", len(track)) + bytes(track))
        out[part] = path
    return out


def correlation(wav):
    """How alike the two sides of a stereo file are: 1 the same, 0 unrelated, -1 one the other upside down."""
    left = stats(wav, "remix", "1")["RMS lev dB"]
    right = stats(wav, "remix", "2")["RMS lev dB"]
    plus = stats(wav, "remix", "-m", "1,2")["RMS lev dB"]
    minus = stats(wav, "remix", "-m", "1,2v-1")["RMS lev dB"]
    power = lambda db: 0.0 if db == -math.inf else 10 ** (db / 10)
    both = math.sqrt(power(left) * power(right))
    return (power(plus) - power(minus)) / 4 / both if both > 0 else 1.0


def in_phase(mid, raw, name):
    """Several of the soundfont's stereo instruments (the square and saw leads, the calliope, synth brass, pads) play
    their right side nearly upside down: they sound wide on headphones and all but vanish on one speaker, where the
    two sides are added. Each part is rendered alone; a part whose sides pull against each other has its right side
    turned over in the whole render (the render is a plain sum of its parts)."""
    flipped = []
    for part, path in parts(mid).items():
        wav = path[:-4] + ".wav"
        render(path, wav)
        if correlation(wav) < 0:
            flipped.append(wav)
    if not flipped:
        return
    fixed = raw[:-4] + ".inphase.wav"
    # The right side less twice a part's right side is the sum with that part's right side turned over.
    corrections = []
    for i, wav in enumerate(flipped):
        c = raw[:-4] + ".turn%d.wav" % i
        sox(wav, *FLOAT, c, "remix", "-m", "0", "2v-2")
        corrections += ["-v", "1", c]
    sox("-m", "-v", "1", raw, *corrections, *FLOAT, fixed)
    os.replace(fixed, raw)
    print("  %s: %d parts turned in phase" % (name, len(flipped)))


def bake_music(track):
    name = "music%sSound" % track
    abc = os.path.join(ART, "music", track + ".abc")
    mid, tail_mid = work("music", name + ".mid"), work("music", name + ".tail.mid")
    raw = work("music", name + ".raw.wav")
    result = run("abc2midi", abc, "-o", mid)
    for line in result.stdout.splitlines():
        if line.startswith(("Error", "Warning")):
            print("  %s: %s" % (track, line))
    seconds = loop_and_extend(mid, tail_mid, 4.0)
    render(tail_mid, raw)
    in_phase(tail_mid, raw, name)

    n = round(seconds * RATE)
    lead = round(MUSIC_START_OFFSET * RATE)
    body, tail = work("music", name + ".body.wav"), work("music", name + ".tail.wav")
    folded = work("music", name + ".fold.wav")
    sox(raw, body, "trim", "0", "%ds" % n)
    sox(raw, tail, "trim", "%ds" % n)
    sox("-m", body, tail, folded, "trim", "0", "%ds" % n)  # each at half level, so the sum cannot clip
    # The game starts a track 50 ms in and starts every repeat there again. The whole loop therefore follows a
    # lead-in of 50 ms, which holds the loop's own last 50 ms: the first play opens on the downbeat, every repeat
    # runs on from the end of the file without a seam, and a player that starts at 0 hears no seam either.
    end, loop = work("music", name + ".end.wav"), work("music", name + ".loop.wav")
    sox(folded, end, "trim", "%ds" % (n - lead))
    sox(end, folded, loop)

    gain = MUSIC_LOUDNESS - loudness(loop)
    peak = stats(loop)["Pk lev dB"]
    limited = gain + peak > MUSIC_PEAK
    final = work("music", name + ".wav")
    if limited:
        # Loud transients are tamed by a fast compressor above -8 dB rather than pulling the whole track down.
        squeeze = ["compand", "0.001,0.06", "6:-8,-8,0,-2.5", "0", "-90", "0.002"]
        sox(loop, "-b", "16", final, "gain", "%.2f" % gain, *squeeze)
        over = stats(final)["Pk lev dB"] - MUSIC_PEAK
        if over > 0:
            sox(loop, "-b", "16", final, "gain", "%.2f" % (gain - over), *squeeze)
    else:
        sox(loop, "-b", "16", final, "gain", "%.2f" % gain)
    encode(final, name, 3)
    print("  %-22s %5.1f s  loop%s" % (name, seconds, ", compressed" if limited else ""))


# --- voices and effects --------------------------------------------------------------------------------------------


def split(fx):
    return fx.split() if isinstance(fx, str) else list(fx)


def speak(character, text, path, extra):
    raw = path + ".speech.wav"
    args = ["espeak-ng", "-v", character["voice"], "-p", character.get("pitch", 50), "-s", character.get("speed", 150),
            "-a", character.get("amplitude", 160), "-w", raw]
    if "gap" in character:
        args += ["-g", character["gap"]]
    run(*args, text)
    # Arcade boards kept their samples at a low rate and few bits: the voice goes through the same narrow pipe.
    crushed = path + ".crushed.wav"
    rate, bits = character.get("crush", [11025, 8])
    sox(raw, crushed, *split(character.get("fx", "")), "rate", rate)
    low = path + ".low.wav"
    sox(crushed, "-b", bits, "-D", low)
    # Echoes and reverbs add up: they get 10 dB of room, which the final level takes back.
    sox(low, "-r", RATE, *FLOAT, "-c", "1", path, "rate", RATE, "gain", "-10", *split(character.get("after", "")),
        *split(extra))


def bake_layer(layer, path, characters, name):
    if "say" in layer:
        speak(characters[layer["say"]], layer["text"], path, layer.get("fx", ""))
    elif "synth" in layer:
        sox("-n", "-r", RATE, "-c", "1", *FLOAT, path, "synth", *split(layer["synth"]), *split(layer.get("fx", "")))
    elif "abc" in layer:
        mid = path + ".mid"
        run("abc2midi", os.path.join(ART, layer["abc"]), "-o", mid)
        tail_mid = path + ".tail.mid"
        loop_and_extend(mid, tail_mid, layer.get("tail", 1.5))
        raw = path + ".raw.wav"
        run("fluidsynth", "-ni", "-q", "-g", SYNTH_GAIN, "-r", RATE, "-o", "audio.file.format=float", "-T", "wav",
            "-F", raw, SOUNDFONT, tail_mid)
        sox(raw, *FLOAT, "-c", "1", path, "norm", "-1", *split(layer.get("fx", "")))
    else:
        sys.exit("bake: %s: a layer needs say, synth or abc" % name)
    if layer.get("at", 0) or layer.get("gain", 0):
        moved = path + ".moved.wav"
        sox(path, moved, "gain", layer.get("gain", 0), "pad", layer.get("at", 0), "0")
        os.replace(moved, path)


def bake_sound(name, recipe, characters):
    layers = recipe["layers"]
    paths = []
    for i, layer in enumerate(layers):
        path = work("sfx", "%s.layer%d.wav" % (name, i))
        bake_layer(layer, path, characters, name)
        paths.append(path)
    mixed = work("sfx", name + ".mix.wav")
    if len(paths) == 1:
        shutil.copyfile(paths[0], mixed)
    else:
        sox("-m", *paths, mixed)  # each layer at 1/n, so the sum cannot clip; the final level takes it back
    final = work("sfx", name + ".wav")
    # Room for the reverb tail first; the silence that is left over is cut after the level is set.
    peak = float(recipe.get("peak", EFFECT_PEAK))
    sox(mixed, "-b", "16", final, "pad", "0", "1.5", "gain", "-10", *split(recipe.get("fx", "")), *SUBSONIC,
        *FADE_IN, "norm", peak, "reverse", "silence", "1", "0.005", "%gd" % (peak - TAIL_FLOOR), "reverse",
        "pad", recipe.get("lead", 0), "0")
    encode(final, name, recipe.get("quality", 4))
    print("  %-22s %5.2f s" % (name, float(run("soxi", "-D", final).stdout)))


def load_recipes():
    with open(os.path.join(ART, "voices.json")) as f:
        voices = json.load(f)
    with open(os.path.join(ART, "effects.json")) as f:
        effects = json.load(f)
    characters = voices["characters"]
    sounds = {}
    for name, line in voices["lines"].items():
        if "layers" not in line:
            # Speech is squeezed hard, like a shout through a cabinet speaker, so that its words stand out of the
            # music and not only its peaks.
            line = {"layers": [{"say": line["say"], "text": line["text"], "fx": line.get("fx", "")}],
                    "fx": VOICE_SQUEEZE, "lead": line.get("lead", characters[line["say"]].get("lead", 0))}
        sounds[name] = line
    for name, recipe in effects["sounds"].items():
        if name in sounds:
            sys.exit("bake: %s is both a voice and an effect" % name)
        sounds[name] = recipe
    return sounds, characters


def tracks():
    return sorted(f[:-4] for f in os.listdir(os.path.join(ART, "music")) if f.endswith(".abc"))


# --- report --------------------------------------------------------------------------------------------------------


def family(name):
    if name.startswith("music"):
        return "music"
    with open(os.path.join(ART, "voices.json")) as f:
        voices = json.load(f)
    if name in voices["lines"]:
        return "voices"
    return "effects"


def ebur128(path):
    """Integrated loudness, the loudest momentary (400 ms) loudness and the true peak of a file."""
    padded = path + ".padded.wav"
    sox(path, padded, "pad", "0.4", "0.4")
    text = run("ffmpeg", "-nostats", "-hide_banner", "-i", padded, "-af", "ebur128=peak=true", "-f", "null",
               "-").stderr
    summary = text[text.rfind("Summary:"):]
    integrated = float(re.search(r"I:\s+(-?[\d.]+) LUFS", summary).group(1))
    true_peak = float(re.search(r"Peak:\s+(-?[\d.inf]+) dBFS", summary).group(1))
    momentary = max(float(m) for m in re.findall(r" M:\s*(-?[\d.]+)", text[:text.rfind("Summary:")]))
    return integrated, momentary, true_peak


BELOW_HEARING = ["lowpass", "20", "0.5412q", "lowpass", "20", "1.3066q"]  # fourth-order Butterworth at 20 Hz


def below_hearing(wav):
    """The share of a sound's energy below 20 Hz, in per cent."""
    whole, low = stats(wav, "remix", "-")["RMS lev dB"], stats(wav, "remix", "-", *BELOW_HEARING)["RMS lev dB"]
    return 100 * 10 ** ((low - whole) / 10) if low != -math.inf else 0.0


def first_sample(wav, at):
    """The level of the first sample that the game plays, at the start offset `at` seconds."""
    raw = subprocess.run(["sox", "-R", "-V1", wav, "-t", "f32", "-c", "1", "-", "trim", "%ds" % round(at * RATE),
                          "1s"], capture_output=True, check=True).stdout
    return abs(struct.unpack("<f", raw[:4])[0]) if len(raw) >= 4 else 0.0


def one_speaker(wav):
    """How a track fares on one speaker: the correlation of its sides, and the level of the two sides added against
    the level of either."""
    sides = stats(wav)["RMS lev dB"]
    folded = stats(wav, "remix", "-m", "1v0.5,2v0.5")["RMS lev dB"]
    return correlation(wav), folded - sides


def quietest_repeat(wav, window=0.15):
    """The quietest 150 ms heard across a repeat (the last second, then a second from the 50 ms start), in dB
    against the track's median 150 ms."""
    raw = subprocess.run(["sox", "-R", "-V1", wav, "-t", "f32", "-"], capture_output=True, check=True).stdout
    samples = struct.unpack("<%df" % (len(raw) // 4), raw)
    chunk = RATE // 100
    power = [sum(x * x for x in samples[i:i + 2 * chunk]) for i in range(0, len(samples) - 2 * chunk + 1, 2 * chunk)]
    lead, n = round(MUSIC_START_OFFSET * 100), round(window * 100)
    across = power[-100:] + power[lead:lead + 100]
    sums = lambda p: [sum(p[i:i + n]) for i in range(0, len(p) - n + 1)]
    usual = sorted(sums(power))
    return 10 * math.log10(max(min(sums(across)), 1e-12) / usual[len(usual) // 2])


def report():
    os.makedirs(DOCS, exist_ok=True)
    recipes, _ = load_recipes()
    names = sorted(f[:-4] for f in os.listdir(OUT) if f.endswith(".ogg"))
    rows, pictures, tracks_rows, starts = [], {}, [], {}
    for name in names:
        ogg = os.path.join(OUT, name + ".ogg")
        wav = work("report", name + ".wav")
        run("oggdec", "-Q", ogg, "-o", wav)
        integrated, momentary, true_peak = ebur128(wav)
        burst = loudest_burst(wav) if family(name) != "music" else math.nan
        seconds = float(run("soxi", "-D", wav).stdout)
        rows.append((family(name), name, seconds, integrated, momentary, burst, true_peak, os.path.getsize(ogg)))
        low = below_hearing(wav)
        if family(name) == "music":
            tracks_rows.append((name, low) + one_speaker(wav) + (quietest_repeat(wav),))
        else:
            starts[name] = (low, first_sample(wav, float(recipes[name].get("lead", 0))))
        png = work("report", name + ".png")
        sox(wav, "-n", "remix", "-", "spectrogram", "-x", "480", "-y", "129", "-z", "90", "-t", name, "-c", "",
            "-o", png)
        pictures.setdefault(family(name), []).append(png)
    for fam, pngs in pictures.items():
        sheet = os.path.join(DOCS, "spectrograms-%s.png" % fam)
        run("montage", *pngs, "-tile", "3x", "-geometry", "+2+2", "-colors", "64", "PNG8:" + sheet)
    music = [r[3] for r in rows if r[0] == "music"]
    music_at_half = max(music) - 6.02 if music else 0
    with open(os.path.join(DOCS, "loudness.md"), "w") as f:
        f.write("# Loudness of the packaged sounds\n\n")
        f.write("Measured by `tools/bake/sound/bake --report` on the decoded files with an EBU R128 meter:\n")
        f.write("integrated loudness, the loudest momentary (400 ms) loudness, and the true peak. Short sounds are\n")
        f.write("measured with\n")
        f.write("0.4 s of silence on either side, so the integrated figure of a sound under 0.4 s reads low; its\n")
        f.write("momentary figure is the one to compare. The game plays music at volume 0.5 (6 dB down) and voices\n")
        f.write("and effects at full volume. A hit or a click is over before a 400 ms window fills, so the column\n")
        f.write("\"loudest 50 ms\" gives the K-weighted level of a sound's densest 50 ms on the same scale, and the\n")
        f.write("last column is how far that stands above the loudest track at volume 0.5 (%.1f LUFS).\n\n"
                % music_at_half)
        if music:
            f.write("Music: %d tracks from %.1f to %.1f LUFS, a spread of %.1f LU.\n\n" % (
                len(music), min(music), max(music), max(music) - min(music)))
        f.write("Two more columns for the voices and effects: the share of the energy below 20 Hz, which nobody\n")
        f.write("hears but which pushes the game's sum into its limiter, and the level of the first sample the game\n")
        f.write("plays (at the 50 ms where the hero's voices, the hits and the thunder are started, else at 0), where\n")
        f.write("a sound that starts on a swing clicks.\n\n")
        f.write("| family | sound | seconds | integrated LUFS | momentary max LUFS | loudest 50 ms | true peak dBTP "
                "| above music at 0.5 LU | below 20 Hz % | first sample | bytes |\n")
        f.write("|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n")
        for fam, name, seconds, integrated, momentary, burst, true_peak, size in sorted(rows):
            above = "" if fam == "music" else "%+.1f" % (burst - music_at_half)
            dense = "" if fam == "music" else "%.1f" % burst
            low, first = ("", "") if fam == "music" else ("%.1f" % starts[name][0], "%.3f" % starts[name][1])
            f.write("| %s | %s | %.2f | %.1f | %.1f | %s | %.1f | %s | %s | %s | %d |\n" % (
                fam, name, seconds, integrated, momentary, dense, true_peak, above, low, first, size))
        f.write("\nThe tracks on one speaker and across their repeat: the correlation of the two sides (1 alike, -1\n")
        f.write("one upside down), the level of the two sides added against either side's, and the quietest 150 ms\n")
        f.write("heard across the repeat (the last second, then the first second from 50 ms) against the track's\n")
        f.write("median 150 ms.\n\n")
        f.write("| track | below 20 Hz % | correlation | one speaker dB | quietest 150 ms at the repeat dB |\n")
        f.write("|---|---:|---:|---:|---:|\n")
        for name, low, corr, folded, repeat in tracks_rows:
            f.write("| %s | %.1f | %.2f | %.1f | %.1f |\n" % (name, low, corr, folded, repeat))
    print("report: %d sounds measured into %s" % (len(rows), DOCS))


# A menu and a round as the game would mix them: (start s, sound, start offset s, volume). Music plays at half
# volume from 50 ms, everything else at full volume from the offset its caller uses.
MIX_CHECK = [
    (0.0, "musicMenuSound", 0.05, 0.5), (0.0, "preparationSound", 0, 1), (1.2, "thunderSound", 0.05, 1),
    (2.0, "thunderSound", 0.05, 1), (2.6, "vantorZoderivSound", 0, 1), (2.6, "koSound", 0, 1),
    (5.0, "plumSound", 0, 1), (6.0, "plumSound", 0, 1),
    (7.0, "musicTarvilSound", 0.05, 0.5), (7.3, "round1Sound", 0, 1), (9.0, "fightSound", 0, 1),
    (10.0, "air2Sound", 0, 1), (10.1, "hitSound2", 0.05, 1), (10.1, "tarvilhit2Sound", 0, 1),
    (10.6, "air1Sound", 0, 1), (10.7, "hitSound1", 0.05, 1), (11.2, "air3Sound", 0, 1),
    (11.3, "blockSound1", 0, 1), (12.0, "saltoSound", 0.05, 1), (12.4, "air2Sound", 0, 1),
    (12.5, "hitSound4", 0.05, 1), (12.5, "tarvilhit1Sound", 0, 1), (12.8, "floorSound", 0, 1),
    (13.5, "samosaSound", 0, 1), (13.7, "air1Sound", 0, 1), (13.8, "hitSound3", 0.05, 1),
    (13.8, "brodekhit1Sound", 0.05, 1), (14.5, "powerupSound", 0, 1), (14.5, "tarvilsuperSound", 0, 1),
    (16.0, "humildadSound", 0.05, 1), (16.1, "air3Sound", 0, 1), (16.2, "hitSound4", 0.05, 1),
    (16.2, "tarvilhit3Sound", 0, 1), (17.0, "doble_oSound", 0.05, 1), (17.5, "dobleoSound", 0, 1),
    (17.6, "hitSound4", 0.05, 1), (18.0, "koSound", 0, 1), (18.0, "ko_vozSound", 0, 1),
    (18.0, "tarvilmuerteSound", 0, 1), (19.5, "brodek_winsSound", 0, 1),
]
MIX_CHECK_LENGTH = 24.0


def mix_check():
    """Mixes MIX_CHECK as a plain sum, as the game's mixer does below its limiter's ceiling, and reports the peak."""
    inputs = []
    for i, (start, name, offset, volume) in enumerate(MIX_CHECK):
        wav = work("mix", "%02d.wav" % i)
        run("oggdec", "-Q", os.path.join(OUT, name + ".ogg"), "-o", wav + ".src.wav")
        cut = MIX_CHECK_LENGTH - start
        if name.startswith("music"):
            cut = min(cut, 7.0 if start == 0 else cut)  # the menu track stops when the fight begins
        sox(wav + ".src.wav", *FLOAT, "-c", "2", wav, "trim", "%.3f" % offset, "%.3f" % cut, "vol", volume,
            "pad", "%.3f" % start, "0")
        # sox itself would clip the sum at full scale: every input goes in 12 dB down and the sum is read 12 dB up.
        inputs += ["-v", "0.25", wav]
    mixed = work("mix", "mix.f32")
    sox("-m", *inputs, "-t", "f32", mixed, "trim", "0", MIX_CHECK_LENGTH)
    with open(mixed, "rb") as f:
        raw = f.read()
    samples = [4 * x for x in struct.unpack("<%df" % (len(raw) // 4), raw)]
    over = sum(1 for x in samples if abs(x) > 1.0)
    peak = max(abs(x) for x in samples)
    with open(mixed, "wb") as f:
        f.write(struct.pack("<%df" % len(samples), *(max(-1.0, min(1.0, x)) for x in samples)))
    png = os.path.join(DOCS, "mix-check.png")
    sox("-t", "f32", "-r", RATE, "-c", "2", mixed, "-n", "remix", "-", "spectrogram", "-x", "1200", "-y", "257",
        "-z", "90", "-t", "A menu and a round, mixed as the game mixes them", "-c", "", "-o", png)
    run("convert", png, "-colors", "64", "PNG8:" + png)
    with open(os.path.join(DOCS, "mix-check.md"), "w") as f:
        f.write("# A menu and a round, mixed offline\n\n")
        f.write("`tools/bake/sound/bake --mix-check` lays the packaged sounds on a timeline the way a title screen\n")
        f.write("and a round would start them (music at volume 0.5 from 50 ms, voices and effects at full volume\n")
        f.write("from their offsets) and adds them up as a plain sum, which is what the game's mixer gives out as\n")
        f.write("long as the sum stays under its limiter's ceiling of 0.9. It is a simulation; `game-round.md` is a\n")
        f.write("recording of the running game.\n\n| at s | sound | from s | volume |\n|---:|---|---:|---:|\n")
        for start, name, offset, volume in MIX_CHECK:
            f.write("| %.1f | %s | %.2f | %.1f |\n" % (start, name, offset, volume))
        f.write("\nPeak of the sum: %.3f (%.1f dBFS); samples beyond full scale: %d of %d.\n\n" % (
            peak, 20 * math.log10(peak), over, len(samples)))
        f.write("![spectrogram](mix-check.png)\n")
    print("mix check: peak %.3f, %d samples over full scale" % (peak, over))


# Recorded from the built game through its command driver: see playthrough.py.


def record_title(game, seconds):
    """Runs the game in a virtual display with its audio sent to a file, and measures what the title screen plays."""
    raw = work("record", "title.raw")
    if os.path.exists(raw):
        os.remove(raw)
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=raw)
    subprocess.run(["timeout", str(seconds), "xvfb-run", "-a", "-s", "-screen 0 768x448x24", game], env=env,
                   capture_output=True)
    if not os.path.exists(raw) or os.path.getsize(raw) == 0:
        sys.exit("bake: the game wrote no audio")
    wav = work("record", "title.wav")
    sox("-t", "raw", "-r", RATE, "-e", "signed", "-b", "16", "-c", "2", raw, wav)
    s = stats(wav)
    integrated, momentary, true_peak = ebur128(wav)
    png = os.path.join(DOCS, "game-title.png")
    sox(wav, "-n", "remix", "-", "spectrogram", "-x", "1200", "-y", "257", "-z", "90",
        "-t", "The title screen as the game plays it", "-c", "", "-o", png)
    run("convert", png, "-colors", "64", "PNG8:" + png)
    with open(os.path.join(DOCS, "game-title.md"), "w") as f:
        f.write("# The title screen, recorded from the game\n\n")
        f.write("`tools/bake/sound/bake --record-title GAME` starts the built game in a virtual display with its\n")
        f.write("audio written to a file and keeps what it plays in its first %d s.\n\n" % seconds)
        f.write("Length %.1f s; peak %.1f dBFS; integrated %.1f LUFS; loudest momentary %.1f LUFS; true peak %.1f "
                "dBTP.\n\n" % (s["Length s"], s["Pk lev dB"], integrated, momentary, true_peak))
        f.write("![spectrogram](game-title.png)\n")
    print("record: peak %.1f dBFS, %.1f LUFS" % (s["Pk lev dB"], integrated))


def main(argv):
    if argv[:1] == ["--report"]:
        report()
        return
    if argv[:1] == ["--mix-check"]:
        mix_check()
        return
    if argv[:1] == ["--record-title"] and len(argv) == 2:
        record_title(os.path.abspath(argv[1]), 25)
        return
    if argv[:1] == ["--record-round"] and len(argv) == 2:
        import playthrough
        playthrough.record_round(os.path.abspath(argv[1]))
        return
    os.makedirs(OUT, exist_ok=True)
    sounds, characters = load_recipes()
    music = tracks()
    wanted = argv or ["music%sSound" % t for t in music] + sorted(sounds)
    for name in wanted:
        m = re.fullmatch(r"music(.+)Sound", name)
        if m and m.group(1) in music:
            bake_music(m.group(1))
        elif name in sounds:
            bake_sound(name, sounds[name], characters)
        else:
            sys.exit("bake: no recipe for %s" % name)


if __name__ == "__main__":
    main(sys.argv[1:])
