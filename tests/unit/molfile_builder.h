// Small V2000 molfiles written column by column for the tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "lexorin/interface/messages.h"
#include "lexorin/model/state.h"

namespace lexorin_test {

struct MolAtom {
    std::string symbol;
    double x = 0, y = 0;
    int charge = 0;   // charge code of the atom block
    int valence = 0;  // valence field
    int mass = 0;     // mass difference
};

struct MolBond {
    int a, b, type, stereo = 0;
};

// Header, counts line, atom block, bond block, extra lines, "M  END".
inline std::string Molfile(const std::vector<MolAtom>& atoms, const std::vector<MolBond>& bonds,
                           const std::vector<std::string>& props = {}, int atomLists = 0) {
    std::string t = "test\n  lexorin-test\n\n";
    char line[128];
    std::snprintf(line, sizeof line, "%3zu%3zu%3d  0  0  0  0  0  0  0999 V2000\n", atoms.size(), bonds.size(),
                  atomLists);
    t += line;
    for (const MolAtom& a : atoms) {
        std::snprintf(line, sizeof line, "%10.4f%10.4f%10.4f %-3s%2d%3d  0  0  0%3d  0  0  0  0  0  0\n", a.x, a.y,
                      0.0, a.symbol.c_str(), a.mass, a.charge, a.valence);
        t += line;
    }
    for (const MolBond& b : bonds) {
        std::snprintf(line, sizeof line, "%3d%3d%3d%3d\n", b.a, b.b, b.type, b.stereo);
        t += line;
    }
    for (const std::string& p : props) t += p + "\n";
    t += "M  END\n";
    return t;
}

// Atoms of a chain of n carbons with its bonds.
inline std::vector<MolAtom> Carbons(int n) {
    std::vector<MolAtom> v;
    for (int i = 0; i < n; ++i) v.push_back({"C", 1.5 * i, 0});
    return v;
}
inline std::vector<MolBond> Chain(int n) {
    std::vector<MolBond> v;
    for (int i = 1; i < n; ++i) v.push_back({i, i + 1, 1});
    return v;
}

// The error text of number n as the naming call returns it; the error
// protocol of the state is left as it was.
inline std::string Err(int n) {
    char buf[600];
    auto& s = lexorin::St();
    const auto number = s.ErrorNumber;
    const auto abort = s.AbortFlag;
    s.ErrorNumber = n;
    s.AbortFlag = 1;
    lexorin::MakeErrorMessage(buf);
    s.ErrorNumber = number;
    s.AbortFlag = abort;
    return buf;
}

// Starts a direct stage call from a clean naming state.
inline void CleanState() {
    lexorin::FreeNamingData();
    delete[] lexorin::St().StereoAtomBlock1;
    delete[] lexorin::St().StereoAtomBlock2;
    lexorin::St() = lexorin::NamingState{};
    lexorin::FillWordTables();
    lexorin::ResetNamingState();
}

}  // namespace lexorin_test
