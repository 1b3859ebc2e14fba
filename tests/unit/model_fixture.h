// A fixture for tests of the naming helpers on small hand-made molecules.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "lexorin/model/state.h"
#include "lexorin/model/skeleton_types.h"

namespace lexorin_test {

using lexorin::byte;

class ModelTest : public ::testing::Test {
protected:
    // Each test starts from freed naming data and a reset state; the per-atom arrays, the ring
    // substituent count and the prime marks are then cleared explicitly.
    void SetUp() override {
        lexorin::FreeNamingData();
        lexorin::ResetNamingState();
        lexorin::FillWordTables();
        auto& s = lexorin::St();
        // Indices 0 through kMaxAtoms + 1 are cleared, so these arrays must hold at least
        // kMaxAtoms + 2 entries.
        for (int i = 0; i <= lexorin::kMaxAtoms + 1; ++i) {
            s.AtomElement[i] = 0;
            s.AtomValence[i] = 0;
            s.AtomDoubleBondCode[i] = 0;
        }
        // The lowest-locant code reads RingSubstAtoms while this count is nonzero, so it starts at
        // 0.
        s.RingSubstAtomCount = 0;
        s.PrimeMark.clear();
        s.HeteroGroupFlag = 0;
        s.NonAlgoResultCode = lexorin::kDictionaryNameStands;
    }
    // Frees the bond matrix and the other naming data so that nothing carries into the next test.
    void TearDown() override {
        lexorin::FreeNamingData();
        lexorin::ResetNamingState();
    }

    // Atoms 1..n with the given atomic numbers and a cleared bond matrix.
    void Atoms(std::initializer_list<int> elements) {
        auto& s = lexorin::St();
        s.AtomCount = static_cast<byte>(elements.size());
        int i = 1;
        for (int e : elements) s.AtomElement[i++] = static_cast<byte>(e);
        // Called after AtomCount is set; Bond, Path and Chain write into this matrix, so they must
        // follow Atoms or Carbons.
        lexorin::AllocateBondMatrix();
    }
    // n carbon atoms.
    void Carbons(int n) {
        auto& s = lexorin::St();
        s.AtomCount = static_cast<byte>(n);
        for (int i = 1; i <= n; ++i) s.AtomElement[i] = 6;
        lexorin::AllocateBondMatrix();
    }
    // Writes both entries so the matrix stays symmetric; a later call on the same pair overwrites
    // the order, which Naphthalene uses to make ring bonds double.
    static void Bond(int a, int b, int v = 1) {
        lexorin::Bond(a, b) = static_cast<byte>(v);
        lexorin::Bond(b, a) = static_cast<byte>(v);
    }
    // Bonds along the atoms, closing the ring when ring is set.
    static void Path(std::initializer_list<int> atoms, bool ring = false) {
        std::vector<int> v(atoms);
        for (std::size_t i = 0; i + 1 < v.size(); ++i) Bond(v[i], v[i + 1]);
        // Closing a two-atom path would only rewrite its one bond, so only paths of three or more
        // atoms close.
        if (ring && v.size() > 2) Bond(v.back(), v.front());
    }
    static void Chain(int from, int to) {
        // Bonds the atoms from..to inclusive; when from >= to, no bond is made.
        for (int i = from; i < to; ++i) Bond(i, i + 1);
    }
    // Naphthalene: peripheral atoms 1..8, 9 = 4a, 10 = 8a, one Kekule form.
    void Naphthalene() {
        Carbons(10);
        Path({1, 2, 3, 4, 9, 5, 6, 7, 8, 10}, true);
        Bond(9, 10);
        // Path laid 10-1 as single; this overwrites it as double. With 2-3, 4-9, 5-6 and 7-8, each
        // atom lies in exactly one double bond, and the fusion bond 9-10 stays single.
        Bond(10, 1, 2);
        Bond(2, 3, 2);
        Bond(4, 9, 2);
        Bond(5, 6, 2);
        Bond(7, 8, 2);
    }
    // Spiro[4.5]decane: spiro atom 1, five-ring 1..5, six-ring 1,6..10.
    void SpiroDecane() {
        Carbons(10);
        Path({1, 2, 3, 4, 5}, true);
        Path({1, 6, 7, 8, 9, 10}, true);
    }

    template <class P>
    static std::vector<int> Ints(const P& s) {
        std::vector<int> v;
        for (std::size_t i = 1; i <= s.size(); ++i) v.push_back(s[i]);
        return v;
    }
    static std::vector<int> Members(const lexorin::AtomSet& set) {
        std::vector<int> v;
        // next(-1) yields the first member, and a negative value ends the walk.
        for (int a = set.next(-1); a >= 0; a = set.next(a)) v.push_back(a);
        return v;
    }
    template <class P>
    static std::string Bytes(const P& s) {
        return s.str();
    }
};

}  // namespace lexorin_test
