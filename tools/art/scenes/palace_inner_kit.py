"""Shared painting of the palace's inner rooms (the two wings, the cellar, the
bear's chamber, the empty room, the dining room, the suitors' hall, the office and
the chest room): textured fills (plaster, wood, stone, brick, glazed tiles) made
from fractal noise, rooms in one-point perspective (back wall, side walls, floor,
vault), painted ornament, carved doors, tiled stoves, casks, chests, candles and
lamps, soft shadows and light, and the finishing grain. Everything is painted
with cairo at the screen's own size (320 x 240) and handed back as RGBA arrays;
each scene's generator composes its layers from these and cuts them to the
rectangles of its manifest.

    room = Room(back=(40, 20, 280, 154), vp=(160, 96))
    c = Canvas(); ctx = c.ctx
    room.back_wall(ctx, plaster("#c89060", seed=3))
    room.floor(ctx, planks_pattern(...))
"""
import math
import random

import cairo
import numpy as np
from PIL import Image, ImageFilter

import ending_kit as ek
from ending_kit import Canvas, arch, crop, fill, flower, hexrgb, over, poly, rgrad, stack, stroke, strip, vgrad, vine

W, H = 320, 240

__all__ = ["Canvas", "arch", "crop", "fill", "flower", "over", "poly", "rgrad", "stack", "stroke", "strip", "vgrad",
           "vine"]


# ---- Colours -------------------------------------------------------------------------

def rgb255(colour):
    return tuple(int(round(v * 255)) for v in hexrgb(colour))


def mix(c1, c2, t):
    a, b = rgb255(c1), rgb255(c2)
    return "#" + "".join("%02x" % int(round(x + (y - x) * t)) for x, y in zip(a, b))


def shade(colour, t):
    """Darker (t < 0, toward a warm near-black) or lighter (t > 0, toward warm white)."""
    return mix(colour, "#1a0e0a", -t) if t < 0 else mix(colour, "#fff4dc", t)


def set_colour(ctx, colour, alpha=1.0):
    r, g, b = hexrgb(colour)
    ctx.set_source_rgba(r, g, b, alpha)


# ---- Noise and textures ---------------------------------------------------------------

def fbm(w, h, scale=(8.0, 8.0), octaves=4, seed=0, persistence=0.55):
    """Fractal value noise of w x h in about -1..1; `scale` is the size in pixels of
    the coarsest cells along x and y (a long x scale stretches it into grain)."""
    rng = np.random.default_rng(seed)
    out = np.zeros((h, w), np.float32)
    amp, total = 1.0, 0.0
    sx, sy = scale
    for _ in range(octaves):
        gw, gh = int(w / max(sx, 1)) + 3, int(h / max(sy, 1)) + 3
        grid = rng.uniform(-1, 1, (gh, gw)).astype(np.float32)
        img = Image.fromarray(grid, "F").resize((int(gw * sx), int(gh * sy)), Image.BICUBIC)
        arr = np.asarray(img)[:h, :w]
        if arr.shape != (h, w):
            arr = np.pad(arr, ((0, h - arr.shape[0]), (0, w - arr.shape[1])), mode="edge")
        out += amp * arr
        total += amp
        amp *= persistence
        sx, sy = max(sx / 2, 1), max(sy / 2, 1)
    return out / total


