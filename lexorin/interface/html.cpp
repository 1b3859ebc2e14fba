// Version texts and the HTML page of one or two returned names.
#include <cstdio>
#include <cstring>
#include <string>

#include "lexorin/model/errors.h"
#include "lexorin/interface/lexorin.h"

namespace {

// The HTML of one name: '#'/'!' italics, '%'/'&' superscript, "$a" "$b" "$l"
// Greek letters; '$' with any other character, or '$' at the very end, is
// dropped.
void AppendMarkedName(std::string& page, const char* name) {
    for (const char* p = name; *p; ++p) {
        switch (*p) {
            case '#': page += "<I>"; break;
            case '!': page += "</I>"; break;
            case '%': page += "<SUP>"; break;
            case '&': page += "</SUP>"; break;
            case '$': {
                char next = p[1];
                if (next == '\0') return;
                if (next == 'a') page += "&#945;\r\n";
                else if (next == 'b') page += "&#946;\r\n";
                else if (next == 'l') page += "&#955;\r\n";
                ++p;
                break;
            }
            default: page += *p; break;
        }
    }
}

}  // namespace

extern "C" LEXORIN_EXPORT char* LEXORIN_CALL LexorinVersion(char* buffer) {
    if (!buffer) return nullptr;
    std::memcpy(buffer, "Lexorin 4.0SP1", 15);
    return buffer;
}

extern "C" LEXORIN_EXPORT const char* LEXORIN_CALL GetLexorinVersionStr(void) { return "4.01.309"; }

extern "C" LEXORIN_EXPORT int32_t LEXORIN_CALL ConvertNameToHTML(const char* name1, const char* name2,
                                                                 const char* htmlFileName) {
    if (!htmlFileName) return lexorin::kErrNullHtmlFile;
    int32_t result = 0;
    std::string page = "<html>\r\n<head>\r\n<title>Quilvaran Lexorin Name(s):</title>\r\n<body><p>\r\n";
    if (!name1 && !name2) {
        page += "ERR-332: Lexorin cannot convert NIL string(s) to HTML .\r\n";
        result = 332;
    } else {
        if (name1) {
            AppendMarkedName(page, name1);
            page += "<p>\r\n";
        }
        if (name2) AppendMarkedName(page, name2);
    }
    page += "</body></html>";

    // An empty file name names no file: that is a failure to write, not success.
    if (htmlFileName[0] == '\0') return lexorin::kErrHtmlWrite;
    std::FILE* f = std::fopen(htmlFileName, "wb");
    if (!f) return lexorin::kErrHtmlWrite;
    bool ok = std::fwrite(page.data(), 1, page.size(), f) == page.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) return lexorin::kErrHtmlWrite;
    return result;
}
