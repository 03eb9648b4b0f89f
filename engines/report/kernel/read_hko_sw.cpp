// The H-section grade-name switch "Hko_name.dat": its first token, an
// integer. The file is installed and may be edited by hand, so a value that
// is not a plain integer ("0x1F", "1e", "1.2.3", "1e309") stops the run
// naming the file, the line and the value: read as 0 or as its leading
// digits it would silently choose the other grade names of the report.
#include <cstdio>
#include <string>

#include "eng_shell.h"
#include "rep_kernel.h"

int read_hko_sw(int max_chars) {
    FILE* fp = eng_fopen("Hko_name.dat", "rt");
    if (fp == nullptr) err_stop("報告書作成用ファイル(Hko_name.dat)が見つかりません。");
    char line[LINE_LEN] = {};
    const int size = max_chars + 1 < LINE_LEN ? max_chars + 1 : LINE_LEN;
    if (std::fgets(line, size, fp) == nullptr) line[0] = '\0';
    std::fclose(fp);
    char tok[LINE_LEN];
    get_token(line, tok);
    int v = 0;
    if (!tok_int(tok, v)) {
        const std::string msg = "報告書作成用ファイル" + bad_value_text("Hko_name.dat", 1, 1, tok);
        err_stop(msg.c_str());
    }
    return v;
}
