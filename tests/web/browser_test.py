"""The game's page, played in headless Chromium: load it, let the opening run,
skip it, walk Ned into the market place, save in slot 1, reload the page, skip
the opening again and restore slot 1. The canvas, as the page shows it, must be
the headless runner's screenshot of the same input, scaled by the page's whole
factor: the same pixels, not a black canvas, and a restored game (Ned where he
walked to, not where a new game puts him). Then the page loses the focus, a key
pressed meanwhile must be ignored (Esc would open the control panel), and the
game must come back as it was when the focus returns.

Usage: browser_test.py --site BUILD-WEB/web --runner BUILD/kalivera [--out DIR]
"""

import argparse
import io
import os
import shutil
import subprocess
import sys
import tempfile

from PIL import Image, ImageChops

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402

WALK_TO = (100, 180)  # a game pixel of the market place's ground

# The player's input, by game tick since the page (or the runner) started; the
# same lists drive the browser and the headless runner.
FIRST_VISIT = [
    (100, 'key', 'Esc'),       # the opening has run a while: skip it
    (200, 'key', 'Esc'),       # the control panel ...
    (240, 'key', 'F7'),        # ... and its walk verb
    (280, 'click', WALK_TO),   # Ned walks into the market place
    # Katherine has crossed the square and left it by now, so the scene stands still.
    (1000, 'key', 'F4'),       # the save menu, on slot 13 ...
    (1010, 'key', 'Left'),
    (1015, 'key', 'Left'),
    (1020, 'key', 'Left'),     # ... moved to slot 1
    (1030, 'key', 'Enter'),
    (1040, 'text', 'web'),
    (1050, 'key', 'Enter'),    # the description
    (1060, 'key', 'Enter'),    # save
]
SECOND_VISIT = [
    (100, 'key', 'Esc'),
    (200, 'key', 'F5'),        # the restore menu
    (210, 'key', 'Left'),
    (215, 'key', 'Left'),
    (220, 'key', 'Left'),
    (230, 'key', 'Enter'),
    (240, 'key', 'Enter'),
    (250, 'key', 'Enter'),     # restore slot 1
    (300, 'move', WALK_TO),    # the pointer where it was (the page may have moved it on reload)
    (400, 'shot', 'restored'),
    (410, 'focus', 'off'),
    (420, 'key', 'Esc'),       # ignored: the game stands still without the focus
    (440, 'focus', 'on'),
    (500, 'shot', 'refocused'),
]


def fail(message):
    print('browser test: ' + message, file=sys.stderr)
    sys.exit(1)


# ---- The headless runner ----------------------------------------------------

def script_lines(steps):
    lines = []
    for tick, verb, arg in steps:
        if verb in ('click', 'move'):
            lines.append('%d %s %d %d' % (tick, verb, arg[0], arg[1]))
        elif verb == 'shot':
            lines.append('%d shot %s.tga' % (tick, arg))
        else:
            lines.append('%d %s %s' % (tick, verb, arg))
    return lines


