// Small molecules for the group perception tests, written as SMILES (the
// organic subset, Kekule rings, bracket atoms with charges, '.' between
// components) and loaded straight into the molecule model.
#pragma once

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "lexorin/model/errors.h"
#include "lexorin/model/atom_codes.h"
#include "lexorin/model/elements.h"
#include "lexorin/model/state.h"
#include "molfile_builder.h"

namespace group_test {

using lexorin::byte;

// Returns the atomic number. Symbols H through Ca sit at their number's index in the table, a few
// heavier ones come from the model's element constants, and any other symbol throws.
inline int ElementNumber(const std::string& sym) {
    static const char* const kSymbols[] = {"",   "H",  "He", "Li", "Be", "B",  "C",  "N",  "O",  "F",  "Ne",
                                           "Na", "Mg", "Al", "Si", "P",  "S",  "Cl", "Ar", "K",  "Ca"};
    // Index 0 is skipped, so an empty symbol falls through to the throw.
    for (int i = 1; i < 21; ++i)
        if (sym == kSymbols[i]) return i;
    using namespace lexorin::element;
    if (sym == "Ge") return kGermanium;
    if (sym == "As") return kArsenic;
    if (sym == "Se") return kSelenium;
    if (sym == "Br") return kBromine;
    if (sym == "Sn") return kTin;
    if (sym == "Sb") return kAntimony;
    if (sym == "Te") return kTellurium;
    if (sym == "I") return kIodine;
    if (sym == "Ba") return kBarium;
    if (sym == "Bi") return kBismuth;
    throw std::runtime_error("unknown element " + sym);
}

// Charge code of the model: +1 -> 1, -1 -> 2, +2 -> 8, -2 -> 11.
inline byte ChargeCode(int charge) {
    // Any charge not listed, zero included, gives code 0.
    switch (charge) {
        case 1: return 1;
        case -1: return 2;
        case 2: return 8;
        case -2: return 11;
        default: return 0;
    }
}

// Loads the SMILES into a clean naming state (word tables filled, bond
// matrix allocated).  Returns the number of components.
inline int LoadSmiles(const std::string& smiles) {
    lexorin_test::CleanState();
    lexorin::NamingState& s = lexorin::St();
    // The bonds written at the end go through lexorin::Bond, so the matrix is allocated before the
    // atoms are read.
    lexorin::AllocateBondMatrix();
    std::vector<int> elements, charges;
    struct B { int a, b, order; };
    std::vector<B> bonds;
    std::vector<int> stack;
    // Atoms are numbered from 1 in reading order. A previous of 0 means there is no atom to bond
    // to, at the start or after a '.'. The order holds the bond symbol seen since the last atom
    // and goes back to single after each atom or ring digit.
    int previous = 0, order = 1, components = 1;
    int ringOpen[10] = {}, ringOrder[10] = {};
    for (std::size_t i = 0; i < smiles.size();) {
        char c = smiles[i];
        // A branch saves the atom it hangs from, and ')' restores it so the next atom bonds there
        // again: in "CC(=O)O" both oxygens bond to atom 2.
        if (c == '(') { stack.push_back(previous); ++i; continue; }
        if (c == ')') { previous = stack.back(); stack.pop_back(); ++i; continue; }
        if (c == '-') { order = 1; ++i; continue; }
        if (c == '=') { order = 2; ++i; continue; }
        if (c == '#') { order = 3; ++i; continue; }
        if (c == '.') { previous = 0; ++components; ++i; continue; }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            int d = c - '0';
            // The second use of a digit closes the ring. An order written at the closure wins;
            // otherwise the order written at the opening is used. Ring labels are single digits
            // only.
            if (ringOpen[d]) {
                bonds.push_back({ringOpen[d], previous, order > 1 ? order : ringOrder[d]});
                ringOpen[d] = 0;
            } else {
                ringOpen[d] = previous;
                ringOrder[d] = order;
            }
            order = 1;
            ++i;
            continue;
        }
        std::string sym;
        int charge = 0;
        if (c == '[') {
            std::size_t end = smiles.find(']', i);
            std::string in = smiles.substr(i + 1, end - i - 1);
            // The symbol is the first letter plus any lowercase letters after it, so "[SiH3]"
            // gives "Si"; hydrogen counts are not kept.
            std::size_t k = 1;
            while (k < in.size() && std::islower(static_cast<unsigned char>(in[k]))) ++k;
            sym = in.substr(0, k);
            for (; k < in.size(); ++k) {
                if (in[k] == '+') charge += 1;
                if (in[k] == '-') charge -= 1;
                // A digit right after a sign sets the charge outright: in "[Ba+2]" the '+' counts
                // +1, then the '2' makes it +2.
                if (std::isdigit(static_cast<unsigned char>(in[k])) && k > 0 && (in[k - 1] == '+' || in[k - 1] == '-'))
                    charge = (in[k - 1] == '+' ? 1 : -1) * (in[k] - '0');
            }
            i = end + 1;
        } else {
            sym = std::string(1, c);
            // Outside brackets, only Cl and Br are read as two-letter symbols.
            if (i + 1 < smiles.size() && ((c == 'C' && smiles[i + 1] == 'l') || (c == 'B' && smiles[i + 1] == 'r')))
                sym += smiles[i + 1];
            i += sym.size();
        }
        elements.push_back(ElementNumber(sym));
        charges.push_back(charge);
        int atom = static_cast<int>(elements.size());
        if (previous) bonds.push_back({previous, atom, order});
        previous = atom;
        order = 1;
    }
    s.AtomCount = static_cast<byte>(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        s.AtomElement[i + 1] = static_cast<byte>(elements[i]);
        // Valence and charge both start as the charge code, so [O-] sets each to 2.
        s.AtomValence[i + 1] = s.AtomCharge[i + 1] = ChargeCode(charges[i]);
        // A charged atom of either sign marks the cation centre as not yet chosen.
        if (charges[i]) s.CationCentre = lexorin::kCationCentreUnchosen;
        s.AtomLocantIndex[i + 1] = static_cast<byte>(i + 1);
    }
    // Each bond is stored in both directions, so either atom order reads it.
    for (const B& b : bonds) lexorin::Bond(b.a, b.b) = lexorin::Bond(b.b, b.a) = static_cast<byte>(b.order);
    // This is set only for exactly two components; with three or more it is 0, though the full
    // count is returned.
    s.TwoComponents = components == 2 ? 1 : 0;
    return components;
}

// Ends a staged run in a test: releases the run's data, closes the
// dictionary and clears the error protocol.
inline void CloseStagedRun() {
    lexorin::FreeNamingData();
    // Clearing the pointer after closing keeps a second call from closing the file again.
    if (lexorin::St().DictFile) std::fclose(lexorin::St().DictFile);
    lexorin::St().DictFile = nullptr;
    lexorin::St().ErrorNumber = lexorin::kErrNone;
    lexorin::St().AbortFlag = 0;
}

}  // namespace group_test
