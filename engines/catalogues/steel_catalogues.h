// The steel catalogues "Kt_s_jpn.kui" and "Hk_s_jpn.kui" of the program
// folder, read by the calculation at the start of every run and by the
// input check list for the H-section series names: their records, readers
// and look-ups, with nothing else of either engine.
#pragma once

#include <string>
#include <vector>

#include "eng_shell.h"

// Steel-pipe catalogue: per outer diameter, rows of wall thickness and section
// values.
struct kt_kui {
    int n = 0;                 // number of diameters
    std::vector<double> dia;   // outer diameter, mm
    std::vector<int> cnt;      // thickness rows per diameter
    std::vector<std::vector<double>> col1;  // wall thickness, mm
    std::vector<std::vector<double>> col2;  // section area, cm2
    std::vector<std::vector<double>> col3;  // second moment of area, cm4
    std::vector<std::vector<double>> col4;  // section modulus, cm3
    std::vector<std::vector<double>> col5;  // radius of gyration, cm
    int i_dia = -1;            // results of the last srch_kt
    int i_t = -1;
};

// H-section catalogue: series (numbered across the groups in file order), each
// with rows of dimensions and section values.
struct hk_kui {
    int N = 0;                      // number of series
    std::vector<std::string> name;  // series name as read (at most 63 bytes)
    std::vector<int> cnt;           // size rows per series
    // Per series and row: height, flange width, web and flange thickness (mm);
    // area (cm2); second moments about the strong and weak axis (cm4); section
    // moduli (cm3) and radii of gyration (cm) about the same axes.
    std::vector<std::vector<double>> H, B, tw, tf;
    std::vector<std::vector<double>> a, i_x, i_y, z_x, z_y, r_x, r_y;
    int i_ser = -1;                 // results of the last srch_hk / srch_hk_mm
    int i_size = -1;
};

// Read the catalogues of the program folder. A missing file, a file shorter
// than its counts or a negative count stops the run naming the file.
void read_kt_kui(kt_kui& t);
void read_hk_kui(hk_kui& t);

// Looks up a pipe by outer diameter D and wall t in m (catalogue mm within
// 0.001, first match). Sets i_dia (n when no diameter matches) and i_t (cnt
// of the diameter when no thickness matches); returns 0 when found, -1 when
// the section is not in the catalogue.
int srch_kt(kt_kui& t, double D, double tt);

// Looks up an H-section by its four dimensions in m (first match in file
// order). Sets i_ser and i_size (both -1 when nothing matches); returns 0 when
// found, -1 when not.
int srch_hk(hk_kui& t, double H, double B, double tw, double tf);

// The check list's form: the dimensions in mm, compared unscaled. Sets the
// same results and returns the series index, or -1.
int srch_hk_mm(hk_kui& t, double H, double B, double tw, double tf);

// Stops the run for a section the catalogue does not hold (dimensions in m).
[[noreturn]] void kt_not_found(int row, int rows, double D, double tt);
[[noreturn]] void hk_not_found(int row, int rows, double H, double B, double tw, double tf);

