// The front end's readers of the installed files read at start-up: the
// steel-pipe catalogue "Kt_s_jpn.kui", the H-section catalogue "Hk_s_jpn.kui"
// (both by fixed character columns) and the H-section grade-name switch
// "Hko_name.dat". Each returns false with a message naming the file when the
// file is missing or malformed; the front end reports it and ends. On failure
// the targets keep what they held.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One steel-pipe catalogue entry (one outer diameter).
struct Kt_rec {
    int16_t Kt_rows = 0;  // number of wall-thickness rows
    double Kt_dia = 0.0;  // outer diameter, mm
    // Per row (0 .. Kt_rows, the last element stays 0): wall thickness (mm),
    // section area (cm2), second moment of area (cm4), section modulus (cm3),
    // radius of gyration (cm).
    std::vector<double> Kt_col1, Kt_col2, Kt_col3, Kt_col4, Kt_col5;
};

// One H-section catalogue entry (one series).
struct Hk_rec {
    int16_t Hk_rows = 0;  // number of size rows
    std::string Hk_name;  // series name without surrounding blanks
    // Per row (0 .. Hk_rows): H, B, tw, tf (mm), section area (cm2), second
    // moments about the strong and weak axis (cm4), section moduli (cm3).
    std::vector<double> Hk_col1, Hk_col2, Hk_col3, Hk_col4, Hk_col5, Hk_col6, Hk_col7, Hk_col8,
        Hk_col9;
};

// Entries 0 .. 50 of both tables.
constexpr int Pile_tab_len = 51;
using Kt_table = std::array<Kt_rec, Pile_tab_len>;
using Hk_table = std::array<Hk_rec, Pile_tab_len>;

// The steel catalogues read at start-up, for the pile screen and the
// input checks.
struct Pile_catalogues {
    int16_t Kt_n = 0;
    Kt_table Kt_tab{};
    int16_t Hk_n = 0;
    Hk_table Hk_tab{};
};

namespace File_io {

// Fills Kt_n (the highest group index: groups 0 .. Kt_n are read, one more
// than the count on the first line) and Kt_tab from the catalogue at path
// (the program folder followed by "/Kt_s_jpn.kui"). Columns of 11 characters.
bool ReadPileTableKt(const std::string& path, int16_t& Kt_n, Kt_table& Kt_tab, std::string& error);

// Fills Hk_n (the number of series over all groups) and Hk_tab from the
// catalogue at path. Columns of 10 characters; characters 41-50 of a size row
// are not read.
bool ReadPileTableHk(const std::string& path, int16_t& Hk_n, Hk_table& Hk_tab, std::string& error);

// Sets Hko_flag from "Hko_name.dat" in the program folder prog_path: non-zero
// names the H-section grades "SS400" / "SS490", zero "SHK400M" / "SHK490M".
bool ReadHkoName(const std::string& prog_path, int16_t& Hko_flag, std::string& error);

}  // namespace File_io
