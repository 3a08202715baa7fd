#!/usr/bin/env python3
"""Real-window figures on an Xvfb screen: the time from starting the game to its
first frame on the screen, and the processor the game uses while the market place
stands still (Katherine has crossed it; nothing moves) - for the Linux (SDL2) build
and for kalivera.exe under Wine, side by side.

usage: bench/window_idle.py [--linux BIN] [--windows EXE] [--data DIR] [--runs N]
                            [--idle-seconds S] [--depth 24|16]
Defaults: build/kalivera, build-windows/kalivera.exe, build, 5 runs, 10 s, 24.
Either side is left out when its program is missing. Needs Xvfb, xdotool and, for
the Windows side, wine (a fresh prefix is made in a temporary folder, with the
GDI renderer and unmanaged windows).
"""
import argparse
import ctypes
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA_FILES = ["BEGIN.VOL", "RES00.VOL", "RES01.VOL", "RES02.VOL", "RES03.VOL", "RES04.VOL", "RES05.VOL", "res06.vol"]
GAME_ARGS = ["--start-scene", "BEGIN.VOL/SZ03.SZN", "--seed", "7", "--scale", "2"]
STILL_AFTER = 20.0  # seconds until the market place stands still (700 ticks and some)
CLOCK = os.sysconf("SC_CLK_TCK")


class Screen:
    """An Xvfb screen and a look at one of its pixels through Xlib."""

    def __init__(self, depth):
        self.depth = depth
        for n in range(150, 200):
            if os.path.exists(f"/tmp/.X{n}-lock"):
                continue
            self.name = f":{n}"
            self.proc = subprocess.Popen(["Xvfb", self.name, "-screen", "0", f"1024x768x{depth}", "-br",
                                          "-nolisten", "tcp"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
            self.x.XOpenDisplay.restype = ctypes.c_void_p
            self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
            self.x.XDefaultRootWindow.restype = ctypes.c_ulong
            self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
            self.x.XGetImage.restype = ctypes.POINTER(ctypes.c_int)
            self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                         ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
            self.x.XFree.argtypes = [ctypes.c_void_p]
            for _ in range(50):
                time.sleep(0.1)
                self.display = self.x.XOpenDisplay(self.name.encode())
                if self.display:
                    self.root = self.x.XDefaultRootWindow(self.display)
                    os.environ["DISPLAY"] = self.name
                    return
            self.proc.kill()
        sys.exit("window_idle: Xvfb did not start")

    def lit(self, x, y):
        """True when the screen's pixel at (x, y) is not black."""
        image = self.x.XGetImage(self.display, self.root, x, y, 1, 1, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return False
        data = ctypes.cast(image, ctypes.POINTER(ctypes.c_void_p))[2]  # after width, height, xoffset, format
        pixel = ctypes.c_uint16 if self.depth == 16 else ctypes.c_uint32
        value = ctypes.cast(data, ctypes.POINTER(pixel))[0] & 0xFFFFFF if data else 0
        self.x.XFree(data)
        self.x.XFree(image)
        return value != 0

    def close(self):
        self.proc.kill()
        self.proc.wait()


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLOCK  # utime and stime


def first_frame(screen, start):
    """Seconds from starting the game until the middle of the screen shows the market."""
    for _ in range(500):  # the last run's window has gone
        if not screen.lit(512, 384):
            break
        time.sleep(0.01)
    t0 = time.monotonic()
    game = start()
    while not screen.lit(512, 384):
        if game.poll() is not None or time.monotonic() - t0 > 60:
            sys.exit("window_idle: the game ended or showed nothing within a minute")
        time.sleep(0.002)
    seconds = time.monotonic() - t0
    stop(game)
    return seconds


def idle_use(start, seconds, others):
    """Percent of one core used by the game (and by `others`) while nothing moves."""
    game = start()
    time.sleep(STILL_AFTER)
    pids = {"game": game.pid, **others}
    before = {k: cpu_seconds(p) for k, p in pids.items()}
    time.sleep(seconds)
    after = {k: cpu_seconds(p) for k, p in pids.items()}
    stop(game)
    return {k: 100.0 * (after[k] - before[k]) / seconds for k in pids}


def stop(game):
    game.send_signal(signal.SIGTERM)
    try:
        game.wait(timeout=10)
    except subprocess.TimeoutExpired:
        game.kill()
        game.wait()


def wine_prefix(work):
    env = dict(os.environ, WINEPREFIX=os.path.join(work, "prefix"), WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=", WINEARCH="win64")
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "env": env}
    subprocess.run(["wineboot", "-i"], check=True, **quiet)
    for key, value, data in [("HKCU\\Software\\Wine\\Direct3D", "renderer", "gdi"),
                             ("HKCU\\Software\\Wine\\X11 Driver", "Managed", "N")]:
        subprocess.run(["wine", "reg", "add", key, "/v", value, "/t", "REG_SZ", "/d", data, "/f"], check=True, **quiet)
    subprocess.run(["wineserver", "-w"], env=env, check=True)
    return env


def report(name, frames, use):
    extra = ", ".join(f"{k} {v:.1f} %" for k, v in use.items() if k != "game")
    print(f"{name}: first frame after {statistics.median(frames):.2f} s (median of {len(frames)}, "
          f"{min(frames):.2f} to {max(frames):.2f}); standing still: {use['game']:.1f} % of one core"
          + (f" ({extra})" if extra else ""))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--linux", default=os.path.join(HERE, "build", "kalivera"))
    ap.add_argument("--windows", default=os.path.join(HERE, "build-windows", "kalivera.exe"))
    ap.add_argument("--data", default=os.path.join(HERE, "build"))
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--idle-seconds", type=float, default=10.0)
    ap.add_argument("--depth", type=int, default=24, choices=[16, 24])
    a = ap.parse_args()

    screen = Screen(a.depth)
    work = tempfile.mkdtemp()
    try:
        print(f"Xvfb 1024x768, {a.depth} bits; the market place at scale 2, seed 7")
        others = {"Xvfb": screen.proc.pid}
        if os.path.exists(a.linux):
            def start_linux():
                return subprocess.Popen([a.linux, "--data", a.data, "--save-dir", work, *GAME_ARGS], cwd=work,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            frames = [first_frame(screen, start_linux) for _ in range(a.runs)]
            report("Linux, SDL2", frames, idle_use(start_linux, a.idle_seconds, others))
        if os.path.exists(a.windows) and shutil.which("wine"):
            game_dir = os.path.join(work, "kalivera")
            os.makedirs(game_dir)
            shutil.copy(a.windows, game_dir)
            for name in DATA_FILES:
                shutil.copy(os.path.join(a.data, name), game_dir)
            env = wine_prefix(work)
            # A running wineserver, as a desktop session has one: the figures are the
            # program's own start, not the server's.
            server = subprocess.Popen(["wineserver", "-f", "-p"], env=env)
            try:
                def start_windows():
                    return subprocess.Popen(["wine", "./kalivera.exe", *GAME_ARGS], cwd=game_dir, env=env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                frames = [first_frame(screen, start_windows) for _ in range(a.runs)]
                use = idle_use(start_windows, a.idle_seconds, {"wineserver": server.pid, **others})
                report("Windows under Wine, DirectDraw", frames, use)
            finally:
                subprocess.run(["wineserver", "-k"], env=env)
                server.wait()
    finally:
        screen.close()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
