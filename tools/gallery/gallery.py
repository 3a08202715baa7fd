#!/usr/bin/env python3
"""The gallery: one screenshot of every scene of the game, taken by the headless
runner, and a contact sheet of them all.

    tools/gallery/gallery.py --runner build/kalivera --out docs/screenshots
    tools/gallery/gallery.py --runner build/kalivera --out docs/screenshots --check
    tools/gallery/gallery.py --runner build/kalivera --out build/gallery --contact build/gallery/contact.png

Each scene of the scene table (src/story/scene_table.h) is started with
--start-scene, left to settle for a few seconds of game time with a fixed seed,
and shot; the picture is written as docs/screenshots/<scene>.png at twice the
game's size (each pixel a 2x2 block, so it stays sharp). --check writes nothing:
it takes the shots again and exits 1 naming every picture that is missing or no
longer matches the game (run without --check to bring them up to date).
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
SCENE_TABLE = os.path.join(HERE, '..', '..', 'src', 'story', 'scene_table.h')
SCALE = 2
SETTLE_TICKS = 150  # three seconds: characters on their first steps, flames lit
ROW = re.compile(r'\{"([A-Z0-9]+\.VOL)",\s*"([A-Z0-9]+)\.SZN",\s*(k\w+),\s*\w+,\s*\d+,\s*\d+,\s*\d+,\s*"([^"]*)"')


def scenes(table_path=SCENE_TABLE):
    """(volume, scene, kind, English name) of every row of the scene table, in order."""
    with open(table_path, encoding='utf-8') as f:
        return [m.groups() for m in ROW.finditer(f.read())]


def script_for(kind, shot_name):
    # In a scene that is played, Esc closes the key help the start shows over it; a
    # cut scene (the title, the history) is left to play, since Esc would skip it.
    # The pointer is parked in the corner of the panel, where it covers little.
    start = '' if kind == 'kCut' else '1 key Esc\n'
    return (start + f'{SETTLE_TICKS - 10} move 319 239\n'
            f'{SETTLE_TICKS} shot {shot_name}\n')


def take(runner, data, volume, scene, kind, work):
    """The scene's screenshot at the game's size, as a paletted picture."""
    script = os.path.join(work, scene + '.txt')
    with open(script, 'w') as f:
        f.write(script_for(kind, scene + '.tga'))
    command = [runner, '--headless', '--input', script, '--seed', '1', '--language', 'en',
               '--start-scene', f'{volume}/{scene}.SZN', '--save-dir', work]
    if data:
        command += ['--data', data]
    run = subprocess.run(command, cwd=work, capture_output=True, text=True)
    shot = os.path.join(work, scene + '.tga')
    if run.returncode != 0 or not os.path.exists(shot):
        raise RuntimeError(f'{scene}: the runner failed ({run.returncode}): {run.stderr.strip()[-400:]}')
    with Image.open(shot) as picture:
        return picture.convert('RGB')


def enlarged(picture):
    return picture.resize((picture.width * SCALE, picture.height * SCALE), Image.NEAREST)


def same_picture(path, picture):
    if not os.path.exists(path):
        return False
    with Image.open(path) as stored:
        return stored.size == picture.size and stored.convert('RGB').tobytes() == picture.tobytes()


def contact_sheet(shots, columns=6):
    """All scenes at the game's size in one picture, each named under it."""
    width, height = shots[0][1].size
    label = 12
    rows = (len(shots) + columns - 1) // columns
    sheet = Image.new('RGB', (columns * (width + 4) + 4, rows * (height + label + 4) + 4), (24, 20, 18))
    draw = ImageDraw.Draw(sheet)
    for i, (name, picture) in enumerate(shots):
        x = 4 + (i % columns) * (width + 4)
        y = 4 + (i // columns) * (height + label + 4)
        sheet.paste(picture, (x, y))
        draw.text((x + 2, y + height + 1), name, fill=(236, 220, 180))
    return sheet


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument('--runner', required=True, help='the built game (build/kalivera)')
    parser.add_argument('--data', help='the game data folder (default: beside the runner)')
    parser.add_argument('--out', required=True, help='where the pictures go (docs/screenshots)')
    parser.add_argument('--contact', help='also write a contact sheet of every scene to this file')
    parser.add_argument('--check', action='store_true', help='compare with the pictures in --out; write nothing')
    args = parser.parse_args(argv)

    rows = scenes()
    if not rows:
        print(f'gallery: no scene rows found in {SCENE_TABLE}', file=sys.stderr)
        return 2
    stale = []
    shots = []
    with tempfile.TemporaryDirectory() as work:
        for volume, scene, kind, name in rows:
            picture = take(os.path.abspath(args.runner), args.data, volume, scene, kind, work)
            shots.append((f'{scene} {name}', picture))
            path = os.path.join(args.out, scene.lower() + '.png')
            big = enlarged(picture)
            if args.check:
                if not same_picture(path, big):
                    stale.append(path)
            else:
                os.makedirs(args.out, exist_ok=True)
                big.save(path, optimize=True)
    if args.contact:
        os.makedirs(os.path.dirname(os.path.abspath(args.contact)), exist_ok=True)
        contact_sheet(shots).save(args.contact, optimize=True)
    if stale:
        print('gallery: these pictures no longer show the game (run tools/gallery/gallery.py '
              '--runner build/kalivera --out docs/screenshots):', file=sys.stderr)
        for path in stale:
            print('  ' + path, file=sys.stderr)
        return 1
    print(f'gallery: {len(rows)} scenes ' + ('checked' if args.check else f'written to {args.out}'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
