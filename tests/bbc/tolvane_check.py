#!/usr/bin/env python3
"""Check resources/tolvane.bas, the BBC end of the serial link, on the emulated BBC Micro.

A developer tool, not run by CTest. It plays the PC's side of the link over the
emulator's serial line (a pseudo-terminal) and checks, in order:
  - the program types in at 1200 baud, line by line with the closing lines, runs,
    and then answers at 19200 baud;
  - "*CAT" through the star-command path gives the catalogue and the end marker;
  - a bad command gives the error marker and, after its echo, the BBC's error text;
  - "N" gives the disc's size;
  - all 80 tracks of drive 0 arrive byte for byte ("G" packets and their CRCs),
    and drive 2, the second side of the same disc, reads as that side;
  - a disc sent to drive 1 ("g" packets) is written byte for byte;
  - damaged, short and abandoned packets never write a track, and the line
    recovers after each of them;
  - "Q" ends the program.
The disc images are made here (nothing is stored in the repository); the emulator
writes drive 1 back when it stops, and that file is compared with what was sent.

  tests/bbc/tolvane_check.py [--emulator DIR] [--keep DIR] [--pace SECONDS] [-v]

Needs mame and socat (Debian packages) and the emulator folder (default
/work/shared/emulator, see its README.md). About ten minutes a run, most of it
the typing at 1200 baud, one character every 10 ms as the PC types it.
Exit status 0 when every check passed.
"""
import argparse
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import termios
import time
import tty

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM = os.path.join(HERE, "..", "..", "resources", "tolvane.bas")

TRACK = 2560
TRACKS = 80
CR, LF, ESC = b"\r", b"\n", 27
MARK = b"-----BBC-----PC-----"
ERRMARK = b"-----BBCerror1-----PC-----"
MARK_REPLIES = (MARK + CR, MARK + LF + CR)
ERR_REPLIES = (ERRMARK + CR, ERRMARK + LF + CR, ERRMARK[1:] + CR, ERRMARK[1:] + LF + CR)
CLOSING = ["", "REM " + "*" * 30, "REM File Transfer Complete",
           'REM Type SAVE "TOLVANE" to save file', "REM Then RUN to start program",
           "REM " + "*" * 30, "*FX 2,0"]


# ---- the link's byte formats, as the PC side speaks them ----

def crc_step(crc, b):
    x = crc ^ (b << 8)
    for _ in range(8):
        x = (x << 1) ^ 0xAF if x & 0x8000 else x << 1
    return x & 0xFFFF


def crc_of(data, crc=0):
    for b in data:
        crc = crc_step(crc, b)
    return crc


def encode(track):
    out, i = bytearray(), 0
    while i < len(track):
        v, n = track[i], 1
        while n < 255 and i + n < len(track) and track[i + n] == v:
            n += 1
        if n >= 4:
            out += bytes((ESC, 0, n, v))
        else:
            out += (bytes((ESC, 1)) if v == ESC else bytes((v,))) * n
        i += n
    return bytes((len(out) & 255, len(out) >> 8)) + out


def reply_number(text):
    s = text.lstrip(b" ")
    digits = b""
    for c in s:
        if not 48 <= c <= 57:
            break
        digits += bytes((c,))
    return int(digits) if digits else None


# ---- disc images ----

def catalogue(title, files, sectors=800, boot=0):
    """Sectors 0 and 1 of a DFS disc; files are (name, start sector, length)."""
    s0, s1 = bytearray(256), bytearray(256)
    t = title.encode().ljust(12)[:12]
    s0[0:8], s1[0:4] = t[:8], t[8:]
    for k, (name, start, length) in enumerate(sorted(files, key=lambda f: -f[1])):
        s0[8 + 8 * k:15 + 8 * k] = name.encode().ljust(7)
        s0[15 + 8 * k] = ord("$")
        e = 8 + 8 * k
        s1[e + 4], s1[e + 5] = length & 255, (length >> 8) & 255
        s1[e + 6] = ((length >> 16) & 3) << 4 | (start >> 8) & 3
        s1[e + 7] = start & 255
    s1[5] = 8 * len(files)
    s1[6] = boot << 4 | (sectors >> 8) & 3
    s1[7] = sectors & 255
    return bytes(s0 + s1)


