"""What the painted scenes of the town outside the walls share: the market's
light, sky and materials (its SVG definitions and helpers, so that every street
belongs to the same town at the same hour), the town's own painted pieces (dirt
lanes, grass, fences, sunflowers, log huts, a barn, puddles), and the way a
scene's pieces become its layer pictures: each piece is painted as SVG over the
whole 320 x 240 screen, rendered by rsvg-convert, and cut to the layer rectangle
the scene's manifest gives it; a picture of several frames is its frames' pieces
one under another. A piece that reaches outside its rectangle stops the build.

    RECTS = town_kit.rects("BEGIN.VOL", "SZ04.SZN")
    town_kit.paint(out, RECTS, {"lane": [lane_svg], "door": [shut_svg, forced_svg]}, back="lane")
"""
import math
import os
import random
import subprocess
import tempfile

import numpy as np
from PIL import Image

import market_svg as ms
import scene_manifest
from market_svg import lerp, mix, poly, pts

W, H = 320, 240
HAZE = ms.HAZE

# ---- Pictures from SVG ---------------------------------------------------------------------

EXTRA_DEFS = """
<defs>
 <linearGradient id="lane" x1="0" y1="120" x2="0" y2="240" gradientUnits="userSpaceOnUse">
  <stop offset="0" stop-color="#c8a878"/>
  <stop offset="0.4" stop-color="#a8845a"/>
  <stop offset="1" stop-color="#6e5038"/>
 </linearGradient>
 <linearGradient id="grassband" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#8aa84a"/>
  <stop offset="1" stop-color="#4e6e30"/>
 </linearGradient>
 <linearGradient id="puddle" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#c8c4c0"/>
  <stop offset="0.35" stop-color="#7a8294"/>
  <stop offset="1" stop-color="#3e3a40"/>
 </linearGradient>
 <linearGradient id="shadeDown" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#1a1028" stop-opacity="0"/>
  <stop offset="1" stop-color="#1a1028" stop-opacity="0.5"/>
 </linearGradient>
 <linearGradient id="doorway" x1="0" y1="0" x2="0" y2="1">
  <stop offset="0" stop-color="#120c14"/>
  <stop offset="1" stop-color="#3a2818"/>
 </linearGradient>
 <radialGradient id="sunflower" cx="0.4" cy="0.4" r="0.7">
  <stop offset="0" stop-color="#5a3410"/>
  <stop offset="0.7" stop-color="#3a200c"/>
  <stop offset="1" stop-color="#20120a"/>
 </radialGradient>
 <filter id="mud" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.05 0.16" numOctaves="3" seed="21" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.20  0 0 0 0 0.13  0 0 0 0 0.09  2.0 0 0 0 -0.95" result="d"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.95  0 0 0 0 0.85  0 0 0 0 0.62  -2.0 0 0 0 0.80" result="l"/>
  <feComposite in="d" in2="SourceGraphic" operator="in" result="di"/>
  <feComposite in="l" in2="SourceGraphic" operator="in" result="li"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="di"/><feMergeNode in="li"/></feMerge>
 </filter>
 <filter id="plaster" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">
  <feTurbulence type="fractalNoise" baseFrequency="0.3 0.3" numOctaves="2" seed="5" result="t"/>
  <feColorMatrix in="t" type="matrix" values="0 0 0 0 0.25  0 0 0 0 0.2  0 0 0 0 0.2  1.2 0 0 0 -0.6" result="d"/>
  <feComposite in="d" in2="SourceGraphic" operator="in" result="di"/>
  <feMerge><feMergeNode in="SourceGraphic"/><feMergeNode in="di"/></feMerge>
 </filter>
 <filter id="blur1" x="-0.2" y="-0.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation="1.2"/></filter>
 <filter id="blur4" x="-0.5" y="-0.5" width="2" height="2"><feGaussianBlur stdDeviation="4"/></filter>
</defs>
"""


def svg(body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">\n'
            + ms.DEFS + EXTRA_DEFS + "\n".join(body) + "\n</svg>\n")


def render(body, tmp, name):
    """The SVG body rendered over the whole screen: an RGBA array of 240 x 320."""
    path = os.path.join(tmp, name)
    with open(path + ".svg", "w") as f:
        f.write(svg(body))
    subprocess.run(["rsvg-convert", "-w", str(W), "-h", str(H), path + ".svg", "-o", path + ".png"], check=True)
    return np.array(Image.open(path + ".png").convert("RGBA"))


