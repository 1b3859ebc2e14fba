#!/usr/bin/python3
"""Writes ring records for the dictionary sources from OPSIN's CML output.

    opsin_ring.py NAME [NAME ...]

For each fused ring name OPSIN parses, prints a 'ring' record with the ring
atoms labelled by element and IUPAC locant and the bonds between them.  The
house name, the CAS name, kind and hydrogenation code are filled in with
plain defaults: review them before the record goes into dict/rings.dict.
"""
import subprocess
import sys
import xml.etree.ElementTree as ET

NS = {"c": "http://www.xml-cml.org/schema"}


def record(name):
    out = subprocess.run(["java", "-jar", "/usr/share/java/opsin-cli.jar", "-ocml"], input=name + "\n",
                         capture_output=True, text=True, timeout=120).stdout
    mol = ET.fromstring(out).find("c:molecule", NS)
    labels = {}
    order = []
    for atom in mol.find("c:atomArray", NS):
        if atom.get("elementType") == "H":
            continue
        locant = next((l.get("value") for l in atom.findall("c:label", NS) if l.get("value")[0].isdigit()), None)
        if locant is None:
            raise SystemExit(f"{name}: atom {atom.get('id')} has no locant")
        labels[atom.get("id")] = atom.get("elementType") + locant
        order.append(atom.get("id"))
    bonds = []
    for bond in mol.find("c:bondArray", NS):
        a, b = bond.get("atomRefs2").split()
        if a in labels and b in labels:
            bonds.append(f"{labels[a]}-{labels[b]}")
    lines = [f"# {name}: numbering from OPSIN", f'ring kind=1 hydro=1 name="{name}"',
             "  atoms " + " ".join(labels[i] for i in order)]
    for i in range(0, len(bonds), 8):
        lines.append("  bond " + " ".join(bonds[i:i + 8]))
    lines.append("end")
    return "\n".join(lines)


if __name__ == "__main__":
    print("\n\n".join(record(n) for n in sys.argv[1:]))
