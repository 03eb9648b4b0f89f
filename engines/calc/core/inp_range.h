// The range of every value of the calculation input that the engine takes
// as a magnitude: the sign a physical quantity has, what the formulas need
// and what a design can hold. The front end's input checks refuse the same
// values first; the reader refuses them again for inputs that did not come
// through the screens. Levels are bounded with the other level checks of
// the reader.
#pragma once

// Which pile kind or structure a bound holds for.
enum class inp_when { always, curtain, pipe, not_goda };

// One bound: the value `fld` (1-based) of the lines of data number `seq`
// (and `part`, for the data numbers with lines of more than one kind) lies
// in lo < v (lo_open) or lo <= v, and v <= hi. `field` is the front end's
// name of the value (with its index where the bound is the element's
// alone: "Concrete_fck(1)"), `words` the screen and field as the user
// knows them.
struct inp_range {
    int seq;
    int part;
    int fld;
    double lo;
    bool lo_open;
    double hi;
    inp_when when;
    const char* field;
    const char* words;
};

// The bound of one value, or nullptr when the value has none here.
const inp_range* inp_range_of(int seq, int part, int fld);

// Every bound, for the tests that compare them with the front end's.
const inp_range* inp_ranges(int* count);

// True when v lies within the bound.
bool inp_in_range(const inp_range& r, double v);

// The bound in words, "0 以上 1 以下" (CP932).
void inp_range_words(const inp_range& r, char* out, int size);

// The parts of the data numbers whose lines differ in kind.
constexpr int PART_ZONE = 1;       // seq 35: a zone line after the count line
constexpr int PART_SECOND = 1;     // seq 86, 88, 90: the second line
constexpr int PART_TIP_VALUE = 1;  // seq 87: a value line after the treatment line
constexpr int PART_LOAD_ROW = 2;   // seq 124: a load line after its case line
