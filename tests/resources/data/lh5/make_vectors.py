#!/usr/bin/env python3
"""Writes the inputs of the -lh5- test vectors (deterministic), then archives them
with Debian's `lha` (jlha-utils) using its -lh5- method: vectors.lzh.
Run from this folder: python3 make_vectors.py"""
import random
import struct
import subprocess

rng = random.Random(1234)

words = ("the a of and to in is was he for it with as his on be at by had are but from or have an they "
         "which one you were her all she there would their we him been has when who will more no if out "
         "so said what up its about into than them can only other new some could time these two may then "
         "do first any my now such like our over man me even most made after also did many before must "
         "through back years where much your way well down should because each just those people mr how "
         "too little state good very make world still own see men work long get here between both life "
         "being under never day same another know while last might us great old year off come since "
         "against go came right used take three tsar princess market hero letter road gate river").split()


def text(n):
    out = []
    line = 0
    while sum(map(len, out)) < n:
        w = rng.choice(words)
        if rng.random() < 0.08:
            w = w.capitalize()
        piece = w + (". " if rng.random() < 0.07 else ", " if rng.random() < 0.05 else " ")
        line += len(piece)
        if line > 70:
            piece += "\n"
            line = 0
        out.append(piece)
    return "".join(out)[:n].encode()


def picture(width, height):
    px = bytearray()
    for y in range(height):
        for x in range(width):
            if (x // 40 + y // 30) % 3 == 0:
                v = 16 + (x + y) // 8 % 16  # a gradient
            elif (x - 160) ** 2 + (y - 50) ** 2 < 900:
                v = 200  # a flat disc
            else:
                v = 64 + ((x * 7 + y * 13) // 20) % 8 + (rng.random() < 0.1)  # dithered sky
            px.append(v)
    return bytes(px)


def binary(records):
    out = bytearray()
    for i in range(records):
        out += struct.pack("<IHhB3x", i * 24, rng.randrange(0, 50), rng.randrange(-300, 300), rng.randrange(0, 4))
        out += bytes(rng.randrange(0, 8) for _ in range(4))
    return bytes(out)


files = {
    "text.txt": text(30000),
    "picture.raw": picture(320, 100),
    "binary.bin": binary(1500),
    "tiny.txt": b"abcabcabcabc abcabc, the tsar and the tsar and the tsar.\n" * 2,
    "runs.bin": b"\x07" * 20000 + b"\x00\x01" * 3000,
}
for name, data in files.items():
    with open(name, "wb") as f:
        f.write(data)
subprocess.run(["rm", "-f", "vectors.lzh"], check=True)
subprocess.run(["lha", "ao5q", "vectors.lzh"] + list(files), check=True)