def rects(volume, scene):
    """The layer rectangles of a scene's pictures by the names its manifest gives them."""
    return scene_manifest.layer_rects(scene_manifest.scene_manifest(volume, scene))


def cut(name, rgba, rect, back=False):
    """The piece inside its rectangle, every pixel solid or clear; the back layer
    is solid everywhere. A piece painted outside its rectangle stops the build."""
    x, y, w, h = rect
    solid = rgba[..., 3] >= 128
    outside = solid.copy()
    outside[y:y + h, x:x + w] = False
    if outside.any() and not back:
        ys, xs = np.nonzero(outside)
        raise SystemExit("%s: the picture covers x %d..%d, y %d..%d, outside its rectangle %s"
                         % (name, xs.min(), xs.max(), ys.min(), ys.max(), rect))
    piece = rgba[y:y + h, x:x + w].copy()
    piece[..., 3] = np.where(solid[y:y + h, x:x + w], 255, 0)
    if back:
        piece[..., 3] = 255
    piece[piece[..., 3] == 0] = 0
    return piece


def paint(out, layer_rects, pieces, back, whole=None, solid=()):
    """Renders every piece's frames, cuts them to their rectangles and writes
    NAME.png (frames one under another). The back piece, and the pieces named in
    `solid` (painted over the whole scene), are cut fully opaque. `whole`: a path
    for the first frames of every piece laid over each other, for looking at."""
    os.makedirs(out, exist_ok=True)
    firsts = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, frames in pieces.items():
            rect = layer_rects[name]
            cells = []
            for k, body in enumerate(frames):
                rgba = render(body, tmp, "%s_%d" % (name, k))
                cells.append(cut(name, rgba, rect, back=name == back or name in solid))
                if k == 0:
                    firsts.append((rect, cells[0]))
            Image.fromarray(np.concatenate(cells, axis=0), "RGBA").save(os.path.join(out, name + ".png"))
    if whole:
        canvas = np.zeros((H, W, 4), np.uint8)
        for (x, y, w, h), cell in firsts:
            m = cell[..., 3] > 0
            canvas[y:y + h, x:x + w][m] = cell[m]
        Image.fromarray(canvas, "RGBA").save(whole)


def save_picture(out, name, rect, frames, at):
    """A layer picture of several frames drawn as RGBA arrays (figures, beasts):
    each frame laid at screen point `at` inside the layer rectangle; a frame that
    does not fit stops the build."""
    x, y, w, h = rect
    cells = []
    for k, f in enumerate(frames):
        fx, fy = at[0] - x, at[1] - y
        if fx < 0 or fy < 0 or fx + f.shape[1] > w or fy + f.shape[0] > h:
            raise SystemExit("%s: frame %d (%dx%d at %s) does not fit its rectangle %s" % (name, k, f.shape[1], f.shape[0], at, rect))
        cell = np.zeros((h, w, 4), np.uint8)
        cell[fy:fy + f.shape[0], fx:fx + f.shape[1]] = f
        cells.append(cell)
    Image.fromarray(np.concatenate(cells, axis=0), "RGBA").save(os.path.join(out, name + ".png"))


def save_strip(out, name, rgba_cells):
    """A sprite strip: cells side by side."""
    Image.fromarray(np.concatenate(rgba_cells, axis=1), "RGBA").save(os.path.join(out, name + ".png"))


# ---- The town's sky ----------------------------------------------------------------------


def cloud(cx, cy, sc, seed):
    """A fluffy afternoon cloud, lit from the low sun on the left, as over the market."""
    r = random.Random(seed)
    g = ['<g filter="url(#cloud)">']
    blobs = [(r.uniform(-1, 1) * 26 * sc, r.uniform(-0.4, 0.3) * 9 * sc, r.uniform(6, 11) * sc) for _ in range(9)]
    for bx, by, br in blobs:
        g.append(f'<ellipse cx="{cx+bx:.1f}" cy="{cy+by+2*sc:.1f}" rx="{br*1.3:.1f}" ry="{br*0.8:.1f}" fill="#a896b4"/>')
    for bx, by, br in blobs:
        g.append(f'<ellipse cx="{cx+bx-1.5*sc:.1f}" cy="{cy+by-0.5*sc:.1f}" rx="{br*1.15:.1f}" ry="{br*0.7:.1f}" '
                 f'fill="#f0d2c0"/>')
    for bx, by, br in blobs[:5]:
        g.append(f'<ellipse cx="{cx+bx-3*sc:.1f}" cy="{cy+by-2.5*sc:.1f}" rx="{br*0.7:.1f}" ry="{br*0.42:.1f}" '
                 f'fill="#fff4dc"/>')
    g.append('</g>')
    return g