def _surface_from_rgb(arr):
    """A cairo image surface from an h x w x 3 float array (0..255)."""
    h, w = arr.shape[:2]
    surf = cairo.ImageSurface(cairo.FORMAT_ARGB32, w, h)
    buf = np.frombuffer(surf.get_data(), np.uint8).reshape(h, surf.get_stride() // 4, 4)
    a = np.clip(arr, 0, 255).astype(np.uint8)
    buf[:, :w, 0] = a[..., 2]
    buf[:, :w, 1] = a[..., 1]
    buf[:, :w, 2] = a[..., 0]
    buf[:, :w, 3] = 255
    surf.mark_dirty()
    return surf


def texture(base, kind="plaster", seed=0, size=(320, 240), strength=1.0, dark=None, light=None):
    """A repeating cairo pattern of a material in its base colour:
    plaster (soft mottling and specks), wood (stretched grain along x), stone
    (blotchy, cold), fur (short strokes), cloth (a fine weave), metal (brushed)."""
    w, h = size
    dark = dark or shade(base, -0.45)
    light = light or shade(base, 0.35)
    b, d, l = (np.array(rgb255(c), np.float32) for c in (base, dark, light))
    if kind == "wood":
        n = fbm(w, h, (90, 3), 3, seed) * 0.8 + fbm(w, h, (24, 1.5), 2, seed + 1) * 0.5
        n += 0.35 * np.sin(np.arange(h)[:, None] * 1.7 + fbm(w, h, (40, 6), 2, seed + 2) * 4)
        n *= 0.55
    elif kind == "stone":
        n = fbm(w, h, (22, 22), 4, seed) * 0.9 + fbm(w, h, (3, 3), 2, seed + 1) * 0.5
    elif kind == "fur":
        n = fbm(w, h, (2, 5), 2, seed) * 0.8 + fbm(w, h, (10, 10), 2, seed + 1) * 0.5
    elif kind == "cloth":
        yy, xx = np.mgrid[0:h, 0:w]
        n = 0.25 * ((xx + yy) % 2) - 0.12 + fbm(w, h, (16, 16), 2, seed) * 0.6
    elif kind == "metal":
        n = fbm(w, h, (60, 1), 2, seed) * 0.7
    else:  # plaster: broad soft mottling, a few fine specks
        n = fbm(w, h, (70, 50), 4, seed) * 0.55 + fbm(w, h, (6, 6), 2, seed + 1) * 0.25
        n += np.where(fbm(w, h, (1, 1), 1, seed + 2) > 0.9, -0.25, 0.0)
    n = np.clip(n * strength, -1, 1)[..., None]
    arr = np.where(n < 0, b + (d - b) * (-n), b + (l - b) * n)
    pat = cairo.SurfacePattern(_surface_from_rgb(arr))
    pat.set_extend(cairo.EXTEND_REPEAT)
    pat.set_filter(cairo.FILTER_NEAREST)
    return pat


def fill_pattern(ctx, pattern, dx=0.0, dy=0.0, sx=1.0, sy=1.0, keep=False):
    """Fills the current path with a texture pattern, shifted and scaled."""
    m = cairo.Matrix()
    m.scale(1.0 / sx, 1.0 / sy)
    m.translate(-dx, -dy)
    pattern.set_matrix(m)
    ctx.set_source(pattern)
    if keep:
        ctx.fill_preserve()
    else:
        ctx.fill()


def shade_path(ctx, x0, y0, x1, y1, stops):
    """A gradient of transparency over the current path (light and shadow on a
    surface already painted): stops (offset, colour, alpha)."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for off, colour, a in stops:
        r, gg, b = hexrgb(colour)
        g.add_color_stop_rgba(off, r, gg, b, a)
    ctx.set_source(g)
    ctx.fill()


def glow(ctx, cx, cy, r, colour="#ffe2a0", alpha=0.5, sy=1.0):
    """A soft pool of light (an elliptical radial gradient) over what is painted."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(1.0, sy)
    g = cairo.RadialGradient(0, 0, 0, 0, 0, r)
    rr, gg, b = hexrgb(colour)
    g.add_color_stop_rgba(0, rr, gg, b, alpha)
    g.add_color_stop_rgba(0.5, rr, gg, b, alpha * 0.35)
    g.add_color_stop_rgba(1, rr, gg, b, 0)
    ctx.set_source(g)
    ctx.arc(0, 0, r, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def soft_shadow(rgba, shape_fn, blur=2.5, alpha=0.45, colour="#140a10"):
    """Darkens rgba under a blurred shape drawn by shape_fn(ctx) (a cast or contact
    shadow). Returns a new array."""
    c = Canvas(rgba.shape[1], rgba.shape[0])
    shape_fn(c.ctx)
    set_colour(c.ctx, "#000000")
    c.ctx.fill()
    mask = Image.fromarray(c.rgba()[..., 3]).filter(ImageFilter.GaussianBlur(blur))
    m = np.asarray(mask, np.float32)[..., None] / 255.0 * alpha
    out = rgba.astype(np.float32).copy()
    col = np.array(rgb255(colour), np.float32)
    out[..., :3] = out[..., :3] * (1 - m) + col * m
    return out.astype(np.uint8)


def finish(rgba, grain=3.0, seed=7, vignette=0.35):
    """The painterly grain and a gentle darkening toward the corners."""
    out = ek.noise(rgba, grain, seed)
    if vignette:
        h, w = out.shape[:2]
        yy, xx = np.mgrid[0:h, 0:w]
        d = np.sqrt(((xx - w / 2) / (w / 2)) ** 2 + ((yy - h * 0.45) / (h * 0.62)) ** 2)
        f = 1.0 - vignette * np.clip(d - 0.55, 0, 1) ** 1.5
        o = out.astype(np.float32)
        o[..., :3] *= f[..., None]
        out = np.clip(o, 0, 255).astype(np.uint8)
    return out


def blank():
    return np.zeros((H, W, 4), np.uint8)


# ---- The room in perspective ------------------------------------------------------------

class Room:
    """A room seen from its open front: the back wall (x0, y0)..(x1, y1) facing the
    viewer, side walls and floor and ceiling receding toward the vanishing point
    vp. Points on the floor plane are (x on the back line, depth t): t = 0 at the
    back wall, 1 at the bottom of the screen."""

    def __init__(self, back, vp):
        self.x0, self.y0, self.x1, self.y1 = back
        self.vp = vp

    def floor_point(self, xb, y):
        """Where the line from the back-wall point (xb, y1) toward the viewer is at
        screen height y."""
        vx, vy = self.vp
        t = (y - vy) / (self.y1 - vy)
        return vx + (xb - vx) * t

    def ceil_point(self, xb, y):
        vx, vy = self.vp
        t = (vy - y) / (vy - self.y0)
        return vx + (xb - vx) * t

    def left_wall(self):
        """The left wall's polygon, to the screen's edge."""
        yb = self.vp[1] + (self.y1 - self.vp[1]) * (self.vp[0] - 0) / (self.vp[0] - self.x0)
        yt = self.vp[1] - (self.vp[1] - self.y0) * (self.vp[0] - 0) / (self.vp[0] - self.x0)
        return [(0, yt), (self.x0, self.y0), (self.x0, self.y1), (0, yb)]

    def right_wall(self):
        yb = self.vp[1] + (self.y1 - self.vp[1]) * (W - self.vp[0]) / (self.x1 - self.vp[0])
        yt = self.vp[1] - (self.vp[1] - self.y0) * (W - self.vp[0]) / (self.x1 - self.vp[0])
        return [(self.x1, self.y0), (W, yt), (W, yb), (self.x1, self.y1)]

    def floor(self):
        l, r = self.left_wall(), self.right_wall()
        return [(self.x0, self.y1), (self.x1, self.y1), r[2], (W, H), (0, H), l[3]]

    def ceiling(self):
        l, r = self.left_wall(), self.right_wall()
        return [(0, 0), (W, 0), r[1], (self.x1, self.y0), (self.x0, self.y0), l[0]]

    def side_point(self, side, depth, height):
        """A point on a side wall: depth 0 at the back corner, 1 at the screen edge;
        height 0 on the floor line, 1 on the ceiling line."""
        wall = self.left_wall() if side < 0 else self.right_wall()
        if side < 0:
            top_back, bot_back, top_front, bot_front = wall[1], wall[2], wall[0], wall[3]
        else:
            top_back, bot_back, top_front, bot_front = wall[0], wall[3], wall[1], wall[2]
        bx = bot_back[0] + (bot_front[0] - bot_back[0]) * depth
        by = bot_back[1] + (bot_front[1] - bot_back[1]) * depth
        ty = top_back[1] + (top_front[1] - top_back[1]) * depth
        return (bx, by + (ty - by) * height)

    def side_quad(self, side, d0, d1, h0, h1):
        return [self.side_point(side, d0, h1), self.side_point(side, d1, h1), self.side_point(side, d1, h0),
                self.side_point(side, d0, h0)]


def plank_floor(ctx, room, base, seed=1, boards=22, line="#2a160c"):
    """Boards running from the back wall toward the viewer, with grain and joints."""
    poly(ctx, room.floor())
    fill_pattern(ctx, texture(base, "wood", seed, strength=0.9), sx=1.0, sy=1.0)
    rnd = random.Random(seed)
    span = (room.x0 - 260, room.x1 + 260)
    for i in range(boards + 1):
        xb = span[0] + (span[1] - span[0]) * i / boards
        ctx.move_to(xb, room.y1)
        ctx.line_to(room.floor_point(xb, H), H)
        stroke(ctx, line, 0.6, 0.7)
    # board ends, staggered
    for i in range(boards):
        xa = span[0] + (span[1] - span[0]) * i / boards
        xb = span[0] + (span[1] - span[0]) * (i + 1) / boards
        y = room.y1 + rnd.uniform(8, 30)
        while y < H:
            ctx.move_to(room.floor_point(xa, y), y)
            ctx.line_to(room.floor_point(xb, y), y)
            stroke(ctx, line, 0.6, 0.6)
            y += rnd.uniform(30, 70) * (y - room.vp[1]) / (room.y1 - room.vp[1]) * 0.6
    poly(ctx, room.floor())
    shade_path(ctx, 0, room.y1, 0, H, [(0, "#140a06", 0.45), (0.45, "#140a06", 0.08), (1, "#000000", 0.25)])


def tile_floor(ctx, room, colours, seed=2, cols=20, grout="#2a1a12"):
    """Square tiles in perspective, in a chequer of the given colours."""
    rows = [room.y1]
    y, step = room.y1, 4.5
    while y < H:
        y += step
        step *= 1.2
        rows.append(min(y, H))
    span = list(range(-280, 600, cols))
    pats = [texture(c, "stone", seed + i, strength=0.6) for i, c in enumerate(colours)]
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        for c in range(len(span) - 1):
            pts = [(room.floor_point(span[c], ya), ya), (room.floor_point(span[c + 1], ya), ya),
                   (room.floor_point(span[c + 1], yb), yb), (room.floor_point(span[c], yb), yb)]
            poly(ctx, pts)
            fill_pattern(ctx, pats[(r + c) % len(pats)], keep=True)
            stroke(ctx, grout, 0.5, 0.8)
    poly(ctx, room.floor())
    shade_path(ctx, 0, room.y1, 0, H, [(0, "#140a06", 0.5), (0.5, "#140a06", 0.1), (1, "#000000", 0.25)])


def stone_floor(ctx, room, base, seed=3, grout="#1e1612", variation=0.18, hi="#fff0d8"):
    """Flagstones of uneven width in courses, in perspective: each stone its own
    shade, its near edge catching the light, dark joints between."""
    rnd = random.Random(seed)
    poly(ctx, room.floor())
    set_colour(ctx, grout)
    ctx.fill()
    pat = texture(base, "stone", seed, strength=0.55)
    rows = [room.y1]
    y, step = room.y1, 7.0
    while y < H:
        y += step
        step *= 1.22
        rows.append(min(y, H + 4))
    for r in range(len(rows) - 1):
        ya, yb = rows[r], rows[r + 1]
        gap = 0.5 + 0.5 * (ya - room.y1) / (H - room.y1)
        xb = -420 + rnd.uniform(0, 30)
        while xb < 900:
            xe = xb + rnd.uniform(22, 40)
            pts = [(room.floor_point(xb, ya) + gap, ya + gap * 0.6), (room.floor_point(xe, ya) - gap, ya + gap * 0.6),
                   (room.floor_point(xe, yb) - gap, yb - gap * 0.6), (room.floor_point(xb, yb) + gap, yb - gap * 0.6)]
            if pts[1][0] > -10 and pts[0][0] < W + 10:
                poly(ctx, pts)
                fill_pattern(ctx, pat, keep=True)
                set_colour(ctx, mix(base, rnd.choice(["#000000", "#fff0d8", "#6a5040"]), rnd.uniform(0, variation)),
                           0.55)
                ctx.fill()
                ctx.move_to(*pts[3])
                ctx.line_to(*pts[2])
                stroke(ctx, hi, 0.6, 0.18)
            xb = xe
    poly(ctx, room.floor())
    shade_path(ctx, 0, room.y1, 0, H, [(0, "#0a0606", 0.55), (0.45, "#0a0606", 0.12), (1, "#000000", 0.3)])


def barrel_vault(ctx, room, springing, crown, base, rib, seed=9, ribs=7, soot="#1a100c"):
    """A barrel vault running from the back wall toward the viewer: the back
    wall's top is an arch from `springing` up to `crown`, and copies of it grow
    toward the viewer about the vanishing point; every other band is a brick rib.
    Returns the back arch as a path-drawing routine (to clip the back wall)."""
    vx, vy = room.vp
    x0, x1 = room.x0, room.x1

    def arch_path(s):
        ax0, ax1 = vx + (x0 - vx) * s, vx + (x1 - vx) * s
        ys, yc = vy + (springing - vy) * s, vy + (crown - vy) * s
        cx = (ax0 + ax1) / 2
        ctx.move_to(ax0, ys)
        ctx.curve_to(ax0, ys - (ys - yc) * 0.55, cx - (cx - ax0) * 0.55, yc, cx, yc)
        ctx.curve_to(cx + (ax1 - cx) * 0.55, yc, ax1, ys - (ys - yc) * 0.55, ax1, ys)

    pat = texture(base, "plaster", seed, strength=0.6)
    brick = texture(rib, "stone", seed + 1, strength=0.7)
    scales = [1.0 + 0.13 * k * (1 + 0.1 * k) for k in range(ribs + 1)]
    ctx.rectangle(0, 0, W, springing + 40)
    fill_pattern(ctx, pat)
    for k in range(ribs, 0, -1):
        s0, s1 = scales[k - 1], scales[k]
        # the band between two arches: outer arch, back along the inner one
        arch_path(s1)
        ax0, ax1 = vx + (x0 - vx) * s1, vx + (x1 - vx) * s1
        ys1 = vy + (springing - vy) * s1
        ctx.line_to(ax1, ys1 + 400)
        ctx.line_to(ax0, ys1 + 400)
        ctx.close_path()
        fill_pattern(ctx, brick if k % 3 == 0 else pat)
        arch_path(s1)
        stroke(ctx, shade(rib, -0.5), 0.7, 0.7)
        if k % 3 == 0:
            arch_path(s1 - 0.02)
            stroke(ctx, shade(rib, 0.3), 0.5, 0.5)
    # shading: the crown darkest with soot, the haunches catching the light
    ctx.rectangle(0, 0, W, springing + 10)
    shade_path(ctx, 0, 0, 0, springing, [(0, soot, 0.55), (0.6, soot, 0.18), (1, soot, 0.0)])
    return lambda: arch_path(1.0)


def brick_courses(ctx, x0, y0, x1, y1, mortar="#3a2418", course=5, brick=12, alpha=0.55):
    """Mortar lines of brickwork over an area already painted."""
    y, row = y0, 0
    while y < y1:
        ctx.move_to(x0, y)
        ctx.line_to(x1, y)
        off = (brick / 2) * (row % 2)
        x = x0 - off
        while x < x1:
            ctx.move_to(x, y)
            ctx.line_to(x, min(y + course, y1))
            x += brick
        y += course
        row += 1
    stroke(ctx, mortar, 0.5, alpha)


# ---- Painted ornament -------------------------------------------------------------------

def bird(ctx, cx, cy, s, body="#c8302a", wing="#2e6a44", beak="#f0c040", facing=1):
    """A painted fairy-tale bird (a firebird of the vaults): body, raised wing, a
    long curling tail."""
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(facing * s, s)
    ctx.move_to(-6, 1)
    ctx.curve_to(-12, -2, -16, 4, -13, 8)
    ctx.curve_to(-10, 5, -8, 4, -6, 4)
    set_colour(ctx, wing)
    ctx.fill()
    ctx.move_to(-5, 0)
    ctx.curve_to(-3, -5, 4, -5, 6, -2)
    ctx.curve_to(7, 1, 4, 5, -1, 5)
    ctx.curve_to(-4, 5, -6, 3, -5, 0)
    set_colour(ctx, body)
    ctx.fill()
    ctx.arc(6, -3, 2.2, 0, 2 * math.pi)
    set_colour(ctx, body)
    ctx.fill()
    ctx.move_to(8, -3.5)
    ctx.line_to(10.5, -2.6)
    ctx.line_to(8, -2)
    set_colour(ctx, beak)
    ctx.fill()
    ctx.move_to(-2, -1)
    ctx.curve_to(0, -9, 3, -9, 2, -3)
    set_colour(ctx, wing)
    ctx.fill()
    ctx.arc(6.4, -3.4, 0.6, 0, 2 * math.pi)
    set_colour(ctx, "#1a0e0a")
    ctx.fill()
    ctx.restore()


def ornament_band(ctx, x0, x1, y, h, ground, petal, centre, step=12, leaf=None):
    """A painted frieze: a ground band with flowers and a running vine."""
    ctx.rectangle(x0, y, x1 - x0, h)
    set_colour(ctx, ground)
    ctx.fill()
    ctx.move_to(x0, y + h / 2)
    x = x0
    while x < x1:
        ctx.curve_to(x + step * 0.25, y + 1, x + step * 0.25, y + 1, x + step * 0.5, y + h / 2)
        ctx.curve_to(x + step * 0.75, y + h - 1, x + step * 0.75, y + h - 1, x + step, y + h / 2)
        x += step
    stroke(ctx, leaf or shade(ground, 0.45), 0.6)
    x = x0 + step / 2
    while x < x1:
        flower(ctx, x, y + h / 2, h * 0.36, petal, centre)
        x += step
    ctx.rectangle(x0, y, x1 - x0, 0.8)
    ctx.rectangle(x0, y + h - 0.8, x1 - x0, 0.8)
    set_colour(ctx, shade(ground, -0.5))
    ctx.fill()


def scatter_flowers(ctx, pts, colours, r=2.2, seed=5):
    rnd = random.Random(seed)
    for x, y in pts:
        p, c = rnd.choice(colours)
        flower(ctx, x, y, r * rnd.uniform(0.8, 1.2), p, c)


# ---- Carved door ---------------------------------------------------------------------------

def carved_door(ctx, x, y, w, h, scheme, is_open=False, seed=0, lit=1.0):
    """A palace door in a carved portal: an ogee (kokoshnik) top over twisted
    jambs, a leaf of boards with painted panels and iron straps. The door is
    (x, y, w, h) (the leaf's opening); the portal reaches 4 pixels round it and
    7 above. scheme: dict of frame, frame_dark, leaf, panel, iron, paint, beyond."""
    fr, frd = scheme["frame"], scheme["frame_dark"]
    # Portal: jambs and the ogee top.
    ctx.move_to(x - 4, y + h)
    ctx.line_to(x - 4, y + 3)
    ctx.curve_to(x - 4, y - 5, x + w * 0.35, y - 2, x + w / 2, y - 9)
    ctx.curve_to(x + w * 0.65, y - 2, x + w + 4, y - 5, x + w + 4, y + 3)
    ctx.line_to(x + w + 4, y + h)
    ctx.close_path()
    vgrad(ctx, x - 4, 0, x + w + 4, 0, [(0, shade(fr, 0.25)), (0.5, fr), (1, frd)])
    ctx.move_to(x - 4, y + h)
    ctx.line_to(x - 4, y + 3)
    ctx.curve_to(x - 4, y - 5, x + w * 0.35, y - 2, x + w / 2, y - 9)
    ctx.curve_to(x + w * 0.65, y - 2, x + w + 4, y - 5, x + w + 4, y + 3)
    ctx.line_to(x + w + 4, y + h)
    stroke(ctx, shade(frd, -0.5), 0.7)
    # Twisted jambs: diagonal cuts.
    for jx in (x - 3, x + w + 1):
        for yy in range(int(y + 4), int(y + h - 1), 3):
            ctx.move_to(jx, yy)
            ctx.line_to(jx + 2, yy + 2)
        stroke(ctx, shade(frd, -0.3), 0.5)
    # A painted boss at the top of the ogee.
    ctx.arc(x + w / 2, y - 3.5, 1.8, 0, 2 * math.pi)
    set_colour(ctx, scheme["paint"])
    ctx.fill()
    # The opening.
    ctx.move_to(x, y + h)
    ctx.line_to(x, y + 4)
    ctx.curve_to(x, y - 1, x + w / 2, y + 1, x + w / 2, y - 3)
    ctx.curve_to(x + w / 2, y + 1, x + w, y - 1, x + w, y + 4)
    ctx.line_to(x + w, y + h)
    ctx.close_path()
    if is_open:
        ctx.save()
        ctx.clip_preserve()
        vgrad(ctx, 0, y, 0, y + h, [(0, "#0c0608"), (0.7, scheme.get("beyond", "#3a2418")), (1, "#1a0e0a")])
        # The leaf swung inward, seen edge-on at the left.
        ctx.rectangle(x, y - 4, w * 0.28, h + 4)
        vgrad(ctx, x, 0, x + w * 0.28, 0, [(0, shade(scheme["leaf"], -0.1)), (1, shade(scheme["leaf"], -0.6))])
        ctx.restore()
    else:
        ctx.save()
        ctx.clip_preserve()
        fill_pattern(ctx, texture(scheme["leaf"], "wood", seed, strength=0.8, size=(64, 96)), dx=x, dy=y)
        # boards
        for bx in np.linspace(x, x + w, 5)[1:-1]:
            ctx.move_to(bx, y - 4)
            ctx.line_to(bx, y + h)
        stroke(ctx, shade(scheme["leaf"], -0.55), 0.5)
        # painted panels
        for py, ph in ((y + 6, h * 0.34), (y + 8 + h * 0.38, h * 0.4)):
            ctx.rectangle(x + 2.5, py, w - 5, ph)
            set_colour(ctx, scheme["panel"])
            ctx.fill_preserve()
            stroke(ctx, shade(scheme["panel"], -0.5), 0.6)
            flower(ctx, x + w / 2, py + ph / 2, min(w, ph) * 0.22, scheme["paint"], "#f4d060")
        # iron straps and a ring
        for sy in (y + 5, y + h - 7):
            ctx.rectangle(x + 0.5, sy, w - 1, 1.4)
            set_colour(ctx, scheme["iron"])
            ctx.fill()
        ctx.arc(x + w * 0.78, y + h * 0.55, 1.6, 0, 2 * math.pi)
        stroke(ctx, scheme["iron"], 0.7)
        # light from the left, shadow to the right
        ctx.rectangle(x, y - 4, w, h + 4)
        shade_path(ctx, x, 0, x + w, 0, [(0, "#fff0d0", 0.18 * lit), (0.5, "#000000", 0.0), (1, "#000000", 0.3)])
        ctx.restore()
    # Threshold.
    ctx.rectangle(x - 5, y + h - 1, w + 10, 2)
    set_colour(ctx, shade(frd, -0.2))
    ctx.fill()


# ---- Furniture and objects ---------------------------------------------------------------

def tiled_stove(ctx, x, y, w, h, tile="#3e8a6a", tile_hi="#b8e0c0", frame="#e8e0cc", seed=3):
    """A tall stove faced with glazed tiles, each with a painted flower, a cornice
    and a stepped crown; (x, y) top-left of the body."""
    rnd = random.Random(seed)
    # body
    ctx.rectangle(x, y, w, h)
    set_colour(ctx, frame)
    ctx.fill()
    cols, rows = max(2, int(w // 7)), max(3, int(h // 7))
    tw, th = (w - 2) / cols, (h - 10) / rows
    for r in range(rows):
        for c in range(cols):
            tx, ty = x + 1 + c * tw, y + 8 + r * th
            ctx.rectangle(tx + 0.4, ty + 0.4, tw - 0.8, th - 0.8)
            set_colour(ctx, mix(tile, "#000000", rnd.uniform(0, 0.12)))
            ctx.fill()
            ctx.rectangle(tx + 1, ty + 1, tw - 2, th - 2)
            stroke(ctx, tile_hi, 0.35, 0.6)
            flower(ctx, tx + tw / 2, ty + th / 2, min(tw, th) * 0.3, "#e8e0cc", "#e0a030")
    # cornice and crown
    ctx.rectangle(x - 2, y + 4, w + 4, 4)
    set_colour(ctx, shade(tile, -0.2))
    ctx.fill()
    for i, (dx, hh) in enumerate(((0, 4), (3, 4), (6, 3))):
        ctx.rectangle(x + dx, y - (i + 1) * 4 + 4, w - 2 * dx, hh)
        set_colour(ctx, frame if i % 2 == 0 else tile)
        ctx.fill()
    # plinth
    ctx.rectangle(x - 2, y + h - 4, w + 4, 5)
    set_colour(ctx, shade(frame, -0.3))
    ctx.fill()
    # light from the left
    ctx.rectangle(x - 2, y - 8, w + 4, h + 10)
    shade_path(ctx, x, 0, x + w, 0, [(0, "#fff4dc", 0.25), (0.45, "#000000", 0.0), (1, "#000000", 0.4)])


def cask_head(ctx, cx, cy, r, wood="#8a5a30", hoop="#3a3030", tap=True, seed=0, lit=0.25):
    """A great cask lying with its head to the viewer: staves' ends as a rim,
    the head boards, iron hoops, a brass tap."""
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    set_colour(ctx, shade(wood, -0.35))
    ctx.fill()
    ctx.arc(cx, cy, r * 0.86, 0, 2 * math.pi)
    ctx.save()
    ctx.clip_preserve()
    fill_pattern(ctx, texture(wood, "wood", seed, strength=0.9, size=(96, 96)), dx=cx, dy=cy)
    for i in range(-3, 4):
        ctx.move_to(cx - r, cy + i * r * 0.26)
        ctx.line_to(cx + r, cy + i * r * 0.26)
    stroke(ctx, shade(wood, -0.55), 0.5)
    ctx.arc(cx, cy, r * 0.86, 0, 2 * math.pi)
    rg = cairo.RadialGradient(cx - r * 0.4, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1)
    rg.add_color_stop_rgba(0, 1, 0.95, 0.8, lit)
    rg.add_color_stop_rgba(0.6, 0, 0, 0, 0)
    rg.add_color_stop_rgba(1, 0, 0, 0, 0.45)
    ctx.set_source(rg)
    ctx.fill()
    ctx.restore()
    for rr in (r * 0.98, r * 0.9):
        ctx.arc(cx, cy, rr, 0, 2 * math.pi)
        stroke(ctx, hoop, 1.0 if rr > r * 0.95 else 0.6)
    if tap:
        ctx.rectangle(cx - 1.5, cy + r * 0.35, 3, r * 0.35)
        vgrad(ctx, cx - 1.5, 0, cx + 1.5, 0, [(0, "#fff0a0"), (0.5, "#d09a30"), (1, "#6a4410")])
        ctx.rectangle(cx - 2.5, cy + r * 0.66, 5, 1.6)
        set_colour(ctx, "#b07a20")
        ctx.fill()
        ctx.rectangle(cx - 1.5, cy + r * 0.28, 3, 2)
        set_colour(ctx, "#f0d070")
        ctx.fill()


def cask_side(ctx, cx, cy, length, r, wood="#8a5a30", hoop="#2e2a2a", seed=0):
    """A small cask lying on its side, seen from the side: bulging staves and hoops,
    its head a narrow ellipse at the right."""
    x0, x1 = cx - length / 2, cx + length / 2
    ctx.move_to(x0, cy - r * 0.8)
    ctx.curve_to(x0 + length * 0.3, cy - r * 1.08, x1 - length * 0.3, cy - r * 1.08, x1, cy - r * 0.8)
    ctx.line_to(x1, cy + r * 0.8)
    ctx.curve_to(x1 - length * 0.3, cy + r * 1.08, x0 + length * 0.3, cy + r * 1.08, x0, cy + r * 0.8)
    ctx.close_path()
    ctx.save()
    ctx.clip_preserve()
    fill_pattern(ctx, texture(wood, "wood", seed, strength=0.9, size=(64, 64)), dx=x0, dy=cy)
    ctx.rectangle(x0, cy - r * 1.1, length, r * 2.2)
    shade_path(ctx, 0, cy - r, 0, cy + r, [(0, "#fff0c8", 0.35), (0.4, "#000000", 0), (1, "#000000", 0.55)])
    for hx in (x0 + length * 0.16, x0 + length * 0.34, x1 - length * 0.34, x1 - length * 0.16):
        ctx.rectangle(hx - 0.8, cy - r * 1.1, 1.6, r * 2.2)
        set_colour(ctx, hoop)
        ctx.fill()
    ctx.restore()
    ctx.save()
    ctx.translate(x1, cy)
    ctx.scale(0.32, 1.0)
    ctx.arc(0, 0, r * 0.8, 0, 2 * math.pi)
    ctx.restore()
    set_colour(ctx, shade(wood, 0.1))
    ctx.fill_preserve()
    stroke(ctx, shade(wood, -0.6), 0.5)


def chest(ctx, x, y, w, h, depth, wood="#7a3a20", iron="#3a3438", paint="#c8302a", state="shut", seed=0,
          contents=None):
    """An iron-bound chest seen from the front and a little above: front (x, y, w,
    h), the lid's top receding `depth` pixels. state: shut, open (lid raised
    against the wall, the inside dark), contents: a routine(ctx, x, y, w, depth)
    painting what lies inside an open chest."""
    top = [(x, y), (x + w, y), (x + w - depth * 0.4, y - depth), (x + depth * 0.4, y - depth)]
    if state == "shut":
        poly(ctx, top)
        fill_pattern(ctx, texture(wood, "wood", seed + 1, strength=0.8, size=(96, 64)), dx=x, dy=y)
        poly(ctx, top)
        shade_path(ctx, 0, y - depth, 0, y, [(0, "#000000", 0.2), (1, "#fff0d0", 0.2)])
        for fx in (0.08, 0.5, 0.92):
            ctx.move_to(x + w * fx, y)
            ctx.line_to(x + depth * 0.4 + (w - depth * 0.8) * fx, y - depth)
            stroke(ctx, iron, 1.6)
    else:
        # the raised lid, leaning back against the wall
        lid = [(x + depth * 0.4, y - depth), (x + w - depth * 0.4, y - depth), (x + w - depth * 0.3, y - depth - h * 0.9),
               (x + depth * 0.3, y - depth - h * 0.9)]
        poly(ctx, lid)
        fill_pattern(ctx, texture(shade(wood, -0.2), "wood", seed + 2, strength=0.8, size=(96, 64)), dx=x, dy=y)
        for fx in (0.08, 0.5, 0.92):
            ctx.move_to(x + depth * 0.4 + (w - depth * 0.8) * fx, y - depth)
            ctx.line_to(x + depth * 0.3 + (w - depth * 0.6) * fx, y - depth - h * 0.9)
            stroke(ctx, iron, 1.6)
        poly(ctx, top)
        vgrad(ctx, 0, y - depth, 0, y, [(0, "#0e0806"), (1, "#3a2014")])
        if contents:
            ctx.save()
            poly(ctx, top)
            ctx.clip()
            contents(ctx, x, y, w, depth)
            ctx.restore()
        # the front edge's thickness
        ctx.rectangle(x, y - 1.5, w, 1.5)
        set_colour(ctx, shade(wood, 0.2))
        ctx.fill()
    # front
    ctx.rectangle(x, y, w, h)
    fill_pattern(ctx, texture(wood, "wood", seed, strength=0.9, size=(96, 64)), dx=x, dy=y)
    ctx.rectangle(x + 3, y + 3, w - 6, h - 6)
    set_colour(ctx, paint, 0.35)
    ctx.fill()
    scatter_flowers(ctx, [(x + w * f, y + h * 0.5) for f in (0.28, 0.5, 0.72)], [(paint, "#f4d060")], r=h * 0.14,
                    seed=seed)
    for fx in (0.08, 0.92):
        ctx.rectangle(x + w * fx - 1.2, y, 2.4, h)
        set_colour(ctx, iron)
        ctx.fill()
    for fy in (0.12, 0.88):
        ctx.rectangle(x, y + h * fy - 0.8, w, 1.6)
        set_colour(ctx, iron)
        ctx.fill()
    for fx in (0.08, 0.92):
        for fy in (0.12, 0.88):
            ctx.arc(x + w * fx, y + h * fy, 0.9, 0, 2 * math.pi)
            set_colour(ctx, "#c8c0b0")
            ctx.fill()
    # hasp and lock plate
    ctx.rectangle(x + w / 2 - 2.5, y + 1, 5, 6)
    set_colour(ctx, iron)
    ctx.fill()
    ctx.arc(x + w / 2, y + 4.5, 0.9, 0, 2 * math.pi)
    set_colour(ctx, "#0a0808")
    ctx.fill()
    ctx.rectangle(x, y, w, h)
    shade_path(ctx, x, 0, x + w, 0, [(0, "#fff0d0", 0.15), (0.5, "#000000", 0.0), (1, "#000000", 0.35)])


def flame(ctx, x, y, phase, big=1.0, halo=0.5):
    """A small flame standing on (x, y), its shape flickering with phase 0..4,
    with a halo of warm light."""
    lean = [-0.8, 0.0, 0.9, 0.3, -0.4][phase % 5] * big
    tall = [7.0, 8.0, 6.5, 7.5, 8.5][phase % 5] * big
    if halo:
        glow(ctx, x, y - tall * 0.4, 9 * big, "#ffd890", halo)
    ctx.move_to(x - 1.6 * big, y)
    ctx.curve_to(x - 1.8 * big, y - tall * 0.4, x + lean, y - tall * 0.7, x + lean * 1.5, y - tall)
    ctx.curve_to(x + lean + 1.2 * big, y - tall * 0.5, x + 1.8 * big, y - tall * 0.3, x + 1.6 * big, y)
    ctx.close_path()
    vgrad(ctx, 0, y - tall, 0, y, [(0, "#ffd040"), (0.6, "#fff8d0"), (1, "#ff9020")])


def candle(ctx, x, base_y, height, phase=0, big=1.0, wax="#f4ecd8"):
    ctx.rectangle(x - 1.2 * big, base_y - height, 2.4 * big, height)
    vgrad(ctx, x - 1.2, 0, x + 1.2, 0, [(0, wax), (1, shade(wax, -0.3))])
    flame(ctx, x, base_y - height - 0.5, phase, 0.55 * big)


def oil_lamp(ctx, x, y, phase=0):
    """A hanging clay oil lamp on a chain, its flame in the phase given."""
    ctx.move_to(x, 0)
    ctx.line_to(x, y - 4)
    stroke(ctx, "#4a3a2a", 0.7)
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(1.0, 0.55)
    ctx.arc(0, 0, 5, 0, math.pi)
    ctx.restore()
    vgrad(ctx, x - 5, 0, x + 5, 0, [(0, "#b0703a"), (1, "#4a2814")])
    ctx.rectangle(x - 5.5, y - 1, 11, 1.6)
    set_colour(ctx, "#6a3a1c")
    ctx.fill()
    flame(ctx, x + 4, y - 1.5, phase, 0.5)


def sconce(ctx, x, y, phase=0):
    """A wall sconce of wrought iron with a candle."""
    ctx.move_to(x, y + 8)
    ctx.curve_to(x - 4, y + 6, x - 4, y + 2, x, y)
    stroke(ctx, "#2a2220", 1.0)
    ctx.rectangle(x - 3, y - 1, 6, 1.5)
    set_colour(ctx, "#3a3028")
    ctx.fill()
    candle(ctx, x, y - 1, 6, phase, 0.9)


def mica_window(ctx, x, y, w, h, frame="#6a3a1c", light="#f8e4b0", dark="#8a7a70", seed=4):
    """A small palace window glazed with mica in a lattice of lead, in a carved
    arched frame."""
    arch(ctx, x - 3, y - 3, w + 6, h + 6, (w + 6) / 2)
    set_colour(ctx, shade(frame, 0.2))
    ctx.fill()
    arch(ctx, x, y, w, h, w / 2)
    ctx.save()
    ctx.clip_preserve()
    vgrad(ctx, x, y, x + w, y + h, [(0, light), (0.6, mix(light, dark, 0.5)), (1, dark)])
    step = max(3.0, w / 5)
    for i in range(-8, 12):
        ctx.move_to(x + i * step, y)
        ctx.line_to(x + i * step + h, y + h)
        ctx.move_to(x + i * step, y)
        ctx.line_to(x + i * step - h, y + h)
    stroke(ctx, "#3a2a24", 0.5, 0.9)
    ctx.restore()
    arch(ctx, x, y, w, h, w / 2)
    stroke(ctx, shade(frame, -0.4), 0.8)


def shelf_of_plates(ctx, x, y, w, n, plate="#d8dce0"):
    for i in range(n):
        cx = x + (i + 0.5) * w / n
        ctx.arc(cx, y - 4, w / n * 0.42, 0, 2 * math.pi)
        rgrad(ctx, cx - 1.5, y - 5.5, w / n * 0.5, [(0, "#ffffff"), (0.5, plate), (1, shade(plate, -0.5))])
    ctx.rectangle(x - 1, y, w + 2, 1.5)
    set_colour(ctx, "#4a2a14")
    ctx.fill()


def cobweb(ctx, cx, cy, r, corner="tl"):
    """A cobweb in a corner: radial threads and sagging rings."""
    sx = 1 if corner in ("tl", "bl") else -1
    sy = 1 if corner in ("tl", "tr") else -1
    for k in range(5):
        a = math.pi / 2 * k / 4
        ctx.move_to(cx, cy)
        ctx.line_to(cx + sx * r * math.cos(a), cy + sy * r * math.sin(a))
    for rr in (r * 0.35, r * 0.6, r * 0.85):
        ctx.move_to(cx + sx * rr, cy)
        for k in range(1, 5):
            a = math.pi / 2 * k / 4
            am = math.pi / 2 * (k - 0.5) / 4
            ctx.curve_to(cx + sx * rr * 0.85 * math.cos(am), cy + sy * rr * 0.85 * math.sin(am),
                         cx + sx * rr * 0.85 * math.cos(am), cy + sy * rr * 0.85 * math.sin(am),
                         cx + sx * rr * math.cos(a), cy + sy * rr * math.sin(a))
    stroke(ctx, "#d8d0c4", 0.35, 0.7)


# ---- Layers of a scene -----------------------------------------------------------------------

def cut(full, rect):
    """A layer's piece of a full-screen picture: its rectangle of it."""
    x, y, w, h = rect
    return crop(full, x, y, w, h)


def only(full, mask_fn, rect):
    """The part of a full-screen picture inside the shape mask_fn(ctx) draws, cut to
    the rectangle: a near layer painted on the whole scene and cut out."""
    c = Canvas(W, H)
    mask_fn(c.ctx)
    set_colour(c.ctx, "#000000")
    c.ctx.fill()
    m = c.rgba()[..., 3] >= 128
    out = full.copy()
    out[~m] = 0
    return cut(out, rect)


def alpha_of(rgba):
    return rgba[..., 3] >= 128
