// The limits of "CW_KEKKA.DAT" that its writer keeps to and its readers
// take: the room of each text line, the bounds of its numbers, and the
// lines they belong to. The record layouts (Kekka_record.h) and the text
// lines (Kekka_lines.h) both read them, neither the other's names.
#pragma once

#include <cstddef>

// The lines of the file, as a reader's hook is told which one it takes.
enum class Kekka_line {
    head,
    separator,
    tide,       // the case's tide name
    situation,  // "lv jisin kind"
    stress,     // per pile row
    hen_a,
    hen,      // per pile row
    bearing,  // per pile row
    check_name,
    check_where,
    check_values,
    note_topic,
    note_subject,
    note_values,
};

// ---- The limits of the file, which its writer keeps to and both readers
// take, so that a run the calculation finished is always read back.
// Room of each text line in bytes (CP932, a kanji two):
// - a tide name: the summary's case cell;
// - a check's name line with its unit and decimals, a check's place and a
//   note's subject: the summary's check cells and note lines;
// - a note's topic: two lines of the summary's notes, which it breaks at
//   a blank (a topic names its rule and why it decides no verdict).
constexpr std::size_t KEKKA_TIDE_ROOM = 23;
constexpr std::size_t KEKKA_CHECK_TEXT_ROOM = 64;
constexpr std::size_t KEKKA_NOTE_LINE = 76;
constexpr std::size_t KEKKA_NOTE_TOPIC_ROOM = 2 * KEKKA_NOTE_LINE;
// Room of a line of numbers: a check's values line names up to 200 places
// of its failures, some 14 bytes each.
constexpr std::size_t KEKKA_LINE_ROOM = 4096;
// The bound of every real of the file. A value beyond it is written as the
// bound with its sign, which the readers show as "beyond" it (a fatigue
// life of 10^15 cycles where 2 x 10^6 are asked): no reader refuses a value
// of a finished run. A count in 10^6 cycles is bounded at 10^12 cycles.
constexpr double KEKKA_REAL_BOUND = 1.0e12;
constexpr double KEKKA_COUNT_BOUND = 1.0e6;
// The bound of codes and counts: a count lays out lines, a code is one of
// a few values.
constexpr long long KEKKA_INT_BOUND = 1000000000;
// The decimals a real is written with are its field's format ("%f", six);
// those its page prints it with (at most Kekka_lines::MAX_DECIMALS) stand on
// a check's name line and a note's subject line.

// The room of text line `line` (0 for a line of numbers).
constexpr std::size_t kekka_text_room(Kekka_line line) {
    switch (line) {
    case Kekka_line::tide:
        return KEKKA_TIDE_ROOM;
    case Kekka_line::check_name:
    case Kekka_line::check_where:
    case Kekka_line::note_subject:
        return KEKKA_CHECK_TEXT_ROOM;
    case Kekka_line::note_topic:
        return KEKKA_NOTE_TOPIC_ROOM;
    case Kekka_line::separator:
        return KEKKA_LINE_ROOM;
    default:
        return 0;
    }
}

// The value as the file holds it: within the bound of its kind (a count in
// 10^6 cycles or any other real), beyond it the bound with the sign.
constexpr double kekka_bounded(double v, bool count = false) {
    const double bound = count ? KEKKA_COUNT_BOUND : KEKKA_REAL_BOUND;
    return v > bound ? bound : (v < -bound ? -bound : v);
}
// A value of the file that stands for one beyond the bound of its kind.
constexpr bool kekka_at_bound(double v, bool count = false) {
    const double bound = count ? KEKKA_COUNT_BOUND : KEKKA_REAL_BOUND;
    return v >= bound || v <= -bound;
}