def sky(height=140, clouds=((70, 26, 1.0, 1), (235, 16, 1.2, 2), (160, 58, 0.6, 3)), birds=()):
    o = [f'<rect x="0" y="0" width="320" height="{height}" fill="url(#sky)"/>',
         f'<rect x="0" y="0" width="320" height="{height}" fill="url(#sunglow)"/>']
    for c in clouds:
        o += cloud(*c)
    for bx, by in birds:
        o.append(f'<path d="M{bx-2},{by} q1,-1.2 2,0 q1,-1.2 2,0" fill="none" stroke="#3a3050" stroke-width="0.5"/>')
    return o


def treeline(y, seed, colour="#4d6e6a", haze=0.45, step=4, height=5):
    r = random.Random(seed)
    d = f"M0,{y + 8} "
    x = 0
    while x <= 320:
        d += f"L{x},{y - r.uniform(0, height):.1f} L{x+step/2},{y + 5 - r.uniform(0, 2):.1f} "
        x += step
    d += f"L320,{y + 14} L0,{y + 14} Z"
    return [f'<path d="{d}" fill="{mix(colour, HAZE, haze)}"/>']


def tree_blobs(specs, haze=0.35):
    """Soft round crowns of trees behind walls: (x, y, radius)."""
    o = ['<g filter="url(#leafy)">']
    for tx, ty, tr in specs:
        o.append(f'<circle cx="{tx}" cy="{ty}" r="{tr}" fill="{mix("#3d6a3c", HAZE, haze)}"/>')
        o.append(f'<circle cx="{tx-tr*0.25:.1f}" cy="{ty-tr*0.25:.1f}" r="{tr*0.6:.1f}" fill="{mix("#7aa050", HAZE, haze-0.05)}"/>')
    o.append('</g>')
    return o


# ---- Ground ---------------------------------------------------------------------------------


def dirt(top, seed, colour="url(#lane)", bottom=240):
    """The trodden earth of a lane from y = top down, with mud grain."""
    return [f'<rect x="0" y="{top}" width="320" height="{bottom-top}" fill="{colour}" filter="url(#mud)"/>']


def ruts(points_list, width=3.0):
    """Cart ruts: darker grooves with a lit lip, along polylines."""
    o = []
    for line in points_list:
        d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in line)
        o.append(f'<path d="{d}" fill="none" stroke="#5a3e2a" stroke-width="{width}" stroke-linecap="round" opacity="0.55"/>')
        o.append(f'<path d="{d}" fill="none" stroke="#e8cc98" stroke-width="0.7" opacity="0.5" transform="translate(0,-{width*0.55:.1f})"/>')
    return o


def puddle(cx, cy, rx, ry, seed):
    r = random.Random(seed)
    d = ""
    n = 14
    for i in range(n + 1):
        a = 2 * math.pi * i / n
        k = r.uniform(0.8, 1.15)
        x, y = cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k
        d += ("M" if i == 0 else "L") + f"{x:.1f},{y:.1f} "
    return [f'<path d="{d}Z" fill="#4a3628" opacity="0.8" transform="translate(0,1.2) scale(1.0)"/>',
            f'<path d="{d}Z" fill="url(#puddle)" opacity="0.85"/>',
            f'<ellipse cx="{cx-rx*0.25:.1f}" cy="{cy-ry*0.2:.1f}" rx="{rx*0.35:.1f}" ry="{ry*0.14:.1f}" fill="#f4e8d0" opacity="0.45"/>',
            f'<path d="{d}Z" fill="none" stroke="#3a2a1e" stroke-width="0.6" opacity="0.6"/>']


