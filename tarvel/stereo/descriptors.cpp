// Stereo descriptor vocabulary and descriptor-list items.
#include "tarvel/stereo/descriptors.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "tarvel/log/log.h"

namespace tarvel {

namespace {

struct Row {
    int code;
    const char* name;
};

const Row kRows[kDescRows] = {
    {1, "R"},        {2, "S"},        {3, "RS"},        {4, "SR"},        {5, "ambo"},      {6, "erythro"},
    {7, "threo"},    {8, "alpha(F)"}, {9, "beta(F)"},   {20, "cis"},      {21, "trans"},    {22, "Z"},
    {23, "E"},       {24, "c"},       {25, "t"},        {26, "ref"},      {27, "endo"},     {28, "exo"},
    {29, "syn"},     {30, "anti"},    {31, "alpha"},    {32, "beta"},     {33, "BND"},      {34, "STG"},
    {35, "ECL"},     {40, "R(a)"},    {41, "S(a)"},     {42, "R(p)"},     {43, "S(p)"},     {44, "P"},
    {45, "M"},       {46, "rel"},     {47, "meso"},     {48, "ent"},      {49, "RAC"},      {50, "PLUS"},
    {51, "MINUS"},   {60, "D"},       {61, "L"},        {62, "D(s)"},     {63, "D(g)"},     {64, "L(s)"},
    {65, "L(g)"},    {66, "xi"},      {100, "P-3"},     {101, "T-4"},     {102, "SP-4"},    {104, "TB-5"},
    {103, "SP-5"},   {105, "OC-6"},   {106, "TP-6"},    {107, "PB-7"},    {108, "CU-8"},    {109, "SA-8"},
    {110, "DD-8"},   {111, "HB-8"},   {112, "TPS-9"},   {113, "HB-9"},    {114, "P-3-PI"},  {115, "T-4-PI"},
    {116, "SP-4-PI"}, {118, "TB-5-PI"}, {117, "SP-5-PI"}, {119, "OC-6-PI"}, {120, "ABS"},    {121, "RAC"},
    {122, "PLUS"},   {123, "MINUS"},  {0, "22E"},       {0, "22S"},       {0, "23E"},       {0, "23S"},
    {0, "33E"},      {0, "33S"},      {0, "24E"},       {0, "24S"},       {0, "25E"},       {0, "25S"},
    {0, "44E"},      {0, "44S"},      {0, "45E"},       {0, "45S"},       {0, "55E"},       {0, "55S"},
};

struct ParserState {
    int trace = 0;
};

ParserState& Parser() {
    thread_local ParserState state;
    return state;
}

}  // namespace

const char* const kBondDescriptors[] = {"Z", "E", "BND", "STG", "ECL", nullptr};
const char* const kRelativeDescriptors[] = {"RS",  "SR",   "erythro", "threo", "alpha(F)", "beta(F)", "cis",
                                            "trans", "c",  "t",       "ref",   "endo",     "exo",     "syn",
                                            "anti",  "alpha", "beta", "D",     "L",        nullptr};
const char* const kRemovedAtomDescriptors[] = {"ambo", "D(s)", "D(g)", "L(s)", "L(g)", "xi", nullptr};
const char* const kAxialPlanarDescriptors[] = {"S(p)", "R(p)", "R(a)", "S(a)", "M", "P", nullptr};
const char* const kDLVariants[] = {"D(s)", "D(g)", "L(s)", "L(g)", nullptr};
const char* const kFragmentAxialDescriptors[] = {"S(p)", "R(p)", "R(a)", "S(a)", nullptr};

bool IsAxialCode(int code) { return code >= 40 && code <= 45; }
bool IsSignCode(int code) { return code == 50 || code == 51; }

int DescCodeIndex(int code) {
    for (int i = 0; i < kDescRows; ++i)
        if (kRows[i].code == code) return i;
    return -1;
}

int DescNameIndex(const char* name) {
    if (!name || !*name) return -1;
    if (name[0] == 'S' && name[1] == 'T' && name[2] >= '0' && name[2] <= '9') {
        long v = std::strtol(name + 2, nullptr, 10);
        if (v > 0) return v > 100000 ? -1 : DescCodeIndex(static_cast<int>(v));
    }
    for (int i = 0; i < kDescRows; ++i)
        if (std::strcmp(kRows[i].name, name) == 0) return i;
    return -1;
}

int DescCode(int row) { return row >= 0 && row < kDescRows ? kRows[row].code : -1; }
const char* DescName(int row) { return row >= 0 && row < kDescRows ? kRows[row].name : nullptr; }

const char* NextListItem(const char* text, char* buffer, int size) {
    if (!text || !buffer || size < 1) return nullptr;
    if (!*text) {
        buffer[0] = '\0';
        return nullptr;
    }
    int n = 0;
    while (text[n] && text[n] != ',' && n < size - 1) {
        buffer[n] = text[n];
        ++n;
    }
    buffer[n] = '\0';
    if (text[n] == ',') return text + n + 1;
    if (text[n] == '\0') return nullptr;
    return text + n;  // the buffer ran out
}

int ParseDescList(const char* text, std::vector<int>* codes) {
    if (!codes) return 0;
    codes->clear();
    if (!text) return 0;
    if (Parser().trace) LogPrintf("desc: %s\n", text);
    char item[256];
    for (const char* p = text; p;) {
        p = NextListItem(p, item, sizeof item);
        if (!item[0]) continue;
        int row = DescNameIndex(item);
        if (row < 0) continue;
        if (static_cast<int>(codes->size()) == kDescListLimit) {
            codes->clear();
            return kDescListTooLong;
        }
        codes->push_back(kRows[row].code);
    }
    return codes->empty() ? 0 : 1;
}

int FormatDescList(const std::vector<int>* codes, char* buffer, int size) {
    if (!codes || !buffer || size < 1) return 0;
    buffer[0] = '\0';
    int used = 0;
    for (int code : *codes) {
        const char* name = DescName(DescCodeIndex(code));
        if (!name) continue;
        int len = static_cast<int>(std::strlen(name)) + (used ? 1 : 0);
        if (len >= size - used) break;
        if (used) buffer[used++] = ',';
        std::memcpy(buffer + used, name, std::strlen(name) + 1);
        used += static_cast<int>(std::strlen(name));
    }
    return 1;
}

void DescParser_SetTrace(int flag) { Parser().trace = flag; }

int AppendListItem(char* list, const char* item, int limit) {
    if (!list || !item) return 1;
    std::size_t have = std::strlen(list), add = std::strlen(item);
    std::size_t comma = have ? 1 : 0;
    if (limit < 0 || have + comma + add > static_cast<std::size_t>(limit)) return 1;
    if (comma) list[have++] = ',';
    std::memcpy(list + have, item, add + 1);
    return 0;
}

void RemoveListItem(char* list, const char* item) {
    if (!list || !item || !*list || !*item) return;
    // Nothing to remove and nothing to tidy: the list stands as it is.
    const std::size_t length = std::strlen(list);
    if (!std::strstr(list, item) && list[0] != ',' && list[length - 1] != ',' && !std::strstr(list, ",,")) return;
    std::string s(list);
    const std::size_t n = std::strlen(item);
    for (std::size_t at = s.find(item); at != std::string::npos; at = s.find(item, at)) {
        bool starts = at == 0 || s[at - 1] == ',';
        bool ends = at + n == s.size() || s[at + n] == ',';
        if (starts && ends) s.erase(at, n);
        else ++at;
    }
    while (!s.empty() && s.front() == ',') s.erase(0, 1);
    while (!s.empty() && s.back() == ',') s.pop_back();
    for (std::size_t at = s.find(",,"); at != std::string::npos; at = s.find(",,")) s.erase(at, 1);
    std::memcpy(list, s.c_str(), s.size() + 1);
}

int HasListItem(const char* list, const char* item) {
    if (!list || !*list || !item || !*item) return 0;
    const std::size_t n = std::strlen(item);
    for (const char* p = std::strstr(list, item); p; p = std::strstr(p + 1, item)) {
        bool starts = p == list || p[-1] == ',';
        char after = p[n];
        if (starts && (after == '\0' || after == ',' || after == ':')) return 1;
    }
    return 0;
}

int HasAnyListItem(const char* list, const char* const* names) {
    if (!list || !*list) return 0;
    for (; names && *names; ++names)
        if (HasListItem(list, *names)) return 1;
    return 0;
}

int InvertParity(int site) {
    switch (site) {
        case 1: return 2;
        case 2: return 1;
        case 3: return 4;
        case 4: return 3;
        default: return 0;
    }
}

}  // namespace tarvel
