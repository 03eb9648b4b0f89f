// The report viewer's page model: the report's document lists, page
// templates and figures of the program folder laid out into A4 pages of
// positioned items. No painting here: the Qt painter only draws the items,
// so everything that decides where something stands is tested without a
// display. All texts are CP932 bytes, exactly as in the files.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tqr::viewer {

// Sheet units of the figure grid: 100 a text line, 50 a half-width column.
constexpr double LINE = 100;
constexpr double COLUMN = 50;

// A page is 64 lines. Lines 1 and 2 carry the document's title and date,
// line 3 the caption of a full-page figure; the body runs from line 4 to
// line 62, exactly inside the frame of a full-page figure (y 300 to 6200),
// and line 64 carries the page number.
constexpr int PAGE_LINES = 64;
constexpr double PAGE_WIDTH = 4100;          // x 0 .. 4100: the frame 100 .. 4000 and its margins
constexpr double PAGE_HEIGHT = PAGE_LINES * LINE;
constexpr double FRAME_LEFT = 100;
constexpr double FRAME_RIGHT = 4000;
constexpr double TEXT_RIGHT = FRAME_RIGHT;    // a text page's lines end at the frame's right edge
constexpr double BODY_TOP = 300;
constexpr double BODY_BOTTOM = 6200;
constexpr int BODY_LINES = 59;
constexpr double TABLE_LEFT = 100;           // tables stand at the frame's left edge

// Figure layout codes of the size line.
constexpr int FIG_BELOW = 46;                // placed below the text, occupying its lines
constexpr int FIG_OVER = 45;                 // an overlay on its template's text

enum class TextStyle { Normal, Heading, Note };

// A run of text in one style. (x, y) is the bottom left corner of the first
// character's box; a double-byte character's box is cw wide and ch high, a
// single-byte one cw / 2 wide. The run is turned by `angle` degrees
// counterclockwise about (x, y). shift: 0 normal, 1 superscript, -1
// subscript (smaller glyphs in the same boxes, raised or lowered). fill:
// the glyphs' size in their boxes; page texts leave room between lines,
// box-drawing characters always fill their boxes so that they join.
struct TextItem {
    double x = 0, y = 0;
    double cw = 100, ch = 100;
    double fill = 1.0;
    double angle = 0;
    int pen = 2;
    int shift = 0;
    TextStyle style = TextStyle::Normal;
    std::string text;
};

// Line types: 0 continuous, 1 hidden edge, 2 soil boundary, 3 centre line.
struct LineItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int type = 0;
    int pen = 2;
};

// Arc about (cx, cy) from `start` degrees through `sweep` degrees, both
// counterclockwise as seen on the sheet, 0 pointing to the right.
struct ArcItem {
    double cx = 0, cy = 0, r = 0;
    double start = 0, sweep = 0;
    int pen = 2;
};

struct CircleItem {
    double cx = 0, cy = 0, r = 0;
    int pen = 2;
};

// Arrow from (x1, y1) with its head at (x2, y2), head `len` long and `width` wide.
struct ArrowItem {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double len = 0, width = 0;
    int pen = 2;
};

using Item = std::variant<TextItem, LineItem, ArcItem, CircleItem, ArrowItem>;

// What stands where on a page, for finding things again (tests, paging).
enum class BlockKind { Heading, Caption, Template, Figure, RunningHead, Note };

struct Block {
    BlockKind kind = BlockKind::Template;
    std::string name;     // template or figure file name, or the heading's text
    std::string figure;   // the figure placed with a template
    double top = 0;       // page y of the block's first line
    int lines = 0;        // lines it occupies in the flow
    int line = 0;         // the document line that placed it (from 1), 0 for none
    // A note that stands for part of the report that is not there: a
    // template or figure that was not found, or the rest of a cut document.
    bool lacking = false;
};

// The items of a page that one template or one figure placed, for checking
// what stands where: page items [begin, end). A figure's frame is the area
// its file may draw in (the sheet frame of a full-page figure, else its n
// lines across the page), as placed on the page; what its file puts outside
// that area is not drawn but kept in `outside`, so that a damaged figure
// never covers the rest of the page and the check can still name it.
struct ItemGroup {
    std::string name;         // the template or figure file name
    bool figure = false;
    bool table = false;       // a table template: its lines are the table's rules
    size_t begin = 0, end = 0;
    double left = 0, top = 0, right = 0, bottom = 0;   // a figure's frame on the page
    std::vector<Item> outside;
};

struct Page {
    int number = 0;           // from 1, through the whole report
    std::string document;     // file name of the document list
    std::vector<Item> items;
    std::vector<Block> blocks;
    std::vector<ItemGroup> groups;
};

struct Report {
    std::vector<std::string> documents;   // file names, in report order
    std::vector<Page> pages;
};