def stones(x0, x1, y0, y1, n, seed, size=1.6):
    r = random.Random(seed)
    o = []
    for _ in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        s = size * (0.6 + (y - y0) / max(1, y1 - y0) * 0.8) * r.uniform(0.7, 1.3)
        c = mix("#b8a088", "#6a5a4a", r.uniform(0, 0.6))
        o.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{s:.1f}" ry="{s*0.6:.1f}" fill="{c}" stroke="#3a2a20" stroke-width="0.35"/>')
        o.append(f'<ellipse cx="{x-s*0.25:.1f}" cy="{y-s*0.2:.1f}" rx="{s*0.45:.1f}" ry="{s*0.2:.1f}" fill="#f4e0c0" opacity="0.5"/>')
    return o


def grass(x0, x1, y, n, seed, height=5.0, colours=("#5a7a30", "#7a9a3a", "#a8b84a", "#3e5a26"), spread=3.0):
    """Tufts of grass along a line (or a band y .. y + spread)."""
    r = random.Random(seed)
    o = []
    for _ in range(n):
        x = r.uniform(x0, x1)
        yy = y + r.uniform(0, spread)
        h = height * r.uniform(0.6, 1.3)
        c = r.choice(colours)
        for k in range(3):
            dx = r.uniform(-2.2, 2.2)
            o.append(f'<path d="M{x+k*0.8:.1f},{yy:.1f} q{dx*0.3:.1f},{-h*0.6:.1f} {dx:.1f},{-h:.1f}" fill="none" '
                     f'stroke="{c}" stroke-width="0.8" stroke-linecap="round"/>')
    return o


def weeds(x, y, seed, scale=1.0):
    """A clump of burdock and nettle: broad dark leaves with lit edges."""
    r = random.Random(seed)
    o = ['<g filter="url(#leafy)">']
    for _ in range(7):
        a = r.uniform(-2.6, -0.5)
        L = r.uniform(5, 10) * scale
        lx, ly = x + math.cos(a) * L, y + math.sin(a) * L
        o.append(f'<ellipse cx="{lx:.1f}" cy="{ly:.1f}" rx="{3.2*scale:.1f}" ry="{1.8*scale:.1f}" '
                 f'transform="rotate({math.degrees(a):.0f} {lx:.1f} {ly:.1f})" fill="{r.choice(["#4e6e2c", "#3a5a24", "#6a8a34"])}"/>')
    o.append('</g>')
    return o


# ---- Fences, flowers, timber ---------------------------------------------------------------------


def wattle(x0, x1, ytop, ybot, seed, lit="#b89060", dark="#5a3e28"):
    """A wattle fence: stakes with withies woven between them."""
    r = random.Random(seed)
    o = []
    n = max(2, int((x1 - x0) / 9))
    xs = [x0 + (x1 - x0) * i / n for i in range(n + 1)]
    rows = int((ybot - ytop) / 3.2)
    for j in range(rows):
        y = ytop + 3 + j * 3.2
        d = f"M{x0-2},{y:.1f} "
        for i in range(n):
            xm = (xs[i] + xs[i + 1]) / 2
            d += f"Q{xm:.1f},{y + (1.6 if (i + j) % 2 else -1.6):.1f} {xs[i+1]:.1f},{y:.1f} "
        c = mix(lit, dark, r.uniform(0.1, 0.5))
        o.append(f'<path d="{d}" fill="none" stroke="#2a1a12" stroke-width="3.0"/>')
        o.append(f'<path d="{d}" fill="none" stroke="{c}" stroke-width="2.2"/>')
        o.append(f'<path d="{d}" fill="none" stroke="#f4dca8" stroke-width="0.5" opacity="0.45" transform="translate(0,-0.7)"/>')
    for x in xs:
        top = ytop - r.uniform(1, 5)
        o.append(f'<rect x="{x-1.4:.1f}" y="{top:.1f}" width="2.8" height="{ybot-top+2:.1f}" fill="#6a4a30" stroke="#2a1a12" stroke-width="0.4"/>')
        o.append(f'<rect x="{x-1.4:.1f}" y="{top:.1f}" width="1" height="{ybot-top+2:.1f}" fill="#c8a070" opacity="0.6"/>')
    return o


