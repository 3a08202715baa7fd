"""Flat-band pixel art in palette-index space.

Shapes are drawn with cairo, antialiasing off, at S times the final size into a
'code' surface (red = palette index, green and blue = part id). Each shape gets
three flat bands of its material ramp: shadow everywhere, mid where the shape
overlaps itself shifted towards the light, highlight along the lit edge. The
picture is then brought down to 1x by a majority vote per S x S block (no
blending: every pixel stays an exact palette index), inner contours are drawn
where a part touches a part of another group drawn over it, and the whole gets
a one-pixel dark outline. Used by the figure generator and the interface icons.
"""
import math

import cairo
import numpy as np

LIGHT = (-0.62, -0.78)   # screen direction towards the light: from the upper left


class Ramp(tuple):
    """(highlight, mid, shadow, contour) palette indices of one material."""
    def __new__(cls, hl, mid, sh, line):
        return super().__new__(cls, (hl, mid, sh, line))


class BandPainter:
    def __init__(self, width, height, scale=4):
        self.w, self.h, self.S = width, height, scale
        self.surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width * scale, height * scale)
        self.ctx = cairo.Context(self.surface)
        self.ctx.set_antialias(cairo.ANTIALIAS_NONE)
        self.ctx.set_source_rgb(0, 0, 0)
        self.ctx.paint()
        self.parts = [None]      # part id -> (group, ramp)
        self.dots = []           # 1x pixels placed after the vote: (x, y, index)

    # -- drawing ---------------------------------------------------------------
    def _code(self, index, pid):
        self.ctx.set_source_rgb(index / 255.0, (pid >> 8) / 255.0, (pid & 255) / 255.0)

    def _path(self, path_fn, off=(0.0, 0.0)):
        ctx = self.ctx
        ctx.new_path()
        ctx.save()
        ctx.translate(off[0], off[1])
        ctx.scale(self.S, self.S)
        path_fn(ctx)
        ctx.restore()

    def shape(self, path_fn, ramp, group="body", bands=True, size=None):
        """Fills the path (drawn by path_fn(ctx) in 1x units) with the ramp's bands."""
        hl, mid, sh, _ = ramp
        pid = len(self.parts)
        self.parts.append((group, ramp))
        ctx = self.ctx
        if size is None:
            self._path(path_fn)
            x0, y0, x1, y1 = ctx.fill_extents()
            size = max(0.6 * self.S, min(x1 - x0, y1 - y0) / 2)
        else:
            size *= self.S
        self._code(sh if bands else mid, pid)
        self._path(path_fn)
        ctx.fill()
        if not bands:
            return pid
        lx, ly = LIGHT
        a, b = 0.55 * size, 0.45 * size
        ctx.save()
        self._path(path_fn)
        ctx.clip()
        self._path(path_fn, (lx * a, ly * a))
        ctx.clip()
        self._code(mid, pid)
        ctx.paint()
        ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
        self._path(path_fn)
        p1 = ctx.copy_path()
        self._path(path_fn, (-lx * b, -ly * b))
        p2 = ctx.copy_path()
        ctx.new_path()
        ctx.append_path(p1)
        ctx.append_path(p2)
        self._code(hl, pid)
        ctx.fill()
        ctx.restore()
        return pid

    def flat(self, path_fn, index, group="detail"):
        pid = len(self.parts)
        self.parts.append((group, Ramp(index, index, index, index)))
        self._code(index, pid)
        self._path(path_fn)
        self.ctx.fill()
        return pid

    def stroke(self, path_fn, index, width, group="detail"):
        pid = len(self.parts)
        self.parts.append((group, Ramp(index, index, index, index)))
        self._code(index, pid)
        self._path(path_fn)
        self.ctx.set_line_width(width * self.S)
        self.ctx.set_line_cap(cairo.LINE_CAP_ROUND)
        self.ctx.stroke()
        return pid

    def dot(self, x, y, index, only_on=None):
        """A single 1x pixel set after the vote; with only_on, only over those indices."""
        self.dots.append((int(x), int(y), index, only_on))

    # -- down to 1x --------------------------------------------------------------
    def codes(self):
        buf = np.frombuffer(self.surface.get_data(), np.uint8)
        buf = buf.reshape(self.h * self.S, self.surface.get_stride() // 4, 4)[:, :self.w * self.S]
        idx = buf[..., 2].astype(np.int32)
        pid = buf[..., 1].astype(np.int32) * 256 + buf[..., 0]
        return idx, pid

    def finish(self, outline=None, contours=True, min_cover=None, same_groups=()):
        idx, pid = self.codes()
        img, pids = majority_down(idx, pid, self.S, min_cover or (self.S * self.S * 7) // 16)
        if contours:
            img = inner_contours(img, pids, self.parts, same_groups)
        for x, y, i, only_on in self.dots:
            if 0 <= x < self.w and 0 <= y < self.h and (only_on is None or img[y, x] in only_on):
                img[y, x] = i
        if outline is not None:
            img = outer_outline(img, outline)
        return img


def majority_down(idx, pid, S, min_cover):
    H, W = idx.shape[0] // S, idx.shape[1] // S
    code = idx * 65536 + pid
    blocks = code.reshape(H, S, W, S).transpose(0, 2, 1, 3).reshape(H, W, S * S)
    counts = (blocks[..., :, None] == blocks[..., None, :]).sum(-1)
    nz = blocks != 0
    score = np.where(nz, counts.astype(np.int64) * 65536 + (blocks % 65536), -1)   # ties: later part wins
    best = np.take_along_axis(blocks, score.argmax(-1)[..., None], -1)[..., 0]
    best[nz.sum(-1) < min_cover] = 0
    return (best // 65536).astype(np.uint8), best % 65536


def _shift(a, dy, dx, fill=0):
    out = np.full_like(a, fill)
    H, W = a.shape
    out[max(0, dy):H + min(0, dy), max(0, dx):W + min(0, dx)] = a[max(0, -dy):H + min(0, -dy), max(0, -dx):W + min(0, -dx)]
    return out


def inner_contours(img, pids, parts, same_groups=()):
    """A pixel takes its material's contour colour where a part of another group,
    drawn later, touches it (4-neighbourhood)."""
    groups = sorted({p[0] for p in parts[1:]})
    gid = {g: i for i, g in enumerate(groups)}
    part_group = np.array([-1] + [gid[p[0]] for p in parts[1:]])
    part_line = np.array([0] + [p[1][3] for p in parts[1:]], np.uint8)
    alike = np.eye(max(1, len(groups)), dtype=bool)
    for a, b in same_groups:
        if a in gid and b in gid:
            alike[gid[a], gid[b]] = alike[gid[b], gid[a]] = True
    out = img.copy()
    for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0)):
        q = _shift(pids, dy, dx)
        hit = (pids > 0) & (q > pids)
        if not hit.any():
            continue
        gp, gq = part_group[pids[hit]], part_group[q[hit]]
        differ = ~alike[gp, gq]
        ys, xs = np.nonzero(hit)
        out[ys[differ], xs[differ]] = part_line[pids[hit]][differ]
    return out


def outer_outline(img, colour):
    m = img != 0
    near = np.zeros_like(m)
    for dy, dx in ((0, 1), (0, -1), (1, 0), (-1, 0)):
        near |= _shift(m, dy, dx, False)
    out = img.copy()
    out[near & ~m] = colour
    return out


# -- path helpers (1x units) ---------------------------------------------------------
def ellipse(cx, cy, rx, ry, angle=0.0):
    def fn(ctx):
        ctx.new_sub_path()
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(angle)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.close_path()
    return fn


def polygon(points):
    def fn(ctx):
        for i, (x, y) in enumerate(points):
            (ctx.move_to if i == 0 else ctx.line_to)(x, y)
        ctx.close_path()
    return fn


def rect(x, y, w, h):
    return polygon([(x, y), (x + w, y), (x + w, y + h), (x, y + h)])


def rounded(x, y, w, h, r):
    def fn(ctx):
        ctx.new_sub_path()
        ctx.arc(x + w - r, y + r, r, -math.pi / 2, 0)
        ctx.arc(x + w - r, y + h - r, r, 0, math.pi / 2)
        ctx.arc(x + r, y + h - r, r, math.pi / 2, math.pi)
        ctx.arc(x + r, y + r, r, math.pi, 3 * math.pi / 2)
        ctx.close_path()
    return fn


def capsule(ax, ay, bx, by, r):
    def fn(ctx):
        ctx.new_sub_path()
        ang = math.atan2(by - ay, bx - ax)
        ctx.arc(bx, by, r, ang - math.pi / 2, ang + math.pi / 2)
        ctx.arc(ax, ay, r, ang + math.pi / 2, ang + 3 * math.pi / 2)
        ctx.close_path()
    return fn


def line(points):
    def fn(ctx):
        for i, (x, y) in enumerate(points):
            (ctx.move_to if i == 0 else ctx.line_to)(x, y)
    return fn


def union(*fns):
    def fn(ctx):
        for f in fns:
            f(ctx)
    return fn
