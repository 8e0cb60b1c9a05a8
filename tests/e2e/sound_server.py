"""A throw-away PulseAudio server for end-to-end runs: its own runtime folder and socket, one null sink
whose monitor can be recorded, and no exit while idle; stopped at the end of its with-block."""

import contextlib
import os
import shutil
import subprocess
import tempfile
import time

RATE = 22050


class SoundServer:
    def __init__(self, folder):
        self.folder = folder
        self.socket = os.path.join(folder, "native")
        # What a client needs to reach this server and no other: its socket, and a runtime folder of its
        # own, where no PipeWire daemon listens.
        self.environment = {"PULSE_SERVER": "unix:" + self.socket, "XDG_RUNTIME_DIR": folder}

    def _run(self, *command):
        env = dict(os.environ, **self.environment)
        return subprocess.run(list(command), env=env, capture_output=True, text=True).stdout

    def sink_inputs(self):
        """The properties of each stream playing on the server, as dictionaries."""
        streams = []
        for line in self._run("pactl", "list", "sink-inputs").splitlines():
            line = line.strip()
            if line.startswith("Sink Input #"):
                streams.append({})
            elif streams and " = " in line:
                key, value = line.split(" = ", 1)
                streams[-1][key] = value.strip('"')
        return streams

    @contextlib.contextmanager
    def recording(self):
        """Records the null sink's monitor while the block runs; yields a list that holds the peak level
        (0 to 32767) once the block ends."""
        path = os.path.join(self.folder, "monitor.raw")
        env = dict(os.environ, **self.environment)
        recorder = subprocess.Popen(["parec", "--device=null.monitor", "--raw", "--format=s16le",
                                     "--rate=%d" % RATE, "--channels=2", "--latency-msec=20", path], env=env)
        time.sleep(0.3)
        peak = []
        try:
            yield peak
        finally:
            recorder.terminate()
            recorder.wait(10)
        with open(path, "rb") as raw:
            data = raw.read()
        samples = memoryview(data[:len(data) // 2 * 2]).cast("h")
        peak.append(max((abs(s) for s in samples), default=0))


@contextlib.contextmanager
def sound_server():
    folder = tempfile.mkdtemp(prefix="brelko-pulse-")
    server = SoundServer(folder)
    env = dict(os.environ, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=folder)
    env.pop("PULSE_SERVER", None)
    process = subprocess.Popen(
        ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--disable-shm=yes",
         "--log-target=stderr", "-L", "module-native-protocol-unix socket=%s auth-anonymous=1" % server.socket,
         "-L", "module-null-sink sink_name=null"],
        env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        deadline = time.time() + 20
        while "Server Name" not in server._run("pactl", "info"):
            if time.time() > deadline or process.poll() is not None:
                raise RuntimeError("the PulseAudio server did not start")
            time.sleep(0.1)
        yield server
    finally:
        process.terminate()
        process.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
