#include <cstdio>
#include <cstring>

#include "cwdk.h"

namespace {

bool sjis_lead(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Appends w bytes to a slot of `size` bytes (NUL included); a character that
// does not fit whole is dropped.
void append(char* slot, int size, const char* c, int w) {
    const int len = static_cast<int>(std::strlen(slot));
    if (len + w > size - 1) return;
    std::memcpy(slot + len, c, static_cast<std::size_t>(w));
    slot[len + w] = '\0';
}

struct Split {
    char (*fields)[MST_FIELD_LEN];
    int n_fields;
    char (*texts)[MST_TEXT_LEN];
    int n_texts;
    int f = 0;  // field index; a quoted text takes it back by one
    int x = 0;  // text index

    char* field(int i) const { return i >= 0 && i < n_fields ? fields[i] : nullptr; }
    char* text() const { return x >= 0 && x < n_texts ? texts[x] : nullptr; }
    void empty_field(int i) const {
        if (char* s = field(i)) s[0] = '\0';
    }
    void to_field(const char* c, int w) const {
        if (char* s = field(f)) append(s, MST_FIELD_LEN, c, w);
    }
    void to_text(const char* c, int w) const {
        if (char* s = text()) append(s, MST_TEXT_LEN, c, w);
    }
};

}  // namespace

int get_mst_line(FILE* fp, char (*fields)[MST_FIELD_LEN], int n_fields,
                 char (*texts)[MST_TEXT_LEN], int n_texts) {
    char line[LINE_LEN];
    // A line that reaches the end of the file is the end: the tables end with
    // a line feed after their last line.
    if (std::fgets(line, LINE_LEN, fp) == nullptr || std::feof(fp)) return -1;
    cut_nl(line, LINE_LEN);
    if (line[0] == '#') return 1;

    Split s{fields, n_fields, texts, n_texts};
    s.empty_field(0);
    bool quoted = false;
    for (int p = 0; line[p] != '\0';) {
        const unsigned char c = static_cast<unsigned char>(line[p]);
        // A double-byte character is taken whole, so its second byte is never
        // read as a comma or a quote.
        const int w = sjis_lead(c) && line[p + 1] != '\0' ? 2 : 1;
        if (quoted) {
            if (c == '"' && line[p + 1] == '"') {
                s.to_text("\"", 1);
                p += 2;
            } else if (c == '"') {
                quoted = false;
                ++s.x;
                ++p;
            } else {
                s.to_text(line + p, w);
                p += w;
            }
        } else if (c == ',') {
            s.empty_field(s.f + 1);
            ++s.f;
            ++p;
        } else if (c == '"') {
            --s.f;  // the comma after the text returns to the same field
            if (char* t = s.text()) t[0] = '\0';
            quoted = true;
            ++p;
        } else {
            s.to_field(line + p, w);
            p += w;
        }
    }
    return 0;
}
