"""OPSIN's reading of ring names: the ring atoms with their IUPAC locants.

parse_names(names) runs OPSIN once over all names (one JVM, names on stdin,
CML out) and returns, per name, None when OPSIN cannot read it, or a Parsed
with every heavy atom (element, locant or None) and the bonds between heavy
atoms.  Presentation markup of the dictionary's names is removed by
plain_name() first, the way the naming library's final text resolves it.
"""
import os
import re
import subprocess
import xml.etree.ElementTree as ET

NS = {"c": "http://www.xml-cml.org/schema"}
JAR = os.environ.get("OPSIN_JAR", "/usr/share/java/opsin-cli.jar")


class Parsed:
    def __init__(self, elements, locants, bonds):
        self.elements = elements  # per heavy atom
        self.locants = locants    # per heavy atom: "4a", "1'", ... or None
        self.bonds = bonds        # heavy-atom index pairs

    def labels(self):
        return [e + l if l else None for e, l in zip(self.elements, self.locants)]

    def label_bonds(self):
        lab = self.labels()
        return {frozenset((lab[i], lab[j])) for i, j in self.bonds}


def plain_name(name):
    """A dictionary name as a reader sees it: vowel markers and italics
    resolved, substitute marks removed (also the named code of a template
    of a bicycle and a carbocycle)."""
    out = []
    for c in name.replace("{hydro-placeholder}", ""):
        if c in "#!|+$\\^_\"%&":
            continue
        out.append(c.lower() if c in "MEPA" else c)
    return "".join(out)


def available():
    """Why OPSIN cannot run here, or None when it can."""
    if not os.path.exists(JAR):
        return "OPSIN not found at %s (install libopsin-java: scripts/deps.sh)" % JAR
    try:
        subprocess.run(["java", "-version"], capture_output=True, timeout=60)
    except (OSError, subprocess.TimeoutExpired):
        return "java not found (install default-jre-headless: scripts/deps.sh)"
    return None


def _locant(atom):
    for l in atom.findall("c:label", NS):
        v = l.get("value") or ""
        if v[:1].isdigit():
            return v
    return None


def parse_names(names):
    names = list(names)
    if not names:
        return []
    text = "".join(n.replace("\n", " ") + "\n" for n in names)
    proc = subprocess.run(["java", "-jar", JAR, "-ocml"], input=text, capture_output=True, text=True,
                          timeout=1200)
    out = proc.stdout
    start = out.find("<?xml")
    if start < 0:
        raise RuntimeError("OPSIN gave no CML output: " + proc.stderr[-500:])
    root = ET.fromstring(out[start:])
    mols = root.findall("c:molecule", NS)
    if len(mols) != len(names):
        raise RuntimeError("OPSIN answered %d molecules for %d names" % (len(mols), len(names)))
    result = []
    for mol in mols:
        atoms = mol.find("c:atomArray", NS)
        if atoms is None:
            result.append(None)
            continue
        index, elements, locants = {}, [], []
        for atom in atoms:
            if atom.get("elementType") == "H":
                continue
            index[atom.get("id")] = len(elements)
            elements.append(atom.get("elementType"))
            locants.append(_locant(atom))
        bonds = []
        barray = mol.find("c:bondArray", NS)
        for bond in (barray if barray is not None else []):
            a, b = bond.get("atomRefs2").split()
            if a in index and b in index:
                bonds.append((index[a], index[b]))
        result.append(Parsed(elements, locants, bonds))
    return result


_INDICATED = re.compile(r"^(\d+[a-z]?'?H-)+")


def strip_indicated_hydrogen(name):
    return _INDICATED.sub("", name)


def parse_ring_names(names, accept=lambda parsed: True, highest=20):
    """Like parse_names, but a name that OPSIN reads only with indicated
    hydrogen ("benzo[de]isoquinoline" as "1H-benzo[de]isoquinoline") is read
    in a second batch with 1H- to {highest}H- in front; the first variant
    that accept() takes stands for the name.  Returns (parsed, form read)."""
    names = list(names)
    first = parse_names(names)
    result = [(p, n) if p is not None and accept(p) else (None, None) for p, n in zip(first, names)]
    retry = sorted({n for (p, _), n in zip(result, names) if p is None})
    variants = ["%dH-%s" % (h, n) for n in retry for h in range(1, highest + 1)]
    found = {}
    for v, p in zip(variants, parse_names(variants)):
        n = v.split("-", 1)[1]
        if p is not None and n not in found and accept(p):
            found[n] = (p, v)
    return [r if r[0] is not None else found.get(n, (None, None)) for r, n in zip(result, names)]
