// Hand-built dictionary files and small molecules for the tests of the
// dictionary readers and the matcher.  The encoder here is written from the
// file layout on its own, so the readers are checked against an independent
// writer.
#pragma once

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "lexorin/analysis/dictionary.h"
#include "lexorin/model/state.h"

namespace dict_test {

using lexorin::byte;
using Bytes = std::vector<byte>;
using Key = std::array<byte, 18>;

struct Step {
    byte op = 0, link = 0, back = 0, element = 0;
    Bytes partners = {};
    byte minConn = 0, maxConn = 4, unsat = 0, nsum = 0;
    byte locantNumber = 0, locantLetter = ' ', charge = 0;
};

struct Record {
    std::vector<Step> steps;
    std::string name;  // kind byte first
    int padding = 0;   // extra body bytes after the fields
};

inline Bytes Encode(const Record& r) {
    Bytes body{0, static_cast<byte>(r.steps.size())};
    for (const Step& s : r.steps) {
        Bytes f{0, s.op, s.link, s.back, s.element, static_cast<byte>(s.partners.size())};
        f.insert(f.end(), s.partners.begin(), s.partners.end());
        f.insert(f.end(), {s.minConn, s.maxConn, s.unsat, s.nsum});
        body.insert(body.end(), f.begin(), f.end());
    }
    body.push_back(static_cast<byte>(r.name.size()));
    body.insert(body.end(), r.name.begin(), r.name.end());
    byte kind = r.name.empty() ? 0 : static_cast<byte>(r.name[0]);
    for (const Step& s : r.steps) {
        if (kind == 0xFE) body.push_back(s.charge);
        else if (kind != 0xFD) body.insert(body.end(), {s.locantNumber, s.locantLetter});
    }
    body.insert(body.end(), static_cast<std::size_t>(r.padding), 0xEE);
    Bytes out{static_cast<byte>(body.size() >> 8), static_cast<byte>(body.size() & 0xFF)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

inline void PutLE(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<byte>(v >> (8 * i));
}

struct Section {
    Key key;
    std::vector<Record> records;
};

inline Bytes BuildFile(const std::vector<Record>& groups, const std::vector<Section>& sections) {
    std::size_t indexEnd = 4 + 22 * sections.size();
    Bytes file(indexEnd, 0);
    PutLE(file, 0, static_cast<std::uint32_t>(indexEnd));
    for (const Record& r : groups) {
        Bytes e = Encode(r);
        file.insert(file.end(), e.begin(), e.end());
    }
    for (std::size_t k = 0; k < sections.size(); ++k) {
        PutLE(file, 4 + 22 * k, static_cast<std::uint32_t>(file.size()));
        std::copy(sections[k].key.begin(), sections[k].key.end(), file.begin() + 8 + 22 * k);
        for (const Record& r : sections[k].records) {
            Bytes e = Encode(r);
            file.insert(file.end(), e.begin(), e.end());
        }
    }
    return file;
}

inline Key MakeKey(std::initializer_list<int> bytes) {
    Key k{};
    std::size_t i = 0;
    for (int b : bytes) k[i++] = static_cast<byte>(b);
    return k;
}

// Writes bytes to a temporary file and opens it as the dictionary of this
// thread; the file goes when the object does.
struct OpenDict {
    std::filesystem::path path;
    explicit OpenDict(const Bytes& bytes) {
        char tmpl[] = "/tmp/lexorin-dict-XXXXXX";
        int fd = mkstemp(tmpl);
        path = tmpl;
        if (fd >= 0) {
            if (!bytes.empty() && write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) path.clear();
            close(fd);
        }
        lexorin::St().DictFile = std::fopen(path.c_str(), "rb");
        // As a naming call does when it opens its dictionary.
        lexorin::ClearCurrentRecord();
    }
    ~OpenDict() {
        if (lexorin::St().DictFile) std::fclose(lexorin::St().DictFile);
        lexorin::St().DictFile = nullptr;
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

struct BondSpec {
    int a, b, order;
};

// Sets up a molecule model: elements of atoms 1..n, bonds, charge codes.
inline void SetMolecule(std::initializer_list<int> elements, std::initializer_list<BondSpec> bonds,
                        std::initializer_list<std::pair<int, int>> charges = {}) {
    lexorin::NamingState& s = lexorin::St();
    lexorin::FreeNamingData();
    lexorin::AllocateBondMatrix();
    s.AtomCount = 0;
    for (int e : elements) {
        ++s.AtomCount;
        s.AtomElement[s.AtomCount] = static_cast<byte>(e);
        s.AtomCharge[s.AtomCount] = 0;
    }
    for (const BondSpec& b : bonds) {
        lexorin::Bond(b.a, b.b) = static_cast<byte>(b.order);
        lexorin::Bond(b.b, b.a) = static_cast<byte>(b.order);
    }
    for (auto [atom, code] : charges) s.AtomCharge[atom] = static_cast<byte>(code);
    s.RingAtomSet.clear();
}

inline lexorin::AtomSet AllAtoms() {
    lexorin::AtomSet all;
    for (int a = 1; a <= lexorin::St().AtomCount; ++a) all.add(static_cast<unsigned>(a));
    return all;
}

// Loads a record into the current-record tables through the reader, with the
// pattern charges cleared first as the group scan does.
inline bool LoadRecord(const Record& r) {
    for (auto& p : lexorin::Dict().Pattern) p.Charge = 0;
    Bytes file = BuildFile({}, {Section{MakeKey({1}), {r}}});
    OpenDict dict(file);
    std::int32_t end = 0;
    if (!lexorin::DictFindKey(MakeKey({1}).data(), end)) return false;
    lexorin::St().DictSectionEnd = end;
    lexorin::PString<200> name;
    return lexorin::ReadDictRecord(name, lexorin::Dict().DictPos);
}

}  // namespace dict_test
