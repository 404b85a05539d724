#!/usr/bin/env python3
"""Plays one journey: the real client, headless and strict, against a fresh development server.

The script is the client's own script language (see the desktop host's Script.h). Lines that start with "#!" are
for this runner and never reach the client:

    #! restart                  end this run of the client; the next lines play in a new one on the same data folder
    #! restart both             the same, and the server stops too and starts again on its data folder and ports
    #! server-clock +N UNIT      from the server's next start (or its first, before any line), its clock runs ahead of
                                the system's by N more days or hours (UNIT: day, days, hour, hours)
    #! server-clock at HH:MM    the same, by as much as brings the server's clock (UTC) to the next HH:MM
    #! server-row ID NAME STATE  the server table gains a row
    #! size WxH                 the frame size the client is told (640x960 by default, or --size)
    #! server ID down           the server table's row ID points at a port where nothing listens
    #! update-server down       every row's update host is a port that refuses connections, until ...
    #! update-server up         ... this line (played in order with the client's lines) lets it through
    #! update-server slow       the update host sends 64 KB a second, so that a download shows its progress
    #! update-file NAME TEXT    the update folder of the server holds NAME with TEXT, from the run this line is in
    #! update-package NAME PATH TEXT   the same for the zip NAME with PATH holding TEXT (one file a line); a TEXT
                                of "{N bytes}" is N letters that do not compress
    #! user ID                  every run of the client logs in as the store platform's user ID
    #! connection drop          (played in order) the game server's connections break; new ones go through
    #! server swallows ID       the game server takes the first request of packet id ID and never answers it
    #! outage                   (played in order) the game server's connections break, and both the game port and
                                the update host refuse connections ...
    #! outage over              ... until the client reaches this line
    #! own-server-row ID NAME STATE   the data folder's overrides/ holds a server table of its own: this journey's,
                                with this row added
    #! rebuild                  before the run it stands in, the content is published anew (its manifest rewritten)
    #! damaged-file NAME HOW    before the run it stands in, the data folder's overrides/ holds the built NAME cut to
                                half its length (HOW = cut), bytes that are no text (HOW = garbage), a whole PNG of
                                60000 by 60000 pixels at one bit (HOW = huge), or a layout of nodes nested 10,000
                                deep (HOW = nested)
    #! warns TEXT               the run it stands in prints exactly one warning line that holds TEXT
    #! private-user-id          the run it stands in logs its diagnostics, and after it the data folder's user-id
                                file can be read by its owner alone, and no line the run printed holds the id
    #! data-file PATH           after the run it stands in, the client's data folder holds PATH ...
    #! no-data-file PATH        ... or does not
    #! second-client USER       the lines up to "#! end second-client" are played, at the same time as the run they
                                stand in, by a second client of its own logging in as USER; both must pass

ZELT_JOURNEY_VERBOSE=1 in the environment makes the client and the server log their diagnostics;
ZELT_JOURNEY_SERVER_NICE=N runs the server at that nice level, to show that the journey waits on the server rather
than on a guess of time.

The journey fails when a run of the client exits with a non-zero status, when the server stops on its own, or when
the server reports a sanitizer error.
"""

import argparse
import os
import random
import re
import select
import shutil
import socket
import string
import struct
import subprocess
import sys
import threading
import time
import zipfile
import zlib

# Starts of the server that may fail on a port held by something else before the journey gives up: a minute of
# tries when each fails at once.
SERVER_START_TRIES = 600
CLIENT_RUN_SECONDS = 900
SERVER_TABLE = "SelectServer.tab"
SANITIZER_REPORT = re.compile(r"ERROR: (Address|Leak|UndefinedBehavior|Thread)Sanitizer|runtime error:")
LOOPBACK = "127.0.0.1"
THROTTLED_CHUNK = 4096
SLOW_UPDATES = 64 * 1024
CLOCK_UNITS = {"day": 86400, "days": 86400, "hour": 3600, "hours": 3600}


def fail(message):
    print(f"journey: {message}", file=sys.stderr)
    sys.exit(1)


