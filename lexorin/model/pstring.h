// Length-prefixed byte strings of fixed capacity and 256-member atom sets.
//
// Every name fragment, locant text and working name of the naming library is
// a PString: one length byte followed by at most N bytes.  Indexing is 1-based
// like the length-prefixed strings the naming rules are written against:
// s[1] is the first character, s.size() the length.  Every operation that can
// overflow the capacity returns false (and keeps what fitted), so a caller that
// must report "name too long" tests the result instead of losing bytes quietly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace lexorin {

using byte = unsigned char;

template <std::size_t N>
struct PString {
    static_assert(N >= 1 && N <= 255, "a length-prefixed string holds at most 255 characters");
    static constexpr std::size_t kCapacity = N;

    byte d[N + 1] = {};  // d[0] is the length

    PString() = default;
    PString(const char* text) { assign(text); }  // NOLINT: literals convert freely

    std::size_t size() const { return d[0]; }
    bool empty() const { return d[0] == 0; }
    static constexpr std::size_t capacity() { return N; }
    void clear() { d[0] = 0; }

    // 1-based access; index 0 is the length byte.  Out-of-range reads give 0
    // and writes go to a scratch byte, so a bad index never leaves the record.
    byte& operator[](std::size_t i) {
        if (i >= 1 && i <= N) return d[i];
        static thread_local byte scratch;
        scratch = 0;
        return scratch;
    }
    byte operator[](std::size_t i) const { return (i >= 1 && i <= d[0]) ? d[i] : byte{0}; }

    const byte* data() const { return d + 1; }
    std::string_view view() const { return {reinterpret_cast<const char*>(d + 1), d[0]}; }
    std::string str() const { return std::string(view()); }

    // Sets the length; a length over the capacity is cut and reported.
    bool resize(std::size_t n) {
        if (n > N) { d[0] = static_cast<byte>(N); return false; }
        d[0] = static_cast<byte>(n);
        return true;
    }

    bool assign(const byte* p, std::size_t n) {
        d[0] = 0;
        return append(p, n);
    }
    bool assign(std::string_view s) { return assign(reinterpret_cast<const byte*>(s.data()), s.size()); }
    bool assign(const char* s) { return assign(std::string_view(s ? s : "")); }
    template <std::size_t M>
    bool assign(const PString<M>& o) { return assign(o.data(), o.size()); }

    bool append(const byte* p, std::size_t n) {
        std::size_t room = N - d[0];
        std::size_t take = n < room ? n : room;
        if (take) std::memmove(d + 1 + d[0], p, take);
        d[0] = static_cast<byte>(d[0] + take);
        return take == n;
    }
    bool append(std::string_view s) { return append(reinterpret_cast<const byte*>(s.data()), s.size()); }
    bool append(const char* s) { return append(std::string_view(s ? s : "")); }
    template <std::size_t M>
    bool append(const PString<M>& o) { return append(o.data(), o.size()); }
    bool push_back(byte c) { return append(&c, 1); }

    // Removes count characters from 1-based position pos (clamped).
    void erase(std::size_t pos, std::size_t count) {
        if (pos < 1 || pos > d[0]) return;
        std::size_t avail = d[0] - pos + 1;
        if (count > avail) count = avail;
        std::memmove(d + pos, d + pos + count, d[0] - (pos - 1) - count);
        d[0] = static_cast<byte>(d[0] - count);
    }

    // Inserts at 1-based position pos (pos = size()+1 appends); false when cut.
    // Works in place: the bytes from pos move up and the text goes in, both
    // cut at the capacity; a text that lies inside this string is copied
    // first.
    bool insert(std::size_t pos, std::string_view s) {
        if (pos < 1) pos = 1;
        const std::size_t len = d[0];
        if (pos > len + 1) pos = len + 1;
        const byte* src = reinterpret_cast<const byte*>(s.data());
        if (!s.empty() && src < d + N + 1 && src + s.size() > d) {
            std::string t(view().substr(0, pos - 1));
            t.append(s);
            t.append(view().substr(pos - 1));
            return assign(t);
        }
        const std::size_t total = len + s.size();
        const std::size_t tailLength = len - (pos - 1);
        const std::size_t tailTo = pos + s.size();  // where byte pos goes
        if (tailLength && tailTo <= N) {
            std::size_t n = N - tailTo + 1;
            if (n > tailLength) n = tailLength;
            std::memmove(d + tailTo, d + pos, n);
        }
        std::size_t take = N + 1 - pos;
        if (take > s.size()) take = s.size();
        if (take) std::memcpy(d + pos, src, take);
        d[0] = static_cast<byte>(total < N ? total : N);
        return total <= N;
    }

