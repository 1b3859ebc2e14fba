#!/usr/bin/env python3
"""R/S and E/Z labels of the stereo library for a table of molfiles.

Usage: stereo_labels.py LIBTARVEL TABLE [OUT]

TABLE is a TSV with the columns id and molfile (a path relative to the
table's folder), like the CIP validation suite's table.  Every molfile is
turned into the stereo library's request the way the naming library writes
it, AssignCip answers, and the labels ("3R 5S 7E 8E", atoms numbered as in
the molfile) are written as id<TAB>labels to OUT (standard output without
it).  A molfile that AssignCip refuses gets no labels and its result code
goes to the standard error.
"""
import ctypes
import os
import sys


def request_from_molfile(text):
    lines = text.replace("\r", "").split("\n")
    counts = lines[3]
    n, m = int(counts[0:3]), int(counts[3:6])
    out = ["%s" % counts[0:3]]
    atoms = []
    for i in range(n):
        l = lines[4 + i]
        x = l[0:10].strip().replace(".", "")
        y = l[10:20].strip().replace(".", "")
        sym = l[31:34].strip()
        atoms.append(sym)
        out.append("%s %s 0 %d 0 0 0" % (int(x), int(y), atomic_number(sym)))
    cell = [[0] * n for _ in range(n)]
    for k in range(m):
        l = lines[4 + n + k]
        a, b, t = int(l[0:3]), int(l[3:6]), int(l[6:9])
        s = int(l[9:12]) if len(l) >= 12 and l[9:12].strip() else 0
        if t > 3:
            raise ValueError("bond type %d" % t)
        cell[a - 1][b - 1] = t
        cell[b - 1][a - 1] = t
        if s == 1:
            cell[a - 1][b - 1] += 8
        elif s == 6:
            cell[a - 1][b - 1] += 16
        elif s == 4 and t != 2:
            cell[a - 1][b - 1] += 32
        # Code 3, and code 4 on a double bond ("either"), leave the plain
        # double bond; the naming library then drops the Z/E the stereo
        # library reads from the coordinates, which this script still lists.
    for i in range(n):
        out.append(" ".join(str(v) for v in cell[i]))
    return "\r\n".join(out) + "\r\n"


SYMBOLS = ("H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As "
           "Se Br Kr Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd "
           "Tb Dy Ho Er Tm Yb Lu Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U").split()


def atomic_number(sym):
    if sym in ("D", "T"):
        return 1
    return SYMBOLS.index(sym) + 1


def labels_from_answer(text):
    lines = text.split("\n")
    n = int(lines[0])
    out = {}
    for i in range(n):
        code = int(lines[1 + i].split()[1])
        if code:
            out[i + 1] = "R" if code == -1 else "S"
    for i in range(n):
        for j, v in enumerate(lines[1 + n + i].split()):
            if int(v) in (10, 18):
                out[i + 1] = out[j + 1] = "Z" if int(v) == 10 else "E"
    return " ".join("%d%s" % (k, out[k]) for k in sorted(out))


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    lib = ctypes.CDLL(argv[1])
    lib.AssignCip.argtypes = [ctypes.c_char_p, ctypes.c_int32, ctypes.c_void_p]
    lib.AssignCip.restype = ctypes.c_int32
    base = os.path.dirname(os.path.abspath(argv[2]))
    out = open(argv[3], "w") if len(argv) > 3 else sys.stdout
    with open(argv[2], encoding="utf-8") as fh:
        header = fh.readline().rstrip("\n").split("\t")
        for line in fh:
            row = dict(zip(header, line.rstrip("\n").split("\t")))
            with open(os.path.join(base, row["molfile"]), encoding="utf-8") as mf:
                try:
                    req = request_from_molfile(mf.read())
                except (ValueError, IndexError) as exc:
                    print("%s\tunreadable: %s" % (row["id"], exc), file=sys.stderr)
                    out.write("%s\t\n" % row["id"])
                    continue
            buf = ctypes.create_string_buffer(req.encode(), 62000)
            rc = lib.AssignCip(buf, 62000, None)
            if rc != 0:
                print("%s\tAssignCip %d" % (row["id"], rc), file=sys.stderr)
                out.write("%s\t\n" % row["id"])
                continue
            out.write("%s\t%s\n" % (row["id"], labels_from_answer(buf.value.decode())))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