def link_or_copy(source, target):
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def filler(text):
    """TEXT itself, or for "{N bytes}" that many letters that do not compress."""
    found = re.fullmatch(r"\{(\d+) bytes\}", text)
    if not found:
        return text
    letters = random.Random(int(found.group(1)))
    return "".join(letters.choice(string.ascii_letters) for _ in range(int(found.group(1))))


def free_port():
    """A free port below the range the system hands out for outgoing connections and port 0, so that nothing
    else running takes it while one of our listeners is between two starts."""
    with open("/proc/sys/net/ipv4/ip_local_port_range", encoding="ascii") as ports:
        lowest = int(ports.read().split()[0])
    while True:
        port = random.randrange(max(1024, lowest - 12000), lowest)
        with socket.socket() as probe:
            try:
                probe.bind((LOOPBACK, port))
            except OSError:
                continue
        return port


def huge_picture(_built):
    """A PNG that reads whole, of 60000 by 60000 grey pixels at one bit: some 440 KB that would decode to gigabytes."""
    side = 60000
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    packer = zlib.compressobj(9)
    row = bytes(1 + side // 8)
    data = b"".join(packer.compress(row) for _ in range(side)) + packer.flush()
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", side, side, 1, 0, 0, 0, 0)) +
            chunk(b"IDAT", data) + chunk(b"IEND", b""))


def nested_layout(_built):
    depth = 10000
    return ("<layout>\n" + "<Node>\n" * depth + "</Node>\n" * depth + "</layout>\n").encode()