def pattern_track(kind, rng):
    """Tracks that reach every branch of the run-length coding."""
    if kind == "worst":                       # 27 27 27 x: the largest packet, 4480 bytes
        return bytes(b for _ in range(TRACK // 4) for b in (27, 27, 27, rng.choice(range(28, 256))))
    if kind in ("all27", "allE5", "zeros"):
        return bytes((27 if kind == "all27" else 0xE5 if kind == "allE5" else 0,)) * TRACK
    if kind == "runs":                        # runs of 1-5 and around 255, of 27 and others
        out = bytearray()
        lengths = [1, 2, 3, 4, 5, 254, 255, 256, 257, 258, 259, 510, 3, 4]
        while len(out) < TRACK:
            out += bytes((rng.choice((27, 27, 0, 0xFF, rng.randrange(256))),)) * rng.choice(lengths)
        return bytes(out[:TRACK])
    if kind == "escapes":
        return bytes(rng.choice((27, 27, 0, 1, 2, 255)) for _ in range(TRACK))
    if kind == "text":
        words = b"the quick brown fox jumps over a lazy dog PRINT REM 10 20 GOTO".split()
        out = bytearray()
        while len(out) < TRACK:
            out += rng.choice(words) + rng.choice((b" ", b" ", b"\r"))
        return bytes(out[:TRACK])
    return bytes(rng.randrange(256) for _ in range(TRACK))


KINDS = ["worst", "random", "runs", "text", "all27", "escapes", "zeros", "allE5"]


def pattern_disc(seed, first_kind=0):
    rng = random.Random(seed)
    return bytearray(b"".join(pattern_track(KINDS[(t + first_kind) % len(KINDS)], rng)
                              for t in range(TRACKS)))


def boot_script(verbose):
    # What a user types before the upload, plus "RUN" waiting in the keyboard
    # buffer: the upload's last line, *FX 2,0, hands the keyboard back and BASIC
    # reads it there, as if the user had typed it (the emulator has no keyboard).
    lines = ["*BASIC", "*FX7,4", "*FX8,4"]
    lines += ["*FX138,0,%d" % c for c in b"RUN\r"]
    if verbose:
        lines.append("*FX3,1")               # let the BBC echo the upload to the line
    lines.append("*FX2,1")
    return "".join(l + "\r" for l in lines).encode()


def source_disc(verbose):
    """Drive 0: boots into the upload, and holds 80 tracks of every kind of data."""
    img = pattern_disc(1)
    boot = boot_script(verbose)
    files = [("!BOOT", 2, len(boot)), ("TEXT", 3, 7 * 256), ("WORST", 10, TRACK),
             ("RUNS", 30, 4 * TRACK), ("RANDOM", 400, 40 * TRACK)]
    img[0:512] = catalogue("TOLVANECHECK", files, boot=3)
    img[512:768] = boot.ljust(256, b"\r")
    return img


def double_sided(side0, side1):
    """A .dsd image: the two sides' tracks taken in turn."""
    return bytearray(b"".join(side[t * TRACK:(t + 1) * TRACK] for t in range(TRACKS) for side in (side0, side1)))


def target_disc():
    img = bytearray(TRACKS * TRACK)
    img[0:512] = catalogue("TARGET", [])
    return img


# ---- the serial line, the PC's way ----

class Line:
    def __init__(self, path, verbose):
        self.fd = os.open(path, os.O_RDWR | os.O_NOCTTY)
        tty.setraw(self.fd)
        self.buf = bytearray()
        self.verbose = verbose

    def speed(self, baud):
        attrs = termios.tcgetattr(self.fd)
        attrs[4] = attrs[5] = {1200: termios.B1200, 19200: termios.B19200}[baud]
        termios.tcsetattr(self.fd, termios.TCSADRAIN, attrs)

    def send(self, data):
        os.write(self.fd, data)

    def _fill(self, timeout):
        r, _, _ = select.select([self.fd], [], [], max(timeout, 0))
        if r:
            got = os.read(self.fd, 65536)
            if not got:
                raise EOFError("the emulator's serial line closed")
            if self.verbose:
                sys.stdout.write("  <- %r\n" % got[:200])
            self.buf += got
            return True
        return False

    def get_char(self, timeout):
        end = time.monotonic() + timeout
        while not self.buf:
            if not self._fill(end - time.monotonic()) and time.monotonic() >= end:
                return -1
        b = self.buf[0]
        del self.buf[0]
        return b

    def get_response(self, limit=65535, first=10.0, gap=0.2):
        b = self.get_char(first)
        if b < 0:
            return b""
        out = bytearray((b,))
        while len(out) < limit:
            b = self.get_char(gap)
            if b < 0:
                break
            out.append(b)
        return bytes(out)

    def drain(self, quiet=2.0):
        got = bytearray()
        while True:
            b = self.get_char(quiet)
            if b < 0:
                return bytes(got)
            got.append(b)

    def get_track(self):
        """One packet: (track bytes or None, CRC of every byte read)."""
        crc = 0
        lo = self.get_char(5.0)
        if lo < 0:
            return None, crc, "no length"
        crc = crc_step(crc, lo)
        hi = self.get_char(1.0)
        if hi < 0:
            return None, crc, "no length"
        crc = crc_step(crc, hi)
        if hi > 17:
            return None, crc, "packet too long"
        remaining, out = lo + 256 * hi, bytearray()
        while remaining > 0:
            b = self.get_char(2.0)
            if b < 0:
                return None, crc, "time-out in payload"
            crc = crc_step(crc, b)
            if b != ESC:
                out.append(b)
                remaining -= 1
                continue
            code = self.get_char(2.0)
            if code < 0:
                return None, crc, "time-out in payload"
            crc = crc_step(crc, code)
            if code == 1:
                out.append(ESC)
                remaining -= 2
            elif code == 0:
                n, v = self.get_char(2.0), self.get_char(2.0)
                if n < 0 or v < 0:
                    return None, crc, "time-out in payload"
                crc = crc_step(crc_step(crc, n), v)
                out += bytes((v,)) * n
                remaining -= 4
            else:
                return None, crc, "unknown escape %d" % code
        if len(out) != TRACK:
            return None, crc, "decoded to %d bytes" % len(out)
        return bytes(out), crc, ""


# ---- the checks ----

class Checks:
    def __init__(self):
        self.passed, self.failed = 0, 0

    def check(self, ok, what, detail=""):
        if ok:
            self.passed += 1
            print("PASS  " + what)
        else:
            self.failed += 1
            print("FAIL  " + what + ("  (%s)" % detail if detail else ""))
        sys.stdout.flush()
        return ok


def command(line, text):
    """A star command the console's way: lone "*", then the line; returns the first reply chunk."""
    line.send(b"*")
    line.send(b"*" + text + CR)
    return line.get_response(1024)


def receive_track(line, drive, track, tries=4):
    for attempt in range(tries):
        line.send(b"G%d\r%d\r" % (drive, track))
        data, crc, why = line.get_track()
        if data is not None:
            reply = line.get_response()
            if len(reply) > 2 and reply_number(reply) == crc:
                return data, attempt
            why = "CRC reply %r, mine %d" % (reply, crc)
        print("      track %d of drive %d: %s; again" % (track, drive, why), flush=True)
        line.drain()
    return None, tries


def write_request(line, drive, track):
    line.send(b"g%d\r%d\r" % (drive, track))
    return line.get_response()


def send_track(line, drive, track, data, tries=4):
    packet = encode(data)
    for attempt in range(tries):
        if write_request(line, drive, track) not in MARK_REPLIES:
            line.send(bytes((ESC, 2)))
            line.drain()
            continue
        line.send(packet)
        reply = line.get_response()
        if len(reply) > 2 and reply_number(reply) == crc_of(packet):
            return attempt
        print("      track %d of drive %d: CRC reply %r; again" % (track, drive, reply), flush=True)
        if len(reply) <= 2:
            line.send(bytes((ESC, 2)))
            line.drain()
    return None


def upload(line, lines, pace):
    for text in lines + CLOSING:
        for ch in text.encode("ascii") + CR:
            line.send(bytes((ch,)))
            time.sleep(pace)
        time.sleep(pace)


def wait_until_answering(line, seconds):
    """The user runs the program; it answers "*DISC" once it is listening at 19200."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        line.drain(0.5)
        reply = command(line, b"DISC")
        if reply in MARK_REPLIES:
            return True
        line.drain(1.0)
    return False


def fault_cases(line, checks, drive, track, written):
    """Bad packets for a track that already holds `written`: none may change it."""
    other = bytes((track * 7 + i) & 255 for i in range(TRACK))
    good = encode(other)

    def bad_packet(name, packet, expect_reply=True):
        ok = write_request(line, drive, track) in MARK_REPLIES
        line.send(packet)
        reply = line.get_response(first=4.0)
        if expect_reply:
            ok = ok and len(reply) > 2 and reply_number(reply) != crc_of(packet)
        else:
            ok = ok and reply == b""
        line.drain()
        back, _ = receive_track(line, drive, track)
        checks.check(ok and back == written, "%s: %s, track unchanged" % (name, "no matching CRC" if expect_reply else "no reply"),
                     "reply %r, track %s" % (reply, "unchanged" if back == written else "CHANGED"))

    bad_packet("packet decoding to 2559 bytes", encode(other[:-1]))
    bad_packet("packet decoding to 2561 bytes", encode(other + b"A"))
    unknown = bytearray(good)
    unknown[2:2] = bytes((ESC, 5))
    unknown[0], unknown[1] = (len(unknown) - 2) & 255, (len(unknown) - 2) >> 8
    bad_packet("packet with an unknown escape", bytes(unknown))
    bad_packet("packet cut off half way", good[:len(good) // 2])
    bad_packet("packet abandoned with ESC 2", bytes((2, 0, ESC, 2)), expect_reply=False)
    flipped = bytearray(good)
    flipped[-1] ^= 0x40                                       # decodes whole, CRC differs
    ok = write_request(line, drive, track) in MARK_REPLIES
    line.send(bytes(flipped))
    reply = line.get_response()
    checks.check(ok and reply_number(reply) == crc_of(bytes(flipped)) != crc_of(good),
                 "corrupted packet: the BBC's CRC differs from the PC's", repr(reply))
    # The PC sends the track again after a mismatch, and that copy is what stays.
    again = send_track(line, drive, track, other)
    back, _ = receive_track(line, drive, track)
    checks.check(again == 0 and back == other, "sent again after a mismatch: track written")
    checks.check(send_track(line, drive, track, written) == 0, "track put back as sent")


def run(args):
    checks = Checks()
    work = args.keep or tempfile.mkdtemp(prefix="tolvane-check-")
    os.makedirs(work, exist_ok=True)
    with open(PROGRAM, encoding="ascii") as f:
        lines = [l.rstrip("\r\n") for l in f]
    numbers = [int(l.split(" ")[0]) if l.split(" ")[0].isdigit() else -1 for l in lines]
    checks.check(all(len(l) <= 238 and all(32 <= ord(c) < 127 for c in l) for l in lines)
                 and all(a < b for a, b in zip([0] + numbers, numbers)),
                 "program: numbered lines in order, printable ASCII, at most 238 characters")

    source, target = source_disc(args.verbose), target_disc()
    back_side = pattern_disc(3, first_kind=5)
    back_side[0:512] = catalogue("SIDE1", [])
    sent = pattern_disc(2, first_kind=3)
    sent[0:512] = catalogue("SENT", [("RANDOM", 2, 2000)])
    disc0, disc1 = os.path.join(work, "drive0.dsd"), os.path.join(work, "drive1.ssd")
    with open(disc0, "wb") as f:
        f.write(double_sided(source, back_side))
    with open(disc1, "wb") as f:
        f.write(target)

    emu = os.path.join(work, "bbc")
    scripts = emulator_scripts(args.emulator, os.path.join(work, "scripts"))
    # The emulator runs several times faster than a BBC; its run cap is emulated time.
    env = dict(os.environ, BBC_SECONDS=os.environ.get("BBC_SECONDS", "20000"))
    tty_path = subprocess.run([os.path.join(scripts, "start-bbc.sh"), emu, disc0, disc1],
                              check=True, capture_output=True, text=True, env=env).stdout.strip()
    try:
        line = Line(tty_path, args.verbose)
        line.speed(1200)
        time.sleep(args.boot)                # the boot disc's !BOOT prepares the BBC
        t0 = time.monotonic()
        upload(line, lines, args.pace)
        line.speed(19200)
        print("      typed %d lines in %.0f s" % (len(lines), time.monotonic() - t0))
        checks.check(wait_until_answering(line, 90), "program typed in at 1200 baud runs and answers at 19200")

        reply = command(line, b"DRIVE 0")
        checks.check(reply in MARK_REPLIES, "*DRIVE 0 gives the marker reply", repr(reply))

        out, chunk = b"", command(line, b"CAT")
        while chunk and MARK not in out:
            out += chunk
            chunk = line.get_response(1024) if MARK not in out else b""
        checks.check(b"TOLVANECHECK" in out and b"!BOOT" in out and b"RANDOM" in out
                     and out.endswith(MARK + LF + CR), "*CAT gives the catalogue and the end marker",
                     repr(out[-120:]))

        reply = command(line, b"XYZZY")
        ok = reply in ERR_REPLIES
        if ok:
            line.send(ERRMARK)
            text = line.get_response(1024)
        checks.check(ok and b"Bad command" in text, "a bad command gives the error marker and then its text",
                     repr(reply if not ok else text))
        reply = command(line, b"DISC")
        checks.check(reply in MARK_REPLIES, "a command after an error works", repr(reply))

        line.send(b"N\r")
        reply = line.get_response()
        checks.check(reply_number(reply) == 204800 and len(reply) > 2, "N gives 204800", repr(reply))

        line.send(b"G0")                     # half a command, then the escape that drops it
        line.send(bytes((ESC, 2)))
        line.drain()
        data, _ = receive_track(line, 0, 3, tries=1)
        checks.check(data == bytes(source[3 * TRACK:4 * TRACK]), "ESC 2 drops a half-typed command")

        t0, retries, bad = time.monotonic(), 0, []
        for t in range(TRACKS):
            data, tries = receive_track(line, 0, t)
            retries += tries
            if data != bytes(source[t * TRACK:(t + 1) * TRACK]):
                bad.append(t)
        checks.check(not bad, "80 tracks of drive 0 received byte for byte (%d retries, %.0f s)"
                     % (retries, time.monotonic() - t0), "tracks %s differ" % bad)

        side = [t for t in (0, 1, 2, 5, 40, 79)
                if receive_track(line, 2, t)[0] != bytes(back_side[t * TRACK:(t + 1) * TRACK])]
        checks.check(not side, "drive 2, the second side of drive 0, reads as its own side", "tracks %s differ" % side)

        t0, retries, failed = time.monotonic(), 0, []
        for t in range(TRACKS):
            tries = send_track(line, 1, t, bytes(sent[t * TRACK:(t + 1) * TRACK]))
            if tries is None:
                failed.append(t)
            else:
                retries += tries
        checks.check(not failed, "80 tracks sent to drive 1 (%d retries, %.0f s)"
                     % (retries, time.monotonic() - t0), "tracks %s failed" % failed)

        fault_cases(line, checks, 1, 79, bytes(sent[79 * TRACK:]))

        for t in (0, 1, 78):
            data, _ = receive_track(line, 1, t)
            checks.check(data == bytes(sent[t * TRACK:(t + 1) * TRACK]),
                         "track %d of drive 1 reads back as sent" % t)

        line.send(b"G5\r3\r")                # no drive 5: an empty packet, at once
        data, _, why = line.get_track()
        checks.check(data is None and why.startswith("decoded to 0"), "a bad drive number gives an empty packet", why)
        line.drain()

        # Drive 3 is the empty second side of drive 1: every disc error is answered.
        line.send(b"G3\r0\r")
        data, _, why = line.get_track()
        checks.check(data is None and why.startswith("decoded to 0"), "a track that cannot be read gives an empty packet", why)
        line.drain()
        ok = command(line, b"DRIVE 3") in MARK_REPLIES
        line.send(b"N\r")
        reply = line.get_response()
        checks.check(ok and reply_number(reply) == 0, "N on a drive without a disc gives 0", repr(reply))
        reply = command(line, b"DRIVE 0")
        checks.check(reply in MARK_REPLIES, "the program goes on after disc errors", repr(reply))

        line.send(b"Q")
        time.sleep(2)
        line.drain(0.5)
        checks.check(command(line, b"DISC") == b"", "Q ends the program: the line falls silent")
    finally:
        subprocess.run([os.path.join(scripts, "stop-bbc.sh"), emu])

    with open(disc1, "rb") as f:
        written = f.read()
    diff = [t for t in range(TRACKS) if written[t * TRACK:(t + 1) * TRACK] != sent[t * TRACK:(t + 1) * TRACK]]
    checks.check(not diff and len(written) == len(sent), "drive 1's image holds the sent disc byte for byte",
                 "tracks %s differ" % diff[:10])
    with open(disc0, "rb") as f:
        checks.check(f.read() == bytes(double_sided(source, back_side)), "drive 0's image is unchanged")
    log = open(os.path.join(emu, "mame.log"), errors="replace").read()
    speeds = []
    for l in log.splitlines():                     # the emulator logs each change of the BBC's speeds
        if "BBC sends at" in l and l.split("BBC sends at ")[1].split(",")[0] not in speeds[-1:]:
            speeds.append(l.split("BBC sends at ")[1].split(",")[0])
    typed = speeds[speeds.index("1200"):] if "1200" in speeds else speeds
    checks.check(typed == ["1200", "19200", "9600"], "line speeds 1200 to type, 19200 to run, 9600 after Q",
                 "speeds seen: %s" % speeds)
    if not args.keep:
        shutil.rmtree(work, ignore_errors=True)
    print("%d passed, %d failed" % (checks.passed, checks.failed))
    return 0 if checks.failed == 0 else 1


def emulator_scripts(emulator, to):
    """The emulator's scripts copied to `to`, the firmware linked. MAME drops a
    memory tap once Lua collects its handle, and the emulator's script keeps its
    serial-rate tap in a chunk local: after a long 1200-baud upload the BBC's
    switch to 19200 would no longer reach the line. The copy keeps it in a global."""
    os.makedirs(to, exist_ok=True)
    for name in ("start-bbc.sh", "stop-bbc.sh"):
        shutil.copy2(os.path.join(emulator, name), os.path.join(to, name))
    with open(os.path.join(emulator, "bbc.lua"), encoding="utf-8") as f:
        script = f.read()
    with open(os.path.join(to, "bbc.lua"), "w", encoding="utf-8") as f:
        f.write(script.replace("\nlocal tap = ", "\nfennick_kept_tap = "))
    roms = os.path.join(to, "roms")
    if not os.path.lexists(roms):
        os.symlink(os.path.join(os.path.abspath(emulator), "roms"), roms)
    return to


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--emulator", default=os.environ.get("BBC_EMULATOR", "/work/shared/emulator"))
    ap.add_argument("--keep", help="work folder to keep (disc images, emulator logs)")
    ap.add_argument("--pace", type=float, default=0.01, help="seconds between typed characters")
    ap.add_argument("--boot", type=float, default=4.0, help="seconds the BBC takes to boot")
    ap.add_argument("-v", "--verbose", action="store_true", help="show what the BBC sends")
    args = ap.parse_args()
    for tool in ("socat",):
        if not shutil.which(tool):
            print("skipped: %s is not installed" % tool)
            return 0
    if not (shutil.which("mame") or os.path.exists("/usr/games/mame")):
        print("skipped: mame is not installed")
        return 0
    if not os.path.exists(os.path.join(args.emulator, "start-bbc.sh")):
        print("skipped: no emulator at %s" % args.emulator)
        return 0
    return run(args)


if __name__ == "__main__":
    sys.exit(main())
