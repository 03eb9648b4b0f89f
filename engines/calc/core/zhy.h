// Point table and index ring of the superstructure outline. The outline of
// the calculation input is one point table `xy`; a block is a ring of indices
// into it (the reader's block ring `pxy` runs through every outline point).
#pragma once

#include <vector>

// Point table: n points in use; room for as many as mal_zhy gave. y is the
// elevation, upwards (m).
struct zhy {
    int n = 0;
    std::vector<double> x;
    std::vector<double> y;
};

// Ring of point indices into a point table.
struct poi {
    int n = 0;
    std::vector<int> p_int;
};

// Room for count points, all (0, 0); n := 0.
void mal_zhy(zhy& r, int count);

// Room for count indices, all 0; n := 0.
void mal_poi(poi& r, int count);

// Turns the first n points of xy in ring order so that old point a becomes
// point 0: old point i moves to (n + i - a) mod n.
void rot_zhy(int n, int a, zhy& xy);