def picket_fence(x0, x1, ytop, ybot, seed, slope=0.0, lit="#a88a68", dark="#5a4636", w=4.2):
    """A fence of upright pointed boards; the top line may slope (perspective)."""
    r = random.Random(seed)
    o = []
    x = x0
    while x < x1:
        bw = w * r.uniform(0.85, 1.1)
        t = ytop + slope * (x - x0) + r.uniform(-1.5, 1.5)
        b = ybot + slope * (x - x0) * 0.2
        c = mix(lit, dark, r.uniform(0, 0.45))
        o.append(poly([(x, b), (x, t + 2), (x + bw / 2, t - 1), (x + bw, t + 2), (x + bw, b)], c,
                      'stroke="#2a1e18" stroke-width="0.4"'))
        o.append(f'<rect x="{x+0.4:.1f}" y="{t+2:.1f}" width="{bw*0.28:.1f}" height="{b-t-2:.1f}" fill="#fff0c8" opacity="0.22"/>')
        x += bw + 0.3
    for yy in (ytop + (ybot - ytop) * 0.25, ytop + (ybot - ytop) * 0.7):
        o.append(f'<line x1="{x0}" y1="{yy:.1f}" x2="{x1}" y2="{yy + slope * (x1 - x0):.1f}" stroke="#3a2a1e" stroke-width="1.2" opacity="0.6"/>')
    return o


def sunflower(x, ybase, height, lean, seed, head=6.0):
    """A tall sunflower leaning over: stalk, big leaves, a yellow head with a dark middle."""
    r = random.Random(seed)
    tx, ty = x + lean, ybase - height
    o = [f'<path d="M{x},{ybase} Q{x + lean*0.2:.1f},{ybase-height*0.6:.1f} {tx:.1f},{ty:.1f}" fill="none" '
         f'stroke="#3e5a22" stroke-width="1.6"/>',
         f'<path d="M{x},{ybase} Q{x + lean*0.2:.1f},{ybase-height*0.6:.1f} {tx:.1f},{ty:.1f}" fill="none" '
         f'stroke="#8ab050" stroke-width="0.5" transform="translate(-0.5,0)"/>']
    for k in range(4):
        t = 0.25 + k * 0.17
        lx = x + lean * 0.2 * t + (lean - lean * 0.2) * t * t
        ly = ybase - height * t
        side = -1 if k % 2 else 1
        o.append(f'<path d="M{lx:.1f},{ly:.1f} q{side*5:.1f},{-4:.1f} {side*9:.1f},{1:.1f} q{-side*5:.1f},{3:.1f} {-side*9:.1f},{-1:.1f} Z" '
                 f'fill="{r.choice(["#4a6e28", "#5a8030", "#3e5e22"])}" stroke="#22361a" stroke-width="0.4"/>')
    n = 16
    for i in range(n):
        a = 2 * math.pi * i / n
        px, py = tx + math.cos(a) * head * 0.95, ty + math.sin(a) * head * 0.75
        o.append(f'<ellipse cx="{px:.1f}" cy="{py:.1f}" rx="{head*0.42:.1f}" ry="{head*0.2:.1f}" '
                 f'transform="rotate({math.degrees(a):.0f} {px:.1f} {py:.1f})" fill="{"#f8c828" if i % 2 else "#e8a818"}" '
                 f'stroke="#8a5a10" stroke-width="0.3"/>')
    o.append(f'<ellipse cx="{tx:.1f}" cy="{ty:.1f}" rx="{head*0.62:.1f}" ry="{head*0.5:.1f}" fill="url(#sunflower)"/>')
    o.append(f'<ellipse cx="{tx-head*0.2:.1f}" cy="{ty-head*0.15:.1f}" rx="{head*0.22:.1f}" ry="{head*0.14:.1f}" fill="#8a6030" opacity="0.7"/>')
    return o


def log_ends(x, y0, y1, lh, endlit="#d8b080"):
    o = []
    n = int((y1 - y0) / lh)
    for i in range(n):
        yy = y0 + (i + 0.5) * lh
        o.append(f'<circle cx="{x:.1f}" cy="{yy:.1f}" r="{lh*0.55:.1f}" fill="{endlit}" stroke="#4a2e1e" stroke-width="0.45"/>')
        o.append(f'<circle cx="{x:.1f}" cy="{yy:.1f}" r="{lh*0.22:.1f}" fill="none" stroke="#a07048" stroke-width="0.35"/>')
    return o


