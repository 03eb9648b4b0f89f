// The pile-group stiffness file "KUINKR.DAT" of the displacement method,
// read for the rigid-body check of the superstructure.
#pragma once

struct Kuinkr {
    // b, h, I, E (kN/m2), Kv, t, the rigidity value 6EI/(Kv t^3) and the limit n/1.5.
    double b = 0, h = 0, i = 0, e = 0, kv = 0, t = 0, g = 0, lim = 0;
    double a[3][3] = {};  // coefficients of the equilibrium equations, row by row
};

// Reads the file; a missing file, a short file or a value that is not a
// number stops the run with a message naming the file.
Kuinkr read_kuinkr();
