// Molecule models for the ring tests, built from bond lists.
//
// A bond list is text such as "1-2 2=3 3#4": atom numbers joined by '-' for a
// single, '=' for a double and '#' for a triple bond.  Every atom is carbon
// unless listed with its atomic number.
#pragma once

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>

#include "lexorin/model/elements.h"
#include "lexorin/model/state.h"

namespace ringtest {

// Starts a clean naming state with the word tables filled.
inline void CleanState() {
    lexorin::FreeNamingData();
    lexorin::ResetNamingState();
    lexorin::FillWordTables();
    auto& s = lexorin::St();
    s.AtomCount = 0;
    for (int a = 0; a <= lexorin::kMaxAtoms + 1; ++a) {
        s.AtomElement[a] = 0;
        s.AtomValence[a] = 0;
        s.AtomCharge[a] = 0;
    }
}

// Adds the bonds of the text to the current model.
inline void AddBonds(const std::string& bonds) {
    const char* p = bonds.c_str();
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        char* end = nullptr;
        long a = std::strtol(p, &end, 10);
        char op = *end;
        long b = std::strtol(end + 1, &end, 10);
        p = end;
        lexorin::byte order = op == '=' ? 2 : op == '#' ? 3 : 1;
        lexorin::Bond(static_cast<int>(a), static_cast<int>(b)) = order;
        lexorin::Bond(static_cast<int>(b), static_cast<int>(a)) = order;
    }
}

// Loads a molecule of atomCount atoms with the given bonds and heteroatoms.
inline void Load(int atomCount, const std::string& bonds,
                 std::initializer_list<std::pair<int, int>> elements = {}) {
    CleanState();
    auto& s = lexorin::St();
    s.AtomCount = static_cast<lexorin::byte>(atomCount);
    for (int a = 1; a <= atomCount; ++a) s.AtomElement[a] = lexorin::element::kCarbon;
    for (auto [atom, element] : elements) s.AtomElement[atom] = static_cast<lexorin::byte>(element);
    lexorin::AllocateBondMatrix();
    AddBonds(bonds);
}

// The bonds of a ring through atoms first..first+size-1, in order.
inline std::string RingBonds(int first, int size) {
    std::string t;
    for (int k = 0; k < size; ++k) {
        int a = first + k, b = first + (k + 1) % size;
        t += std::to_string(a) + "-" + std::to_string(b) + " ";
    }
    return t;
}

// The bonds of a cube on atoms first..first+7 (two squares and four edges).
inline std::string CubeBonds(int first) {
    std::string t = RingBonds(first, 4) + RingBonds(first + 4, 4);
    for (int k = 0; k < 4; ++k) t += std::to_string(first + k) + "-" + std::to_string(first + 4 + k) + " ";
    return t;
}

}  // namespace ringtest