    bool operator==(std::string_view s) const { return view() == s; }
    template <std::size_t M>
    bool operator==(const PString<M>& o) const { return view() == o.view(); }
    bool starts_with(std::string_view s) const { return view().substr(0, s.size()) == s; }

    // Writes the text NUL-terminated into dst, never more than cap bytes
    // (NUL included).  Returns the number of characters written.
    std::size_t copy_to(char* dst, std::size_t cap) const {
        if (!dst || cap == 0) return 0;
        std::size_t n = d[0] < cap - 1 ? d[0] : cap - 1;
        std::memcpy(dst, d + 1, n);
        dst[n] = '\0';
        return n;
    }
};

// A set of atom numbers 0..255 held as a 256-bit map.  Atom numbers of the
// molecule are 1..125; 0 means none and is a member only where a rule says so
// (some sets use member 0 or 255 as a flag).
struct AtomSet {
    std::uint64_t w[4] = {0, 0, 0, 0};

    static AtomSet of(std::initializer_list<unsigned> atoms) {
        AtomSet s;
        for (unsigned a : atoms) s.add(a);
        return s;
    }
    void add(unsigned a) { if (a < 256) w[a >> 6] |= (std::uint64_t{1} << (a & 63)); }
    void remove(unsigned a) { if (a < 256) w[a >> 6] &= ~(std::uint64_t{1} << (a & 63)); }
    bool has(unsigned a) const { return a < 256 && (w[a >> 6] >> (a & 63)) & 1u; }
    bool empty() const { return (w[0] | w[1] | w[2] | w[3]) == 0; }
    void clear() { w[0] = w[1] = w[2] = w[3] = 0; }
    int count() const {
        return __builtin_popcountll(w[0]) + __builtin_popcountll(w[1]) + __builtin_popcountll(w[2]) +
               __builtin_popcountll(w[3]);
    }
    AtomSet& operator|=(const AtomSet& o) { for (int i = 0; i < 4; ++i) w[i] |= o.w[i]; return *this; }
    AtomSet& operator&=(const AtomSet& o) { for (int i = 0; i < 4; ++i) w[i] &= o.w[i]; return *this; }
    AtomSet& operator-=(const AtomSet& o) { for (int i = 0; i < 4; ++i) w[i] &= ~o.w[i]; return *this; }
    friend AtomSet operator|(AtomSet a, const AtomSet& b) { return a |= b; }
    friend AtomSet operator&(AtomSet a, const AtomSet& b) { return a &= b; }
    friend AtomSet operator-(AtomSet a, const AtomSet& b) { return a -= b; }
    bool operator==(const AtomSet& o) const {
        return w[0] == o.w[0] && w[1] == o.w[1] && w[2] == o.w[2] && w[3] == o.w[3];
    }
    bool subset_of(const AtomSet& o) const { return (*this - o).empty(); }
    // Smallest member greater than after (start with -1); -1 when none is left.
    int next(int after) const {
        const int from = after < 0 ? 0 : after + 1;
        if (from >= 256) return -1;
        int word = from >> 6;
        std::uint64_t bits = w[word] & (~std::uint64_t{0} << (from & 63));
        for (;;) {
            if (bits) return word * 64 + __builtin_ctzll(bits);
            if (++word == 4) return -1;
            bits = w[word];
        }
    }
};
static_assert(sizeof(AtomSet) == 32, "an atom set is 32 bytes");

}  // namespace lexorin
