"""Plays the built game through the command driver from the title into a story fight, records what its mixer gives
out, and measures the recording: peaks, samples at full scale, loudness over time, and a picture of the waveform,
the loudness and the spectrogram with the events of the play marked on them."""

import json
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile

import bake

STEPS_PER_SECOND = 60
CEILING = 0.9  # the mixer's limiter
LEFT, UP, RIGHT, SPACE, PUNCH, KICK = 37, 38, 39, 32, 65, 83


class Play:
    """The driver as a child process, with a log of what happened at which step."""

    def __init__(self, drive, save):
        env = dict(os.environ, BRODEK_SAVE_DIR=save, SDL_VIDEODRIVER="offscreen")
        self.proc = subprocess.Popen([drive, "--seed", "7"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, env=env)
        self.events = []  # (step, text)
        self.last = None

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = json.loads(self.proc.stdout.readline())
        if "error" in answer:
            sys.exit("bake: the driver answered %s to %s" % (answer["error"], line))
        return answer

    def state(self):
        return self.send("state")

    def mark(self, text, step=None):
        self.events.append((self.state()["frame"] if step is None else step, text))

    def watch(self, s):
        """Logs what changed since the last look: the screen, the music, a fighter's health, a pause, a knock-out."""
        fight = s.get("fight") or {}
        now = {
            "screen": s["screen"],
            "music": s["config"]["music"],
            "pause": fight.get("pause"),
            "heroKO": fight.get("heroKO"),
            "enemyKO": fight.get("enemyKO"),
            "hero": (fight.get("hero") or {}).get("vida"),
            "enemy": (fight.get("enemy") or {}).get("vida"),
        }
        was = self.last or {}
        step = s["frame"]
        if now["screen"] != was.get("screen"):
            self.events.append((step, "screen " + now["screen"]))
        if now["music"] != was.get("music"):
            self.events.append((step, "music " + (now["music"] or "stops")))
        if was.get("pause") is not None and now["pause"] != was.get("pause"):
            self.events.append((step, "paused" if now["pause"] else "resumed"))
        for who in ("hero", "enemy"):
            if was.get(who) is not None and now[who] is not None and now[who] < was[who]:
                self.events.append((step, "%s hit (%d)" % (who, math.ceil(now[who]))))
            if now[who + "KO"] and not was.get(who + "KO"):
                self.events.append((step, who + " knocked out"))
        self.last = now
        return s

    def wait(self, steps, chunk=2):
        """Waits, looking at the game every chunk steps; returns the last state."""
        s = self.state()
        while steps > 0:
            n = min(chunk, steps)
            self.send("wait %d" % n)
            steps -= n
            s = self.watch(self.state())
        return s

    def tap(self, what, label=None):
        self.send("tap " + what)
        if label:
            self.mark(label)
        self.watch(self.state())

    def key(self, code, hold=3):
        self.send("keydown %d" % code)
        self.wait(hold)
        self.send("keyup %d" % code)


def fight(play, pauses):
    """Walks up to the opponent and fights: punches, kicks, jumps and breathers, with pauses, until one falls."""
    start = play.state()["frame"]
    paused = 0
    while True:
        s = play.state()
        f = s["fight"]
        if f["heroKO"] or f["enemyKO"]:
            break
        elapsed = s["frame"] - start
        if elapsed > 120 * STEPS_PER_SECOND:
            sys.exit("bake: nobody fell within two minutes")
        if paused < pauses and elapsed > (6 + 12 * paused) * STEPS_PER_SECOND:
            play.mark("pause key")
            play.key(SPACE, 2)
            play.wait(90)
            play.mark("resume key")
            play.key(SPACE, 2)
            play.wait(20)
            paused += 1
            continue
        distance = abs(f["enemy"]["x"] - f["hero"]["x"])
        towards = RIGHT if f["enemy"]["x"] > f["hero"]["x"] else LEFT
        if distance > 80:
            play.send("keydown %d" % towards)
            play.wait(10)
            play.send("keyup %d" % towards)
            continue
        n = (elapsed // 20) % 9
        if n == 8:
            play.wait(45)  # a breather: the opponent gets his turn
        elif n == 5:
            play.send("keydown %d" % towards)
            play.key(UP, 3)
            play.send("keyup %d" % towards)
            play.wait(20)
            play.key(KICK, 3)
            play.wait(30)
        else:
            play.key(KICK if n in (2, 4) else PUNCH, 3)
            play.wait(14)


def play_round(drive, wav, options=None):
    """Plays the title, the menu and the first two rounds into wav; options are saved in the record beforehand
    (the game's music and effects switches). Returns the driver's answer to stoprecord and the events."""
    save = tempfile.mkdtemp(prefix="brodek-record-")
    try:
        if options:
            with open(os.path.join(save, "BRODEK_VANTOR_ZODERIV_V1.json"), "w") as f:
                json.dump({"BrodekObj": options}, f)
        play = Play(drive, save)
        play.send("record " + wav)
        play.watch(play.state())
        play.wait(320)  # the title sequence, then the menu settles
        play.tap("barCell0", "tap PLAY")
        play.wait(30)
        play.tap("difficulty2", "tap BOSS")
        play.wait(60)
        # The intro scene, then the talk before the first fight: a tap a second until the fight is on.
        for _ in range(60):
            s = play.state()
            if s["screen"] == "InGameScreen" and s["fight"]["AI"]:
                break
            play.tap("192 112", "tap")
            play.wait(60)
        else:
            sys.exit("bake: the fight never began")
        play.mark("round 1 begins")
        fight(play, 2)
        # The knock-out, the cries, the points; then the next round's count-in, which the opponent fights for real
        # (the first round of the first fight is the tutorial's).
        for _ in range(30 * STEPS_PER_SECOND // 10):
            f = play.wait(10)["fight"]
            if f["AI"] and not f["heroKO"] and not f["enemyKO"]:
                break
        else:
            sys.exit("bake: the second round never began")
        play.mark("round 2 begins")
        fight(play, 1)
        play.wait(6 * STEPS_PER_SECOND)
        answer = play.send("stoprecord")
        play.proc.stdin.close()
        play.proc.wait()
    finally:
        shutil.rmtree(save, ignore_errors=True)
    return answer, play.events


def record_round(drive):
    wav = bake.work("record", "round.wav")
    answer, events = play_round(drive, wav)
    # The same play with the music switched off (the effects alone: nothing else changes, so it is the same fight
    # step for step) and with the effects switched off (the music alone: the fight takes its own course, since the
    # effects draw on the game's dice, but the track plays as it would).
    apart = {}
    for what, options in (("effects", {"music": False}), ("music", {"sound": False})):
        part = bake.work("record", "round-%s.wav" % what)
        apart[what] = (part, play_round(drive, part, options)[1])
    measure(wav, answer, events, apart)


def read_samples(wav):
    with open(wav, "rb") as f:
        data = f.read()[44:]
    return struct.unpack("<%dh" % (len(data) // 2), data)


def peak_between(samples, t0, t1):
    a, b = max(0, int(t0 * bake.RATE) * 2), max(0, int(t1 * bake.RATE) * 2)
    chunk = samples[a:b]
    return max((abs(x) for x in chunk), default=0) / 32768.0


def envelope(samples, columns):
    """Per picture column the sample peak of either channel; the samples at full scale; when the limiter worked."""
    per = max(2, (len(samples) // columns) // 2 * 2)
    peaks, clipped, limited = [], 0, []
    for c in range(columns):
        chunk = samples[c * per:(c + 1) * per]
        if not chunk:
            peaks.append(0.0)
            continue
        hi, lo = max(chunk), min(chunk)
        clipped += sum(1 for x in chunk if x >= 32767 or x <= -32767)
        peaks.append(max(hi, -lo) / 32768.0)
        # The limiter sets a pile-up's loudest sample on its ceiling: such columns, a second apart at least.
        if max(hi, -lo) >= round(CEILING * 32767) - 1:
            t = c * per / 2 / bake.RATE
            if not limited or t - limited[-1] > 1:
                limited.append(t)
    return peaks, clipped, limited


def momentary_curve(wav):
    """The momentary (400 ms) loudness every 100 ms, as (seconds, LUFS)."""
    text = bake.run("ffmpeg", "-nostats", "-hide_banner", "-i", wav, "-af", "ebur128", "-f", "null", "-").stderr
    points = []
    for line in text.splitlines():
        if "Parsed_ebur128" in line and " t: " in line and " M:" in line:
            t = float(line.split(" t: ")[1].split()[0])
            m = float(line.split(" M:")[1].split()[0])
            points.append((t, m))
    return points


def spans(events):
    """The stretches to measure, as (name, from s, to s): the title and menu before PLAY, each round from its start
    to its knock-out, and the whole fight from the first round's start to the second knock-out."""
    at = lambda text: [step / STEPS_PER_SECOND for step, t in sorted(events) if t == text]
    knocks = [step / STEPS_PER_SECOND for step, t in sorted(events) if t.endswith("knocked out")]
    starts = at("round 1 begins") + at("round 2 begins")
    out = [("the title", 0.0, at("tap PLAY")[0])]
    for i, (a, b) in enumerate(zip(starts, [k for k in knocks if k > starts[0]][:2])):
        out.append(("round %d" % (i + 1), a, b))
    out.append(("the fight", starts[0], out[-1][2]))
    return out


def span_loudness(wav, t0, t1):
    part = bake.work("record", "span.wav")
    bake.sox(wav, part, "trim", "%.3f" % t0, "=%.3f" % t1)
    return bake.ebur128(part)[0]


def limiter_and_drift(samples):
    """Seconds of 50 ms stretches in which the limiter holds the sum at its ceiling, and the largest mean of either
    channel over 50 ms (what sounds below 20 Hz leave in the sum)."""
    n = int(0.05 * bake.RATE)
    top = round(CEILING * 32767) - 1
    held = 0
    for i in range(0, len(samples) - 2 * n + 1, 2 * n):
        chunk = samples[i:i + 2 * n]
        if max(chunk) >= top or -min(chunk) >= top:
            held += 1
    drift = 0.0
    for c in (0, 1):
        side = samples[c::2]
        run = sum(side[:n])
        best = abs(run)
        for i in range(n, len(side)):
            run += side[i] - side[i - n]
            best = max(best, abs(run))
        drift = max(drift, best / n / 32768.0)
    return held * 0.05, drift


def measure(wav, answer, events, apart):
    seconds = answer["seconds"]
    width = int(math.ceil(seconds * 20))  # 20 pixels a second
    samples = read_samples(wav)
    peaks, clipped, limited = envelope(samples, width)
    # Does a hit sound where the game counts the hit? The loudest sample within 120 ms after each.
    hits = [step / STEPS_PER_SECOND for step, text in events if " hit " in text]
    after_hits = sorted(peak_between(samples, t, t + 0.12) for t in hits)
    music_only = peak_between(samples, 10, 15)  # the intro scene between taps: its music alone
    curve = momentary_curve(wav)
    integrated, momentary, true_peak = bake.ebur128(wav)
    stats = bake.stats(wav)
    held, drift = limiter_and_drift(samples)
    # The mix and its two halves, each over the stretches of its own play.
    table = []
    for name, t0, t1 in spans(events):
        row = [name, t1 - t0, span_loudness(wav, t0, t1)]
        for what in ("effects", "music"):
            part, part_events = apart[what]
            _, p0, p1 = next(s for s in spans(part_events) if s[0] == name)
            row.append(span_loudness(part, p0, p1))
        table.append(row)

    # Top: the waveform's peaks (full scale dashed) and the momentary loudness (-60 to 0 LUFS) in orange; below, the
    # spectrogram to 11 kHz on the same time axis; events as lines across both, labelled at the top.
    wave_h, label_h = 160, 120
    spectrogram = bake.work("record", "round-spectrogram.png")
    bake.sox(wav, "-n", "remix", "-", "rate", "22050", "spectrogram", "-r", "-x", str(width), "-y", "200",
             "-z", "90", "-o", spectrogram)
    draw = ["-fill", "#9ad0ff", "-stroke", "none"]
    mid = label_h + wave_h // 2
    for x, p in enumerate(peaks):
        h = max(1, int(p * (wave_h // 2)))
        draw += ["-draw", "rectangle %d,%d %d,%d" % (x, mid - h, x, mid + h)]
    draw += ["-stroke", "#ff4040", "-fill", "none", "-strokewidth", "1",
             "-draw", "line 0,%d %d,%d" % (label_h, width, label_h),
             "-draw", "line 0,%d %d,%d" % (label_h + wave_h, width, label_h + wave_h)]
    loud = ["%d,%d" % (int(t * 20), label_h + int(-m / 60.0 * wave_h)) for t, m in curve if m > -60]
    if len(loud) > 1:
        draw += ["-stroke", "#ffa030", "-fill", "none", "-draw", "polyline " + " ".join(loud)]
    total_h = label_h + wave_h + 200
    labels = []
    row = 0
    for step, text in sorted(events):
        x = int(step / STEPS_PER_SECOND * 20)
        if " hit " in text:
            # Hits are many: a short coloured tick above the waveform, the hero's red, the opponent's green.
            colour = "#ff6060" if text.startswith("hero") else "#60ff80"
            draw += ["-stroke", colour, "-draw", "line %d,%d %d,%d" % (x, label_h - 14, x, label_h + 10)]
            continue
        y = 12 + (row % 8) * 12
        row += 1
        draw += ["-stroke", "#ffffff80", "-draw", "line %d,%d %d,%d" % (x, y + 2, x, total_h)]
        labels += ["-stroke", "none", "-fill", "#ffffff", "-annotate", "+%d+%d" % (x + 2, y), text]
    secs = []
    for t in range(0, int(seconds) + 1, 5):
        secs += ["-stroke", "none", "-fill", "#b0b0b0", "-annotate", "+%d+%d" % (t * 20 + 2, total_h - 4),
                 "%d s" % t]
    png = os.path.join(bake.DOCS, "game-round.png")
    bake.run("convert", "-size", "%dx%d" % (width, label_h + wave_h), "xc:#181820", spectrogram, "-append",
             *draw, "-font", "DejaVu-Sans", "-pointsize", "10", *labels, *secs,
             "-strip", "-colors", "64", "PNG8:" + png)

    # Loudness over time, in five-second stretches.
    rows = []
    for t0 in range(0, int(math.ceil(seconds)), 5):
        window = [m for t, m in curve if t0 < t <= t0 + 5]
        cols = peaks[t0 * 20:(t0 + 5) * 20]
        rows.append((t0, max(window) if window else -math.inf, max(cols) if cols else 0.0))
    with open(os.path.join(bake.DOCS, "game-round.md"), "w") as f:
        f.write("# A menu and two rounds, recorded from the game\n\n")
        f.write("`tools/bake/sound/bake --record-round DRIVER` runs the built game through its command driver\n")
        f.write("(`brodek-drive`) on a fresh record: the title, the main menu, PLAY, BOSS (the harder difficulty), the\n")
        f.write("story's intro and the talk before the first fight tapped through a tap a second, then a fight of\n")
        f.write("walks, punches, kicks, jumps and breathers with two pauses until somebody falls (the first round is\n")
        f.write("the tutorial's, where the opponent waits for the hero), then the second round with one pause until\n")
        f.write("somebody falls again, and six seconds after. The driver takes one step of samples (735 frames)\n")
        f.write("from the game's own mixer every step and writes them to a 16-bit WAV: the samples the sound card\n")
        f.write("would be given, cut at the game's steps instead of at the device's buffers. The same play gives\n")
        f.write("the same file every time.\n\n")
        f.write("Length %.1f s (%d steps); sample peak %.3f (%.1f dBFS); samples at full scale: %d; integrated "
                "%.1f LUFS; loudest momentary %.1f LUFS; true peak %.1f dBTP.\n\n" % (
                    seconds, answer["steps"], answer["peak"], 20 * math.log10(max(answer["peak"], 1e-9)),
                    answer["atFullScale"], integrated, momentary, true_peak))
        f.write("In the picture: the waveform's peaks (blue, full scale at the red lines), the momentary loudness\n")
        f.write("(orange, 0 LUFS at the top line, -60 at the bottom), the spectrogram to 11 kHz, and a line at every\n")
        f.write("event, 20 pixels a second; a hit is a short tick over the waveform, red where the hero is hit and\n")
        f.write("green where the opponent is.\n\n![recording](game-round.png)\n\n")
        if hits:
            f.write("Hits: %d; the loudest sample within 120 ms after a hit is %.2f at the least and %.2f in the "
                    "median, where the intro's music alone (10 to 15 s) peaks at %.2f; %d hits stay under %.2f, "
                    "one and a half times that.\n\n" % (
                        len(hits), after_hits[0], after_hits[len(hits) // 2], music_only,
                        sum(1 for p in after_hits if p < 1.5 * music_only), 1.5 * music_only))
        f.write("The mixer's limiter holds the sum under %.2f of full scale; it worked at %s.\n\n" % (
            CEILING, ", ".join("%.2f s" % t for t in limited) or "no moment of this play"))
        f.write("It stays at that ceiling in %.2f s of the %.1f s (50 ms stretches with a sample on it). The largest "
                "mean of a channel over 50 ms is %.3f of full scale.\n\n" % (held, seconds, drift))
        f.write("The music and the effects apart: the same play recorded twice more, once with the music switched\n")
        f.write("off (the voices and effects alone; the fight runs step for step as in the mix) and once with the\n")
        f.write("effects switched off (the music alone, at the game's volume of 0.5; the fight takes its own course,\n")
        f.write("as the effects draw on the game's dice). Integrated loudness of each stretch, from its start to its\n")
        f.write("knock-out:\n\n")
        f.write("| stretch | seconds | mix LUFS | effects alone LUFS | music alone LUFS | effects above music LU |\n")
        f.write("|---|---:|---:|---:|---:|---:|\n")
        for name, length, mix, effects, music in table:
            f.write("| %s | %.1f | %.1f | %.1f | %.1f | %+.1f |\n" % (name, length, mix, effects, music,
                                                                  effects - music))
        f.write("\n| from s | loudest momentary LUFS | sample peak |\n|---:|---:|---:|\n")
        for t0, m, p in rows:
            f.write("| %d | %.1f | %.3f |\n" % (t0, m, p))
        f.write("\nEvents (the driver's step / 60):\n\n| at s | event |\n|---:|---|\n")
        for step, text in sorted(events):
            f.write("| %.2f | %s |\n" % (step / STEPS_PER_SECOND, text))
    print("round: %.1f s, peak %.3f, %d samples at full scale, %.1f LUFS; at the ceiling %.2f s, 50 ms mean %.3f" % (
        seconds, answer["peak"], answer["atFullScale"], integrated, held, drift))
    for name, length, mix, effects, music in table:
        print("  %-10s %5.1f s  mix %.1f  effects %.1f  music %.1f LUFS" % (name, length, mix, effects, music))
