// Labels of a figure that must stay readable: each is held back until the
// figure's lines are all written, then stands at its own place when nothing
// drawn runs through it and no text lies on it, else at the nearest clear
// place a small step away (along its run or across it; a label that names
// the line it stands on along it first). A label with no clear place nearby
// keeps its own place.
#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct FigSeg {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double half = 0;  // half the width of a heavy pen's line (0 for a hairline)
};

struct FigLabel {
    int x = 0, y = 0;   // base line start of its own place
    int cw = 0, ch = 0; // character width and height
    int angle = 0;      // degrees counterclockwise
    int pen = 2;
    std::string text;   // CP932
    bool keep = false;  // written as given, never moved
    // Moves along its run while that finds it a clear place: a label that
    // names the line it stands on (a level, a boundary, a joint mark) would
    // soon name another one moved across.
    bool along = false;
    // Room kept free of lines and texts before and after its characters: a
    // line at a number's minus sign reads as part of it, a text there as
    // one word with it.
    int end_room = 0;
    // Room kept free of texts only: two values a blank apart read as one
    // string ("-476.311 +34.294"), though a line may come nearer.
    int text_room = 0;
    // The point whose value the label gives, and the lines of the other
    // members of the drawing (another pile): a place nearer one of those
    // than its point reads as their value, so it is never taken.
    bool anchored = false;
    int ax = 0, ay = 0;
    std::vector<FigSeg> rivals;
};

// A text's box on the sheet in its own axes: s along the run from its
// start, h up from its base line to its characters' tops.
struct FigBox {
    double ox = 0, oy = 0, ux = 1, uy = 0, vx = 0, vy = -1;
    double s0 = 0, s1 = 0, h0 = 0, h1 = 0;
};

// The box of a label's characters at (x, y).
FigBox fig_label_box(const FigLabel& t, int x, int y);
// Whether the segment (with its pen's width) runs through the box.
bool fig_box_hit(const FigBox& b, const FigSeg& g);
// Whether the label at (x, y) stands clearly nearer its own point than any
// of its rivals (always so for a label without a point).
bool fig_label_owned(const FigLabel& t, int x, int y);
// Whether two boxes share more than their edges.
bool fig_box_overlap(const FigBox& a, const FigBox& b);
// The straight pieces of the figure's drawing commands so far (lines,
// arrows, circles and arcs), and the boxes of the texts it has written.
void fig_read_ink(const char* name, std::vector<FigSeg>* segs, std::vector<FigBox>* texts);

struct FigArea {
    int left = 100, top = 500, right = 4000, bottom = 6200;
};

class FigLabels {
public:
    // The drawing area a moved label keeps inside: by default inside the
    // sheet frame and under the title band of an upright figure.
    explicit FigLabels(FigArea area = FigArea{}) : area_(area) {}
    void add(const FigLabel& t) { groups_.push_back({{t}, area_}); }
    // A label kept inside its own part of the drawing (a column of it).
    void add(const FigLabel& t, const FigArea& within) { groups_.push_back({{t}, within}); }
    // Labels that read as one (a name over its value) move together, by the
    // same step, in the axes of the first; along first when any of them moves along.
    void add_group(std::vector<FigLabel> ts, const FigArea& within) { groups_.push_back({std::move(ts), within}); }
    // Places the labels, in the order added, against what the open figure
    // fp has drawn and the labels placed before, and writes them into it.
    void write(FILE* fp);
    // The same against given lines and texts (nothing read back).
    std::vector<FigLabel> place(const std::vector<FigSeg>& segs, std::vector<FigBox> texts) const;

private:
    struct Group {
        std::vector<FigLabel> labels;
        FigArea area;
    };
    FigArea area_;
    std::vector<Group> groups_;
};
