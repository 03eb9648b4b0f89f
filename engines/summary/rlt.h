// State and routines of the result-summary engine tqrrlt: the result-case
// file "CW_KEKKA.DAT" in, the summary chapter "CW_32KEK.PDT" and the pages
// of the checks' places "CW_KEKPG.DAT" out.
#pragma once

#include "Kekka_lines.h"
#include "Kekka_record.h"

#include <cstdio>
#include <string>
#include <vector>

#include "rep_kernel.h"

// Pile rows of the summary's case tables.
constexpr int KEK_ROWS = KEKKA_ROWS;

// One load case of the result-case file, as its record is laid out there:
// the tide name at most 23 bytes, codes checked when read (jisin 0 wave
// pressure, 1 earthquake; st_kind KEKKA_ST_*; sj_kind 0
// push-in, 1 pull-out).
struct Kek : Kekka_case {
    int no = 0;  // the case's number in the file, from 1
};

// Where a verdict stands: its document (without ".PDT") and line there as
// the result-case file gives them ("CW_19KFK:412"; a line of 0 for a
// check judged by a table of another page), and the report page the viewer
// lays that line out on (0 while not known).
struct KekPlace {
    std::string doc;
    int line = 0;
    int page = 0;
};

// One check of the report after the cases of the file: the governing
// verdict of all those the chapters printed under its name.
// Its numbers (ok, sense, n, n_out, value, limit, ratio) are the record's.
struct KekChk : Kekka_verdict {
    std::string name;   // the check (CP932)
    std::string where;  // its governing case and pile row, "-" for none
    // How the check's page prints value and limit: the unit (empty for a
    // ratio) and their decimals; -1 where the file does not say (the list
    // then chooses the digits by the value's size).
    // A count in 10^6 cycles (a fatigue life) prints as its page does,
    // mantissa and power of ten, the decimals those of the mantissa.
    std::string unit;
    int value_dec = -1, limit_dec = -1;
    bool mega_count = false;
    KekPlace place;               // of the governing verdict
    std::vector<KekPlace> outs;   // of the OUT verdicts, one a line
};
// A note of the report that decides no verdict, as the summary lists it
// under its checks: the topic heading it stands under, its subject (a pile
// row, its part and the quantity), its worst value above the limit, and
// the place of that value in the report.
// The value and limit print with the decimals of their page (-1 where
// the file does not say: three for the value, the limit's own).
struct KekNote : Kekka_note_values {
    std::string topic;    // CP932
    std::string subject;  // CP932
    int value_dec = -1, limit_dec = -1;
    KekPlace place;
};
// The number of notes (one per topic, pile row, part and quantity) and of
// checks. The room of every line is the record's (Kekka_record.h).
constexpr int KEK_NOTE_MAX = KEKKA_NOTE_MAX;
constexpr int KEK_CHK_MAX = KEKKA_CHECK_MAX;

// Tide groups of the summary, in the order they are written.
constexpr int KEK_GROUPS = 4;  // H.H.W.L, H.W.L, L.W.L, any other name
// Situation slots: crest, trough, seaward earthquake, harbour-side
// earthquake, the crest with the uplift on the superstructure bottom.
constexpr int KEK_SLOTS = 5;
constexpr int KEK_SLOT_CREST_UPLIFT = 4;

// The situation slot of a case in its tide group.
inline int kek_slot(const Kek& k) {
    if (k.jisin == 0 && k.kind == Kekka_lines::CASE_CREST_UPLIFT) return KEK_SLOT_CREST_UPLIFT;
    return 2 * k.jisin + k.kind - 1;
}

// The file's head line (n_case, n_kui: 1 or 2, hen_a0, hen_a1) is the
// record's.
struct Rlt : Kekka_head {
    RunHeader head;  // pdt_title_txt, pdt_ymd
    std::vector<Kek> kek;                // the cases kept, in file order
    std::vector<KekChk> chk;             // every check of the report
    std::vector<std::string> skipped;    // why each case left out of the tables was skipped
    std::vector<KekNote> notes;          // the notes the summary repeats, in file order
    int kek_idx[KEK_GROUPS][KEK_SLOTS];  // index into kek, -1 for none
};

void rlt_main();
void rlt_main(Rlt& rt);
void read_head(Rlt& rt);
void read_kekka(Rlt& rt);
// The report pages of the checks' places, from the report's documents as
// they stand in the program folder (the summary's own comes last).
void find_pages(Rlt& rt);
// "P.45" for a place whose page is known, else its document, "-" for none.
std::string place_text(const KekPlace& p);
void make_kekpdt(const Rlt& rt);
// The pages found, for the front end (Kekka_lines::PAGES_FILE).
void make_kekpages(const Rlt& rt);
void put_kekcase(const Rlt& rt, int c, int b, FILE* fp);
// The list of every check of the report and the overall verdict, then
// the notes of the report.
void put_kekchk(const Rlt& rt, FILE* fp);