def run_headless(runner, work, name, lines):
    script = os.path.join(work, name + '.txt')
    with open(script, 'w') as f:
        f.write('\n'.join(lines) + '\n')
    data = os.path.dirname(os.path.abspath(runner))
    done = subprocess.run([runner, '--headless', '--input', script, '--data', data, '--save-dir', work, '--seed', '3'],
                          cwd=work, capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        fail('the headless runner failed on %s: %s' % (name, done.stderr))


# ---- The browser ------------------------------------------------------------

def ticks(page):
    return page.evaluate('typeof Module !== "undefined" && Module._kalivera_ticks ? Module._kalivera_ticks() : -1')


def wait_ticks(page, tick):
    page.wait_for('Module._kalivera_ticks && Module._kalivera_ticks() >= %d' % tick, timeout=120,
                  what='game tick %d (at %s)' % (tick, ticks(page)))


def canvas_rect(page):
    r = page.evaluate('(() => { const r = document.getElementById("canvas").getBoundingClientRect();'
                      ' return [r.left, r.top, r.width, r.height]; })()')
    left, top, width, height = r
    factor = width / 320
    if factor < 1 or factor != int(factor) or height != 240 * factor:
        fail('the canvas is %gx%g CSS pixels: not the frame scaled by a whole factor' % (width, height))
    if left != int(left) or top != int(top):
        fail('the canvas stands at (%g, %g), between pixels' % (left, top))
    return int(left), int(top), int(factor)


def capture_canvas(page):
    left, top, factor = canvas_rect(page)
    png = page.screenshot(left, top, 320 * factor, 240 * factor)
    return Image.open(io.BytesIO(png)).convert('RGB')


def play(page, steps):
    """Plays the steps; returns the canvas pictures taken, by name."""
    left, top, factor = canvas_rect(page)
    shots = {}
    for tick, verb, arg in steps:
        wait_ticks(page, tick)
        if verb == 'key':
            page.key(arg)
        elif verb == 'text':
            page.type_text(arg)
        elif verb == 'shot':
            shots[arg] = capture_canvas(page)
        elif verb == 'focus':
            page.evaluate('window.dispatchEvent(new FocusEvent("%s"))' % ('focus' if arg == 'on' else 'blur'))
        else:
            x, y = left + (arg[0] + 0.5) * factor, top + (arg[1] + 0.5) * factor
            if verb == 'click':
                page.click(x, y)
            else:
                page.mouse('mouseMoved', x, y)
    return shots


def start_game(page):
    page.wait_for('typeof Module !== "undefined" && Module.kaliveraTimes && Module.kaliveraTimes.firstFrame',
                  timeout=120, what='the first frame')


def play_in_browser(site, out):
    server = chromium.StaticServer(site)
    browser = chromium.Browser()
    try:
        page = browser.open_page()
        page.navigate(server.url + 'index.html?seed=3')
        start_game(page)
        play(page, FIRST_VISIT)
        page.wait_for('Module.kaliveraSaves.writes >= 1 && Module.kaliveraSaves.settled()', timeout=30,
                      what='the save to reach the browser\'s store')
        page.reload()
        start_game(page)
        shots = play(page, SECOND_VISIT)
        for name, picture in shots.items():
            picture.save(os.path.join(out, name + '.png'))
        return shots, canvas_rect(page)[2], page.console_messages()
    finally:
        browser.close()
        server.close()


# ---- The comparison ---------------------------------------------------------

def lit_share(image):
    pixels = list(image.getdata())
    return sum(1 for p in pixels if max(p) > 16) / len(pixels)


def differing_pixels(a, b):
    return sum(1 for p in ImageChops.difference(a, b).getdata() if p != (0, 0, 0))


def compare(name, canvas, runner_shot, factor, out, console):
    expected = Image.open(runner_shot).convert('RGB').resize((320 * factor, 240 * factor), Image.NEAREST)
    expected.save(os.path.join(out, name + '_expected.png'))
    if lit_share(expected) < 0.25:
        fail('the headless runner\'s picture %s is mostly black: the input no longer reaches the market place' % name)
    if lit_share(canvas) < 0.25:
        fail('the canvas is black at %s (%s)\n%s' % (name, os.path.join(out, name + '.png'), '\n'.join(console)))
    differing = differing_pixels(canvas, expected)
    if differing:
        ImageChops.difference(canvas, expected).save(os.path.join(out, name + '_difference.png'))
        fail('the canvas and the runner\'s screenshot differ at %s in %d of %d pixels; see %s\n%s'
             % (name, differing, canvas.width * canvas.height, out, '\n'.join(console)))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--site', required=True)
    parser.add_argument('--runner', required=True)
    parser.add_argument('--out', help='where the pictures are kept (default: a temporary folder)')
    options = parser.parse_args()
    options.runner = os.path.abspath(options.runner)
    work = tempfile.mkdtemp(prefix='kalivera-browser-test-')
    out = options.out or tempfile.mkdtemp(prefix='kalivera-browser-pictures-')
    os.makedirs(out, exist_ok=True)
    try:
        run_headless(options.runner, work, 'first', script_lines(FIRST_VISIT))
        if not os.path.exists(os.path.join(work, 'save1')):
            fail('the headless runner saved nothing in slot 1')
        run_headless(options.runner, work, 'second', script_lines(SECOND_VISIT))

        shots, factor, console = play_in_browser(options.site, out)
        for name in [arg for _, verb, arg in SECOND_VISIT if verb == 'shot']:
            compare(name, shots[name], os.path.join(work, name + '.tga'), factor, out, console)
        print('browser test: loaded, played, saved, reloaded, restored, lost and regained the focus; the canvas '
              '(scale %d) is the runner\'s picture, pixel for pixel' % factor)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == '__main__':
    main()