def plank_door(x, y, w, h, base="#7a5434", n=4, frame="#4a3020"):
    """A frontal plank door with two battens, in its dark frame."""
    o = [f'<rect x="{x-1.2:.1f}" y="{y-1.2:.1f}" width="{w+2.4:.1f}" height="{h+1.2:.1f}" fill="{frame}"/>']
    o += ms.planks([(x, y), (x + w, y), (x + w, y + h), (x, y + h)], n, base, dirn="v", line="#2e1c12")
    for t in (0.22, 0.76):
        o.append(f'<rect x="{x:.1f}" y="{y+h*t:.1f}" width="{w:.1f}" height="2" fill="{mix(base, "#000000", 0.25)}" stroke="#2e1c12" stroke-width="0.3"/>')
    return o


def woodpile(x0, x1, ybase, height, seed):
    """Split logs stacked under a plank roof: a face of log ends."""
    r = random.Random(seed)
    o = [f'<rect x="{x0-2}" y="{ybase-height-4}" width="{x1-x0+4}" height="3" fill="#5a4a3a" stroke="#2a1e14" stroke-width="0.4"/>']
    o.append(f'<rect x="{x0}" y="{ybase-height}" width="{x1-x0}" height="{height}" fill="#3a2a1e"/>')
    rows = int(height / 3.6)
    for j in range(rows):
        y = ybase - 1.8 - j * 3.6
        x = x0 + 1.8 + (j % 2) * 1.6
        while x < x1 - 1:
            rr = r.uniform(1.5, 1.9)
            c = mix("#d8b080", "#a07850", r.uniform(0, 0.6))
            o.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{rr:.1f}" fill="{c}" stroke="#4a2e1e" stroke-width="0.35"/>')
            o.append(f'<circle cx="{x-0.4:.1f}" cy="{y-0.4:.1f}" r="{rr*0.4:.1f}" fill="none" stroke="#8a6040" stroke-width="0.25"/>')
            x += 3.5
    return o


def carved_gable(apex, left, right, colour="#e8d2a8", line="#7a5030", towel=True):
    """Carved barge boards with scallops from the apex to both eaves, and a towel board."""
    o = []
    for b in (left, right):
        o.append(f'<line x1="{apex[0]}" y1="{apex[1]}" x2="{b[0]}" y2="{b[1]}" stroke="{colour}" stroke-width="2.6"/>')
        o.append(f'<line x1="{apex[0]}" y1="{apex[1]+1.4}" x2="{b[0]}" y2="{b[1]+1.4}" stroke="{line}" stroke-width="0.5"/>')
        for i in range(1, 8):
            t = i / 8
            x, y = lerp(apex[0], b[0], t), lerp(apex[1], b[1], t) + 1.9
            o.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="0.9" fill="{colour}"/>')
    if towel:
        o.append(f'<path d="M{apex[0]-1.6},{apex[1]+1} h3.2 v10 l-1.6,2.4 l-1.6,-2.4 Z" fill="{colour}" stroke="{line}" stroke-width="0.35"/>')
    return o


def flowers(x0, x1, y0, y1, n, seed, colours=("#f8e050", "#f4f0e8", "#d84a60", "#8a7ad8")):
    r = random.Random(seed)
    o = []
    for _ in range(n):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        c = r.choice(colours)
        o.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x:.1f}" y2="{y+2.2:.1f}" stroke="#4a6a2a" stroke-width="0.5"/>')
        o.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="0.9" fill="{c}"/>')
    return o


def light_pool(cx, cy, rx, ry, opacity=0.4):
    return [f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#fff0b8" opacity="{opacity}" filter="url(#blur4)"/>']


def shadow_ellipse(cx, cy, rx, ry, opacity=0.35):
    return [f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="#2a1a30" opacity="{opacity}" filter="url(#blur1)"/>']


def rnd(seed):
    return random.Random(seed)


__all__ = ["svg", "render", "rects", "cut", "paint", "save_picture", "save_strip", "sky", "cloud", "treeline", "tree_blobs", "dirt",
           "ruts", "puddle", "stones", "grass", "weeds", "wattle", "picket_fence", "sunflower", "log_ends",
           "plank_door", "shadow_ellipse", "woodpile", "carved_gable", "flowers", "light_pool", "ms", "mix", "lerp", "poly", "pts"]
