"""Painting helpers of the opening's pictures: a cairo canvas painted at twice the
size and brought down to the game's pixels, skies, hills, onion-domed churches,
birches, clouds, ornament, and figures from the figure generator recoloured into
flat RGB for scene sprites."""
import math
import random

import cairo
import numpy as np
from PIL import Image

import figure
from pixelkit import Ramp

SS = 2  # painted at twice the size, averaged down


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


class Canvas:
    """A w x h picture painted in 1x units on a surface SS times larger."""

    def __init__(self, w, h, clear=True):
        self.w, self.h = w, h
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, w * SS, h * SS)
        self.ctx = cairo.Context(self.surface)
        self.ctx.scale(SS, SS)
        if not clear:
            self.ctx.set_source_rgb(0, 0, 0)
            self.ctx.paint()

    def rgba(self):
        """Unpremultiplied RGBA at 1x; alpha thresholded (pictures copy index 0 as see-through)."""
        self.surface.flush()
        a = np.frombuffer(self.surface.get_data(), np.uint8).reshape(self.h * SS, self.w * SS, 4).astype(np.float32)
        b, g, r, al = a[..., 0], a[..., 1], a[..., 2], a[..., 3]
        img = np.stack([r, g, b, al], -1).reshape(self.h, SS, self.w, SS, 4).mean(axis=(1, 3))
        alpha = img[..., 3:4]
        rgb = np.where(alpha > 0, img[..., :3] * 255.0 / np.maximum(alpha, 1), 0)
        out = np.concatenate([rgb, np.where(alpha >= 128, 255, 0)], -1)
        return np.clip(out, 0, 255).astype(np.uint8)

    def save(self, path, opaque=False):
        img = self.rgba()
        if opaque:
            img[..., 3] = 255
        Image.fromarray(img, "RGBA").save(path)


def fill(ctx, colour, alpha=1.0):
    ctx.set_source_rgba(*colour, alpha)
    ctx.fill()


def vgrad(ctx, y0, y1, stops):
    g = cairo.LinearGradient(0, y0, 0, y1)
    for t, c in stops:
        g.add_color_stop_rgb(t, *c)
    ctx.set_source(g)


def rgrad(cx, cy, r, stops):
    g = cairo.RadialGradient(cx, cy, 0, cx, cy, r)
    for t, c, a in stops:
        g.add_color_stop_rgba(t, *c, a)
    return g


def ridge(ctx, x0, x1, base, y_at, bottom):
    """A filled silhouette whose top follows y_at(x) from x0 to x1."""
    ctx.new_path()
    ctx.move_to(x0, bottom)
    x = x0
    while x <= x1:
        ctx.line_to(x, y_at(x))
        x += 1
    ctx.line_to(x1, bottom)
    ctx.close_path()


def hills(ctx, x0, x1, base, amp, seed, bottom, colours):
    rnd = random.Random(seed)
    ph = [rnd.uniform(0, 6.28) for _ in range(3)]
    fr = [rnd.uniform(0.01, 0.02), rnd.uniform(0.03, 0.05), rnd.uniform(0.08, 0.12)]
    f = lambda x: base - amp * (0.6 * math.sin(x * fr[0] + ph[0]) + 0.3 * math.sin(x * fr[1] + ph[1]) +
                                0.1 * math.sin(x * fr[2] + ph[2]))
    ridge(ctx, x0, x1, base, f, bottom)
    vgrad(ctx, base - amp, bottom, colours)
    ctx.fill()
    return f


def onion(ctx, cx, base, w, h, body, light, dark, cross=None):
    """An onion dome standing on (cx, base), w wide and h tall, lit from the left."""
    ctx.new_path()
    ctx.move_to(cx - w * 0.28, base)
    ctx.curve_to(cx - w * 0.75, base - h * 0.35, cx - w * 0.55, base - h * 0.62, cx, base - h)
    ctx.curve_to(cx + w * 0.55, base - h * 0.62, cx + w * 0.75, base - h * 0.35, cx + w * 0.28, base)
    ctx.close_path()
    g = cairo.LinearGradient(cx - w / 2, 0, cx + w / 2, 0)
    g.add_color_stop_rgb(0.0, *mix(body, light, 0.3))
    g.add_color_stop_rgb(0.3, *light)
    g.add_color_stop_rgb(0.55, *body)
    g.add_color_stop_rgb(1.0, *dark)
    ctx.set_source(g)
    ctx.fill_preserve()
    ctx.set_source_rgb(*dark)
    ctx.set_line_width(0.5)
    ctx.stroke()
    if cross:
        ctx.set_source_rgb(*cross)
        ctx.set_line_width(max(1.0, h * 0.09))
        ctx.move_to(cx, base - h)
        ctx.line_to(cx, base - h - h * 0.45)
        ctx.move_to(cx - h * 0.14, base - h - h * 0.3)
        ctx.line_to(cx + h * 0.14, base - h - h * 0.3)
        ctx.stroke()


def tower(ctx, x, y, w, h, wall, shade, window=None, windows=1):
    """A drum or wall block with a shaded right side and arched windows."""
    ctx.rectangle(x, y, w, h)
    g = cairo.LinearGradient(x, 0, x + w, 0)
    g.add_color_stop_rgb(0, *wall)
    g.add_color_stop_rgb(0.6, *wall)
    g.add_color_stop_rgb(1, *shade)
    ctx.set_source(g)
    ctx.fill()
    if window:
        ww = max(1.2, w / (windows * 2.6))
        for i in range(windows):
            wx = x + (i + 0.5) * w / windows - ww / 2
            wy = y + h * 0.3
            ctx.new_path()
            ctx.move_to(wx, wy + h * 0.35)
            ctx.line_to(wx, wy + ww / 2)
            ctx.arc(wx + ww / 2, wy + ww / 2, ww / 2, math.pi, 0)
            ctx.line_to(wx + ww, wy + h * 0.35)
            ctx.close_path()
            fill(ctx, window)