# What "#! damaged-file NAME HOW" puts in place of the built file, by HOW.
DAMAGES = {
    "cut": lambda built: built[:len(built) // 2],
    "garbage": lambda _built: bytes(random.randrange(128, 256) for _ in range(64)),
    "huge": huge_picture,
    "nested": nested_layout,
}


class Gate:
    """A port that refuses every connection until it is opened; then it passes each one to the target port."""

    def __init__(self, target, rate=None):
        self.target = target
        self.port = free_port()
        self.listener = None
        # Bytes a second towards the client; none is as fast as the loopback goes.
        self.rate = rate
        self.ends = []
        self.lock = threading.Lock()

    def drop(self):
        """Breaks every connection passed so far; later ones pass as before."""
        with self.lock:
            ends, self.ends = self.ends, []
        for end in ends:
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass

    def close(self):
        """Refuses connections and breaks those passed so far, until opened again."""
        with self.lock:
            listener, self.listener = self.listener, None
        if listener:
            # Shut first: a close alone leaves the socket listening under the thread that waits in accept.
            try:
                listener.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            listener.close()
        self.drop()

    def open(self):
        with self.lock:
            if self.listener:
                return
            self.listener = socket.socket()
            self.listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            self.listener.bind((LOOPBACK, self.port))
            self.listener.listen(16)
            threading.Thread(target=self._accept, args=(self.listener,), daemon=True).start()

    def _accept(self, listener):
        while True:
            try:
                client, _ = listener.accept()
            except OSError:
                return
            threading.Thread(target=self._pass, args=(client,), daemon=True).start()

    def _pass(self, client):
        try:
            upstream = socket.create_connection((LOOPBACK, self.target))
        except OSError:
            client.close()
            return
        ends = [client, upstream]
        with self.lock:
            self.ends.extend(ends)
        try:
            while True:
                ready, _, _ = select.select(ends, [], [])
                for end in ready:
                    data = end.recv(THROTTLED_CHUNK if self.rate else 65536)
                    if not data:
                        return
                    if end is upstream and self.rate:
                        time.sleep(len(data) / self.rate)
                    (upstream if end is client else client).sendall(data)
        except OSError:
            pass
        finally:
            client.close()
            upstream.close()


class ClientRun:
    def __init__(self, returncode, stdout, stderr, timed_out):
        self.returncode = returncode
        self.stdout = stdout
        self.stderr = stderr
        self.timed_out = timed_out


class Journey:
    def __init__(self, arguments):
        self.arguments = arguments
        self.work = os.path.abspath(arguments.work)
        self.server = None
        self.server_log = os.path.join(self.work, "server.log")
        self.down_servers = set()
        self.extra_rows = []
        self.size = arguments.size
        self.update_gate = None
        self.update_files = []
        self.runs = [[]]
        self.signals = {}
        self.user = None
        self.game_gate = None
        self.outage = False
        self.swallow = None
        # The second client's lines by the run they play beside, and its user; None outside such a block.
        self.second = {}
        self.second_lines = None
        # The runs before which the server starts again, and how far ahead its clock runs from each start.
        self.server_restarts = set()
        self.clock_ahead = {1: 0}
        self.pending_clock = 0
        self.own_rows = []
        self.rebuilds = set()
        self.data_checks = {}
        self.damaged = {}
        self.warnings = {}
        self.private_ids = set()
        # The processor seconds of each run of the (first) client, in order.
        self.client_seconds = []

    # The script

    def read_script(self):
        with open(self.arguments.script, encoding="utf-8") as script:
            for number, line in enumerate(script, 1):
                stripped = line.strip()
                if not stripped.startswith("#!"):
                    target = self.second_lines if self.second_lines is not None else self.runs[-1]
                    target.append(line.rstrip("\n"))
                    continue
                words = stripped[2:].split()
                self.directive(number, words)
        if self.pending_clock:
            fail(f"{self.arguments.script}: 'server-clock' without a '#! restart both' after it")
        if self.second_lines is not None:
            fail(f"{self.arguments.script}: 'second-client' without '#! end second-client'")

    def directive(self, number, words):
        where = f"{self.arguments.script}:{number}"
        if words == ["restart"]:
            self.runs.append([])
        elif words == ["restart", "both"]:
            self.runs.append([])
            self.server_restarts.add(len(self.runs))
            self.clock_ahead[len(self.runs)] = self.clock_ahead[max(self.clock_ahead)] + self.pending_clock
            self.pending_clock = 0
        elif len(words) == 3 and words[0] == "server-clock" and (
                (re.fullmatch(r"\+\d+", words[1]) and words[2] in CLOCK_UNITS)
                or (words[1] == "at" and re.fullmatch(r"([01]\d|2[0-3]):[0-5]\d", words[2]))):
            if words[1] == "at":
                hours, minutes = (int(part) for part in words[2].split(":"))
                seconds = (hours * 3600 + minutes * 60 - int(time.time()) % 86400) % 86400
            else:
                seconds = int(words[1]) * CLOCK_UNITS[words[2]]
            if len(self.runs) == 1 and not self.runs[0]:
                self.clock_ahead[1] += seconds
            else:
                self.pending_clock += seconds
        elif len(words) == 2 and words[0] == "size":
            self.size = words[1]
        elif len(words) == 4 and words[0] == "server-row":
            self.extra_rows.append(words[1:])
        elif len(words) == 3 and words[0] == "server" and words[2] == "down":
            self.down_servers.add(words[1])
        elif words == ["update-server", "down"]:
            self.update_gate = True
        elif words == ["update-server", "slow"]:
            self.update_gate = SLOW_UPDATES
        elif words == ["update-server", "up"]:
            if not self.update_gate:
                fail(f"{where}: 'update-server up' without 'update-server down' before it")
            # The client takes a screenshot into a file of this name; seeing it, the runner opens the gate.
            signal = f"signal-{len(self.signals) + 1}.png"
            self.signals[signal] = "update-server up"
            self.runs[-1].append(f"screenshot {signal}")
        elif len(words) == 2 and words[0] == "user":
            self.user = words[1]
        elif len(words) == 2 and words[0] == "second-client" and self.second_lines is None:
            if len(self.runs) in self.second:
                fail(f"{where}: one second client a run")
            self.second_lines = []
            self.second[len(self.runs)] = (words[1], self.second_lines)
        elif words == ["end", "second-client"] and self.second_lines is not None:
            self.second_lines = None
        elif words == ["connection", "drop"]:
            self.game_gate = True
            signal = f"signal-{len(self.signals) + 1}.png"
            self.signals[signal] = "connection drop"
            self.runs[-1].append(f"screenshot {signal}")
        elif len(words) == 3 and words[:2] == ["server", "swallows"] and re.fullmatch(r"\d+", words[2]):
            self.swallow = words[2]
        elif words in (["outage"], ["outage", "over"]):
            if words == ["outage", "over"] and not self.outage:
                fail(f"{where}: 'outage over' without 'outage' before it")
            self.game_gate = True
            self.outage = True
            signal = f"signal-{len(self.signals) + 1}.png"
            self.signals[signal] = " ".join(words)
            self.runs[-1].append(f"screenshot {signal}")
        elif len(words) >= 2 and words[0] == "update-file":
            self.update_files.append((len(self.runs), words[1], " ".join(words[2:])))
        elif len(words) >= 4 and words[0] == "update-package":
            self.update_files.append((len(self.runs), words[1], (words[2], " ".join(words[3:]))))
        elif len(words) == 4 and words[0] == "own-server-row":
            self.own_rows.append(words[1:])
        elif len(words) == 3 and words[0] == "damaged-file" and words[2] in DAMAGES:
            self.damaged.setdefault(len(self.runs), []).append((words[1], words[2]))
        elif words == ["private-user-id"]:
            self.private_ids.add(len(self.runs))
        elif len(words) >= 2 and words[0] == "warns":
            self.warnings.setdefault(len(self.runs), []).append(" ".join(words[1:]))
        elif words == ["rebuild"]:
            self.rebuilds.add(len(self.runs))
        elif len(words) == 2 and words[0] in ("data-file", "no-data-file"):
            self.data_checks.setdefault(len(self.runs), []).append((words[0] == "data-file", words[1]))
        else:
            fail(f"{where}: the runner does not know '#! {' '.join(words)}'")

    # The server

    def start_server(self, run=1):
        """The first start makes the data folder and picks the ports; a later one keeps both, so that the client's
        install still points at the server."""
        data = os.path.join(self.work, "server")
        first = run == 1
        if first:
            os.makedirs(os.path.join(data, "updates"))
            key = subprocess.run([self.arguments.server, "--make-key"], check=True, capture_output=True, text=True)
            self.key = key.stdout.strip()
            with open(os.path.join(data, "account.key"), "w", encoding="utf-8") as file:
                file.write(self.key + "\n")
        if first:
            self.game_port, self.http_port = free_port(), free_port()
        log_mode = "w" if first else "a"
        nice = int(os.environ.get("ZELT_JOURNEY_SERVER_NICE", "0"))
        tries = SERVER_START_TRIES
        while True:
            log = open(self.server_log, log_mode, encoding="utf-8")
            log_mode = "a"
            self.server = subprocess.Popen(
                [self.arguments.server, "--port", str(self.game_port), "--http-port", str(self.http_port),
                 "--data-dir", data, "--clock-ahead", str(self.clock_ahead[run])]
                + (["--swallow-once", self.swallow] if self.swallow and first else [])
                + (["--verbose"] if os.environ.get("ZELT_JOURNEY_VERBOSE") else []),
                stdout=subprocess.PIPE, stderr=log, text=True,
                preexec_fn=(lambda: os.nice(nice)) if nice else None)
            log.close()
            # However long a slowed server takes on a loaded machine, it either says where it listens or ends.
            line = self.server.stdout.readline()
            found = re.match(r"listening game=(\d+) http=(\d+)", line)
            if found:
                break
            # A port can be held for a moment by something else (a connection in its last state, another
            # journey's probe): the first start moves to other ports, a later one waits for its own.
            tries -= 1
            if not line and self.server.wait() != 0 and tries > 0:
                if first:
                    self.game_port, self.http_port = free_port(), free_port()
                time.sleep(0.1)
                continue
            self.stop_server()
            fail(f"the server did not say where it listens: {line!r}; its log is {self.server_log}")
        self.game_port, self.http_port = int(found.group(1)), int(found.group(2))
        threading.Thread(target=self._drain, args=(self.server,), daemon=True).start()
        if not first:
            return
        if self.update_gate or self.outage:
            slow = self.update_gate == SLOW_UPDATES
            down = self.update_gate is True
            self.update_gate = Gate(self.http_port, SLOW_UPDATES if slow else None)
            if not down:
                self.update_gate.open()
        if self.game_gate:
            self.game_gate = Gate(self.game_port)
            self.game_gate.open()

    def hold_ports(self):
        """Binds the server's two ports without listening, with SO_REUSEADDR: a program asking for a free port is
        not given them, while the next server, binding with SO_REUSEADDR too, still can."""
        held = []
        for port in (self.game_port, self.http_port):
            placeholder = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
            placeholder.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
            try:
                placeholder.bind((LOOPBACK, port))
                held.append(placeholder)
            except OSError:
                placeholder.close()
        return held

    def publish_updates(self, run):
        """The update files that the script names before this run's first line."""
        updates = os.path.join(self.work, "server", "updates")
        packages = {}
        for when, name, content in self.update_files:
            if when != run:
                continue
            if isinstance(content, tuple):
                packages.setdefault(name, []).append(content)
            else:
                with open(os.path.join(updates, name), "w", encoding="utf-8") as file:
                    file.write(content)
        for name, entries in packages.items():
            with zipfile.ZipFile(os.path.join(updates, name), "w") as package:
                # Each folder comes before what it holds, as the client creates them in the order they come.
                folders = sorted({"/".join(path.split("/")[:depth]) + "/" for path, _ in entries
                                  for depth in range(1, path.count("/") + 1)}, key=len)
                for folder in folders:
                    package.writestr(folder, "")
                for path, text in entries:
                    package.writestr(path, filler(text) + "\n")

    @staticmethod
    def _drain(server):
        for _ in server.stdout:
            pass

    def stop_server(self):
        if not self.server:
            return
        if self.server.poll() is not None:
            fail(f"the server stopped on its own with status {self.server.returncode}; its log is {self.server_log}")
        self.server.terminate()
        try:
            self.server.wait(30)
        except subprocess.TimeoutExpired:
            self.server.kill()
            self.server.wait()
        with open(self.server_log, encoding="utf-8", errors="replace") as log:
            if SANITIZER_REPORT.search(log.read()):
                fail(f"the server reported a sanitizer error; its log is {self.server_log}")

    # The client

    def install_client(self):
        """The client finds its game folder beside its own folder, so each journey gets an install of its own:
        the built client, and the built content with the server table pointed at this journey's server."""
        install = os.path.join(self.work, "install")
        os.makedirs(os.path.join(install, "bin"))
        self.client = os.path.join(install, "bin", "zelt")
        link_or_copy(self.arguments.client, self.client)
        content = os.path.abspath(self.arguments.content)
        mirror = os.path.join(install, "content")
        for folder, _, files in os.walk(content):
            target = os.path.join(mirror, os.path.relpath(folder, content))
            os.makedirs(target, exist_ok=True)
            for name in files:
                if name == SERVER_TABLE:
                    with open(os.path.join(folder, name), encoding="utf-8") as table:
                        text = table.read()
                    with open(os.path.join(target, name), "w", encoding="utf-8") as table:
                        table.write(self.server_table(text))
                else:
                    # Linked, not symlinked: the first-run copy resolves symlinks to their targets' paths.
                    link_or_copy(os.path.join(folder, name), os.path.join(target, name))
        client_data = os.path.join(self.work, "client")
        os.makedirs(client_data, mode=0o700)
        with open(os.path.join(client_data, "account.conf"), "w", encoding="utf-8") as conf:
            conf.write(f"endpoint = http://{LOOPBACK}:{self.http_port}\n")
            conf.write(f"client-address = {LOOPBACK}\n")
            conf.write(f"signing-key = {self.key}\n")
        os.chmod(os.path.join(client_data, "account.conf"), 0o600)
        self.client_data = client_data
        self.mirror = mirror
        if self.own_rows:
            own = os.path.join(client_data, "overrides")
            os.makedirs(own)
            with open(os.path.join(content, SERVER_TABLE), encoding="utf-8") as table:
                text = table.read()
            with open(os.path.join(own, SERVER_TABLE), "w", encoding="utf-8") as table:
                table.write(self.server_table(text, self.own_rows))
        if self.second:
            self.second_data = os.path.join(self.work, "client-2")
            shutil.copytree(client_data, self.second_data)

    def rebuild(self):
        """Publishes the content anew, as a build that changed nothing but its manifest's time: a new file, since
        the install's files are links to the build's."""
        manifest = os.path.join(self.mirror, "manifest.txt")
        with open(manifest, encoding="utf-8") as file:
            text = file.read()
        os.remove(manifest)
        time.sleep(0.01)
        with open(manifest, "w", encoding="utf-8") as file:
            file.write(text)

    def damage(self, run):
        own = os.path.join(self.client_data, "overrides")
        os.makedirs(own, exist_ok=True)
        for name, how in self.damaged.get(run, []):
            with open(os.path.join(self.arguments.content, name), "rb") as file:
                built = file.read()
            with open(os.path.join(own, name), "wb") as file:
                file.write(DAMAGES[how](built))

    def check_warnings(self, run, output):
        for text in self.warnings.get(run, []):
            lines = [line for line in output.splitlines() if "warning" in line and text in line]
            if len(lines) != 1:
                fail(f"run {run} printed {len(lines)} warning lines holding {text!r}, not one")

    def check_private_id(self, run, output):
        path = os.path.join(self.client_data, "user-id")
        if not os.path.exists(path):
            fail(f"after run {run} the data folder holds no user-id")
        mode = os.stat(path).st_mode & 0o777
        if mode != 0o600:
            fail(f"after run {run} the user-id file has mode {mode:o}, not 600")
        with open(path, encoding="utf-8") as file:
            user_id = file.read().strip()
        if not output.strip():
            fail(f"run {run} logged nothing")
        leaked = [line for line in output.splitlines() if user_id in line]
        if leaked:
            fail(f"run {run} printed the user id: {leaked[0]}")

    def check_data(self, run):
        for wanted, path in self.data_checks.get(run, []):
            if os.path.exists(os.path.join(self.client_data, path)) != wanted:
                fail(f"after run {run} the data folder {'lacks' if wanted else 'holds'} {path}")

    def server_table(self, text, rows=None):
        """Every row's game port and update host point at this journey's server (or where the script says)."""
        lines = text.rstrip("\n").split("\n")
        for server_id, name, state in self.extra_rows + (rows or []):
            lines.append("\t".join([server_id, name, LOOPBACK, "0", "1", "", state]))
        dead = free_port()
        update = self.update_gate.port if self.update_gate else self.http_port
        for index in range(2, len(lines)):
            cells = lines[index].split("\t")
            if len(cells) < 6 or not cells[0].strip():
                continue
            cells[2] = LOOPBACK
            game = self.game_gate.port if self.game_gate else self.game_port
            cells[3] = str(dead if cells[0].strip() in self.down_servers else game)
            cells[5] = f"{LOOPBACK}:{update}"
            lines[index] = "\t".join(cells)
        return "\n".join(lines) + "\n"

    def watch_signals(self, stop):
        while not stop.is_set():
            for name in list(self.signals):
                if os.path.exists(os.path.join(self.work, name)):
                    what = self.signals.pop(name)
                    if what == "update-server up":
                        self.update_gate.open()
                    elif what == "connection drop":
                        self.game_gate.drop()
                    elif what == "outage":
                        self.game_gate.close()
                        self.update_gate.close()
                    elif what == "outage over":
                        self.game_gate.open()
                        self.update_gate.open()
            time.sleep(0.01)

    def play(self):
        for index, lines in enumerate(self.runs, 1):
            if index in self.server_restarts:
                self.stop_server()
                # The ports stay taken between the two servers, so that no other program's free port becomes one.
                held = self.hold_ports()
                try:
                    self.start_server(index)
                finally:
                    for placeholder in held:
                        placeholder.close()
            self.publish_updates(index)
            if index in self.rebuilds:
                self.rebuild()
            self.damage(index)
            script = os.path.join(self.work, f"run-{index}.script")
            with open(script, "w", encoding="utf-8") as file:
                file.write("\n".join(lines) + "\n")
            stop = threading.Event()
            watcher = threading.Thread(target=self.watch_signals, args=(stop,), daemon=True)
            watcher.start()
            command = [self.client, "--headless", "--fast", "--strict", "--script", script, "--data-dir",
                       self.client_data]
            if self.size:
                command += ["--size", self.size]
            if self.user:
                command += ["--user", self.user]
            if os.environ.get("ZELT_JOURNEY_VERBOSE") or index in self.private_ids:
                command.append("--verbose")
            second = self.start_second(index)
            try:
                run = self.run_client(command)
            finally:
                stop.set()
                watcher.join()
            sys.stdout.write(run.stdout)
            sys.stderr.write(run.stderr)
            with open(os.path.join(self.work, f"client-{index}.log"), "w", encoding="utf-8") as log:
                log.write(run.stdout + run.stderr)
            if run.timed_out:
                fail(f"run {index} of the client did not end within {CLIENT_RUN_SECONDS} s")
            if run.returncode != 0:
                if second:
                    # What the second client had printed tells where it stood.
                    second.kill()
                    out, err = second.communicate()
                    sys.stdout.write(f"the second client of run {index}, stopped:\n{out}{err}")
                fail(f"run {index} of the client ended with status {run.returncode}")
            self.check_data(index)
            self.check_warnings(index, run.stdout + run.stderr)
            if index in self.private_ids:
                self.check_private_id(index, run.stdout + run.stderr)
            self.finish_second(index, second)

    def run_client(self, command):
        """Runs the client to its end and adds the processor time it took, user and system, from its own resource
        usage, to `client_seconds`."""
        client = subprocess.Popen(command, cwd=self.work, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        outputs = {}
        readers = [threading.Thread(target=lambda name, stream: outputs.__setitem__(name, stream.read()),
                                    args=(name, stream), daemon=True)
                   for name, stream in (("stdout", client.stdout), ("stderr", client.stderr))]
        for reader in readers:
            reader.start()
        timed_out = threading.Event()

        def stop():
            timed_out.set()
            client.kill()

        timer = threading.Timer(CLIENT_RUN_SECONDS, stop)
        timer.start()
        try:
            _, status, usage = os.wait4(client.pid, 0)
        finally:
            timer.cancel()
        # Reaped here, so that the usage is the client's own; Popen must not wait for it again.
        client.returncode = os.waitstatus_to_exitcode(status)
        for reader in readers:
            reader.join()
        self.client_seconds.append(usage.ru_utime + usage.ru_stime)
        text = {name: outputs.get(name, b"").decode("utf-8", errors="replace") for name in ("stdout", "stderr")}
        return ClientRun(client.returncode, text["stdout"], text["stderr"], timed_out.is_set())

    def start_second(self, index):
        """The second client of this run, started before the first so that both are in the game together."""
        if index not in self.second:
            return None
        user, lines = self.second[index]
        script = os.path.join(self.work, f"run-{index}-second.script")
        with open(script, "w", encoding="utf-8") as file:
            file.write("\n".join(lines) + "\n")
        command = [self.client, "--headless", "--fast", "--strict", "--script", script, "--data-dir",
                   self.second_data, "--user", user]
        if self.size:
            command += ["--size", self.size]
        return subprocess.Popen(command, cwd=self.work, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def finish_second(self, index, second):
        if not second:
            return
        try:
            out, err = second.communicate(timeout=CLIENT_RUN_SECONDS)
        except subprocess.TimeoutExpired:
            second.kill()
            fail(f"the second client of run {index} did not end within {CLIENT_RUN_SECONDS} s")
        sys.stdout.write(out)
        sys.stderr.write(err)
        if second.returncode != 0:
            fail(f"the second client of run {index} ended with status {second.returncode}")

    def run(self):
        shutil.rmtree(self.work, ignore_errors=True)
        os.makedirs(self.work)
        self.read_script()
        self.start_server()
        try:
            self.install_client()
            self.play()
        finally:
            self.stop_server()
        restarts = f", the server started {len(self.server_restarts) + 1} times" if self.server_restarts else ""
        print(f"journey: {os.path.basename(self.arguments.script)} passed in {len(self.runs)} run(s){restarts}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--client", required=True)
    parser.add_argument("--server", required=True)
    parser.add_argument("--content", required=True)
    parser.add_argument("--script", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--size", help="the frame size WxH when the script names none")
    Journey(parser.parse_args()).run()


if __name__ == "__main__":
    main()