// ---- reading ---------------------------------------------------------------

// A page template (PFM).
struct TableRow {
    std::vector<std::string> align;   // "1" right, "2" left, "3" centre, "@" joined
    std::vector<std::string> cells;
    std::vector<std::string> border;  // "LBRT" or two diagonal digits and "LBRT", "@" joined
};

struct Template {
    std::string name;                 // as the document named it
    bool found = false;
    bool table = false;
    // text layout
    std::vector<std::string> lines;   // exactly the declared count (missing lines empty)
    // table layout
    int rows = 0, columns = 0, group = 0, flag = 0;
    std::vector<int> widths;          // half-width columns
    std::vector<TableRow> table_rows; // exactly `rows` rows (missing rows empty)
    std::vector<std::string> notes;   // what was wrong with the file
};

// A figure (PZK), in its own sheet units (origin top left of its area).
struct Figure {
    std::string name;                 // as the document named it
    bool found = false;
    int code = FIG_BELOW;
    int lines = 0;                    // the height n of its area in lines
    std::vector<Item> items;
    std::vector<std::string> notes;
};

// One line of a document list, read.
struct Command {
    enum Kind { Head, Caption, Place, HeadStart, HeadEnd, Keep, Note };
    Kind kind = Note;
    int level = 0;                    // Head 0..4, Caption 0..3
    bool new_page = false;            // Place: "$1"
    std::string text;                 // Head/Caption text, Note message
    std::string templ, figure;        // Place/HeadStart names
    std::map<int, std::string> values;// Place/HeadStart value lines by slot
    int count = 0;                    // Keep
    bool lacking = false;             // Note: the rest of the document is not there
    int line = 0;                     // its first line in the file, from 1
};

struct Document {
    std::string name;
    bool found = false;
    std::string title;                // line 1
    std::string date_line;            // line 2, as written
    int ymd[6] = {0, 0, 0, 0, 0, 0};  // year, month, day, hour, minute, second
    bool date_ok = false;
    std::string report_title;         // the report's name at the end of line 2
    std::vector<Command> commands;
};

// Every "CW_*.PDT" of the folder, names compared without regard to case,
// in file-name order.
std::vector<std::string> find_documents(const std::string& folder);

// Readers: a missing or malformed file gives notes, never an exception.
Document read_pdt(const std::string& folder, const std::string& name);
Template read_pfm(const std::string& folder, const std::string& name);
Figure read_pzk(const std::string& folder, const std::string& name);

// ---- laying out --------------------------------------------------------------

// Items of one flow element in its own coordinates (x as on the page,
// y from the element's top), each tagged with the element line it belongs
// to, so that an element taller than a page can be cut between lines.
struct Placed {
    int line = 0;
    Item item;
    Placed() = default;
    Placed(int l, Item i) : line(l), item(std::move(i)) {}
    template <class T, class... A>
    // The item is made by brace initialisation: clang before 16 cannot make
    // an aggregate from parentheses, as the variant's own constructor would.
    Placed(int l, std::in_place_type_t<T> t, A&&... a) : line(l), item(t, T{std::forward<A>(a)...}) {}
};

struct Element {
    int lines = 0;
    std::vector<Placed> items;
    std::vector<std::string> notes;
    // Where the pieces of a placed element start in `items`: a template's
    // text and rules come first, its figure's commands from `figure_from`.
    std::string templ, figure;
    bool table = false;
    size_t figure_from = 0;
    // The figure's frame in element coordinates (no figure: none).
    double frame_left = 0, frame_top = 0, frame_right = 0, frame_bottom = 0;
};

// A page text with inline codes ("$U".."$Z" superscript, "$S".."$Z"
// subscript) as runs of full-size boxes (100 x 100) starting at x, on the
// line whose boxes end at y; at most `cap` columns are shown (cap < 0: all).
// `squeeze` narrows every column (and its boxes) by that factor, for a
// text fitted into a field narrower than itself. Returns the columns used.
int text_runs(const std::string& text, double x, double y, TextStyle style, int cap, std::vector<Placed>* out,
              int line, double squeeze = 1.0);

// The template with the document's values (and the figure placed with it).
Element build_template(const Template& t, const std::map<int, std::string>& values);
Element build_figure(const Figure& f);

// How much of each page a layout keeps: everything it draws, or only what
// finds a line's page again (its number, document and blocks; no items and
// no item groups), which is laid out by the same rules at a fraction of the
// cost.
enum class Detail { items, pages };

// The whole report of a folder.
Report layout_report(const std::string& folder, Detail detail = Detail::items);

// CP932 helpers.
int char_len(const std::string& s, size_t i);   // bytes of the character at i (1 or 2)
int text_width(const std::string& s);           // columns, inline codes taking none

}  // namespace tqr::viewer
