// Line reading of the pile result files: the engine shell's line convention
// ("$" lines passed over, values by position), with the checks that keep a
// damaged file from taking the report generator past its tables: a file
// that ends early or a count outside its table stops the run with a message.
#pragma once

#include <cstdio>
#include <new>
#include <string>
#include <vector>

#include "Kui_strs_record.h"
#include "eng_shell.h"
#include "report.h"

class KuiIn {
public:
    // Opens the file for reading; a file that is not there stops the run
    // with the given message.
    KuiIn(const char* name, const char* missing);
    ~KuiIn();
    KuiIn(const KuiIn&) = delete;
    KuiIn& operator=(const KuiIn&) = delete;

    // Next data line; a file that has none left stops the run.
    void next();
    // Passes over n data lines.
    void skip(int n = 1);
    // The end of a reading: the lines after the reader's last value are
    // not used, but a cut last line (no line end) or a damaged one stops
    // the run all the same.
    // With nothing_after, a data line after the last one read stops the run
    // too: a file whose every line is read holds no line more.
    void done(bool nothing_after = false);
    // The current line holds no value beyond those taken: a value more
    // means a line of another kind, or of another place in the file, was
    // read as this one. It stops the run naming the file, the line and the
    // field.
    void end();
    // The current line holds a value beyond those taken.
    bool more() const;
    // Next value of the current line; a value that is not there or not a
    // well-formed finite number (an integer within int for i) stops the run
    // naming the file, the line and the value's place in it; a real beyond
    // the bound of its kind (rep_kernel.h) too: r for any real, m for a
    // level, depth, length or coordinate in m.
    int i();
    double r();
    double m();
    // Next value as a case name, cut to its room.
    std::string name();
    // Next value as a count of at most hi entries; another value stops the run.
    int count(const char* what, int hi);
    // Next value as a code the report branches on, from lo to hi; another
    // value stops the run naming the file, the line and the field.
    int code(const char* what, int lo, int hi);
    // Closes the file and stops the run with the message.
    [[noreturn]] void stop(const std::string& msg);
    // The file's message that a value is outside its range lo to hi.
    [[noreturn]] void bad(const char* what, long value, long lo, long hi);

    // Sizes a record list; a failed allocation stops the run naming the record.
    template <class T>
    void alloc(std::vector<T>& v, size_t n, const std::string& record) {
        try {
            v.assign(n, T{});
        } catch (const std::bad_alloc&) {
            stop("メモリー(" + record + ")を確保できません。");
        }
    }

private:
    double bounded(double bound);

    FILE* fp_;
    std::string name_;
    // The stress record's fifth line is longer than the lines of the other
    // result files.
    static constexpr int KUI_LINE_LEN = KUI_STRS_LINE_LEN;
    char line_[KUI_LINE_LEN] = {};
    char tok_[KUI_LINE_LEN] = {};
    int line_no_ = 0;   // of the current line, counting every line of the file
    int field_no_ = 0;  // of the last value taken from it

    void token();
    [[noreturn]] void bad_value();
};

// "kba[%02d].hh[%02d]": the name of a per-case, per-row array in the memory
// message.
std::string kui_arr_name(const char* rec, int c, const char* field, int r);

// The calculation methods as the readers tell them apart.
enum class KuiMethod { hni, frm, chn, kkn };

// The shared steps of the four pile result readers.
void kuihan_head(KuiIn& in, Report& rp, KuiMethod m);
void kuihan_case_head(KuiIn& in, Report& rp, int c);
void kuihan_kba(KuiIn& in, Report& rp, int c);
void kuihan_sheet_tables(KuiIn& in, Report& rp, KuiMethod m, int c);
void kuihan_khs(KuiIn& in, Report& rp, KuiMethod m, int c);
void kuihan_kms(KuiIn& in, Report& rp, KuiMethod m, int c);
void kuihan_kou(KuiIn& in, Report& rp, KuiMethod m);
// One stress-check record (five lines), and the same taken into entry r of
// a case's check.
Kui_strs_record read_kui_strs(KuiIn& in);
void kuihan_stress_lines(KuiIn& in, Kou& k, int r);
void kuihan_ksj(KuiIn& in, Report& rp);
void kuihan_fsm(KuiIn& in, Report& rp);
// The whole file in the method's layout.
void read_kuihan(Report& rp, KuiMethod m);