def church(ctx, cx, ground, scale, wall, shade, domes, light, dark, window, cross):
    """A white church: body, five drums with onion domes (the middle one larger)."""
    s = scale
    tower(ctx, cx - 16 * s, ground - 22 * s, 32 * s, 22 * s, wall, shade, window, 4)
    # the roof line
    ctx.move_to(cx - 17 * s, ground - 22 * s)
    ctx.line_to(cx, ground - 27 * s)
    ctx.line_to(cx + 17 * s, ground - 22 * s)
    ctx.close_path()
    fill(ctx, shade)
    for dx, dw, dh, big in ((-11, 5, 8, False), (11, 5, 8, False), (0, 7, 14, True)):
        tx, tw, th = cx + dx * s - dw * s / 2, dw * s, dh * s
        tower(ctx, tx, ground - 24 * s - th, tw, th, wall, shade, window, 1)
        onion(ctx, cx + dx * s, ground - 24 * s - th, tw * 1.9, tw * (2.2 if big else 2.0),
              domes, light, dark, cross)


def birch(ctx, x, ground, h, lean, seed, leaf, leaf_light, leaf_dark):
    rnd = random.Random(seed)
    top = (x + lean, ground - h)
    # crown: clusters of leaves
    for i in range(26):
        t = rnd.uniform(0.05, 0.75)
        px = x + lean * (1 - t) + rnd.gauss(0, h * 0.13)
        py = ground - h * (1 - t * 0.9) + rnd.gauss(0, h * 0.05)
        r = rnd.uniform(h * 0.05, h * 0.1)
        c = leaf_dark if rnd.random() < 0.35 else (leaf_light if px < x + lean * (1 - t) else leaf)
        ctx.arc(px, py, r, 0, 2 * math.pi)
        fill(ctx, c, 0.95)
    # trunk: white with dark marks
    ctx.set_line_width(max(1.0, h * 0.035))
    ctx.move_to(x, ground)
    ctx.curve_to(x + lean * 0.2, ground - h * 0.4, x + lean * 0.7, ground - h * 0.7, *top)
    ctx.set_source_rgb(*hexrgb("#eae6dc"))
    ctx.stroke()
    for i in range(int(h / 6)):
        t = rnd.uniform(0.05, 0.8)
        px = x + lean * t * t
        py = ground - h * t
        ctx.rectangle(px - h * 0.017, py, h * 0.03, 0.6)
        fill(ctx, hexrgb("#3a3230"))


def cloud(ctx, cx, cy, w, h, seed, light, mid, shade):
    rnd = random.Random(seed)
    blobs = []
    for i in range(14):
        t = i / 13.0
        bx = cx - w / 2 + w * t + rnd.uniform(-3, 3)
        by = cy + rnd.uniform(-h * 0.18, h * 0.08) - h * 0.25 * math.sin(math.pi * t)
        r = h * (0.25 + 0.25 * math.sin(math.pi * t)) * rnd.uniform(0.8, 1.15)
        blobs.append((bx, by, r))
    for bx, by, r in blobs:  # shadow underside
        ctx.arc(bx + 1.2, by + 1.6, r, 0, 2 * math.pi)
        fill(ctx, shade)
    for bx, by, r in blobs:
        ctx.arc(bx, by, r, 0, 2 * math.pi)
        fill(ctx, mid)
    for bx, by, r in blobs:
        ctx.arc(bx - r * 0.25, by - r * 0.3, r * 0.6, 0, 2 * math.pi)
        fill(ctx, light)


def posterise(rgba, colours):
    """Snaps every opaque pixel to the nearest of a few RGB colours (flat sprite art)."""
    pal = np.array(colours, np.float32)
    rgb = rgba[..., :3].astype(np.float32)
    d = ((rgb[..., None, :] - pal[None, None, :, :]) ** 2).sum(-1)
    out = rgba.copy()
    out[..., :3] = pal[d.argmin(-1)].astype(np.uint8)
    out[rgba[..., 3] == 0] = 0
    return out


# ---- figures in flat RGB --------------------------------------------------------

class FlatColours:
    """Allocates stand-in indices for RGB colours, for the figure generator."""

    def __init__(self):
        self.rgb = {0: (0, 0, 0)}

    def index(self, colour):
        i = len(self.rgb)
        self.rgb[i] = tuple(int(c) for c in colour)
        return i

    def ramp(self, hi, mid, sh, line):
        return Ramp(*(self.index(hexrgb_int(c)) for c in (hi, mid, sh, line)))

    def to_rgba(self, indices):
        lut = np.zeros((256, 4), np.uint8)
        for i, c in self.rgb.items():
            lut[i] = (*c, 255 if i else 0)
        return lut[indices]


def hexrgb_int(h):
    h = h.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def hand_point(fig, direction, pose, side="R"):
    """Where a figure's hand is in its cell for a pose (for things held up)."""
    cam = figure.Camera(fig)
    rig = figure.Rig(fig, figure.YAW[direction], pose)
    rig.build()
    x, y, _ = cam.project(rig.W(getattr(rig, "hand" + side)))
    return x, y
