// The report's page flow. Documents are taken in file-name order, each from
// a new page; on every page stand the document's title and date lines and
// the page number. Headings and captions wait for the next placed element
// and go with it to a new page when it does not fit; "$1" starts a new
// page, "$0" goes on. An element is kept whole on one page when it fits a
// page at all and is cut between its lines otherwise, except that a figure
// (alone or with its template) is drawn smaller into the body. A figure of
// exactly a page's 64 lines is a full-page figure drawn from the page's top,
// its frame lying around the body; the headings waiting for it stand above
// its caption and the figure gives up their lines. "$R n" keeps the next n
// lines on one page, unless they could not fit a page anyway or the page so
// far holds nothing but headings (a break would leave them alone); a
// running table head ("$H") is repeated at the top of every further page
// until "$H" alone ends it. Whatever cannot be read becomes a note line at
// the place where it was met.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>

#include "vw_files.h"
#include "vw_geometry.h"
#include "vw_model.h"

namespace tqr::viewer {

namespace {

constexpr size_t PAGE_ITEMS = 1024;
// Blank lines of a template (at most this many) after a heading wait with it.
constexpr int BLANK_WAIT_LINES = 3;

struct Pending {
    BlockKind kind;
    std::string text;
    Element line;
};

class Layout {
public:
    Layout(const std::string& folder, Detail detail) : folder_(folder), items_(detail == Detail::items) {}

    Report run() {
        report_.documents = find_documents(folder_);
        for (const std::string& name : report_.documents) {
            Document d = read_pdt(folder_, name);
            if (!d.found) continue;
            document(d);
        }
        return std::move(report_);
    }

private:
    const std::string folder_;
    const bool items_;  // the pages keep what they draw
    Report report_;
    const Document* doc_ = nullptr;
    Page* page_ = nullptr;
    double cursor_ = BODY_TOP;
    bool fresh_ = true;
    bool heads_only_ = true;   // nothing but headings (and empty elements) on the page yet
    std::vector<Pending> pending_;
    std::optional<Element> running_;
    int counters_[5] = {0, 0, 0, 0, 0};
    std::map<std::string, Template> templates_;
    std::map<std::string, Figure> figures_;
    // The notes of templates and figures that were not found.
    std::set<std::string> missing_;

    void document(const Document& d) {
        doc_ = &d;
        page_ = nullptr;
        running_.reset();
        pending_.clear();
        for (const Command& c : d.commands) command(c);
        flush_pending();
        // A document without a body still shows its title on a page.
        ensure_page();
        doc_ = nullptr;
        page_ = nullptr;
    }

    void command(const Command& c) {
        switch (c.kind) {
        case Command::Head: heading(c); break;
        case Command::Caption: caption(c); break;
        case Command::Note: note_line(c.text, c.lacking); break;
        case Command::Keep: keep(c.count); break;
        case Command::HeadEnd: running_.reset(); break;
        case Command::HeadStart: {
            Element e;
            if (const Template* t = find_template(c.templ, &e.notes)) {
                Element built = build_template(*t, c.values);
                e.lines = built.lines;
                e.items = std::move(built.items);
                e.templ = built.templ;
                e.table = built.table;
                e.figure_from = e.items.size();
            }
            place_notes(e.notes);
            e.notes.clear();
            running_ = std::move(e);
            break;
        }
        case Command::Place: place(c); break;
        }
    }

    // ---- headings and notes ------------------------------------------------

    static Element line_element(const std::string& text, int column, TextStyle style) {
        Element e;
        e.lines = 1;
        text_runs(text, column * COLUMN, LINE, style, -1, &e.items, 0);
        return e;
    }

    void heading(const Command& c) {
        const int k = c.level;
        ++counters_[k];
        for (int i = k + 1; i < 5; ++i) counters_[i] = 0;
        char num[64];
        switch (k) {
        case 0: std::snprintf(num, sizeof num, "%d. ", counters_[0]); break;
        case 1: std::snprintf(num, sizeof num, "%d.%d ", counters_[0], counters_[1]); break;
        case 2: std::snprintf(num, sizeof num, "%d.%d.%d ", counters_[0], counters_[1], counters_[2]); break;
        case 3: std::snprintf(num, sizeof num, "(%d) ", counters_[3]); break;
        default: std::snprintf(num, sizeof num, "%d) ", counters_[4]); break;
        }
        static const int indent[5] = {0, 0, 2, 4, 6};
        const std::string text = num + c.text;
        pending_.push_back({BlockKind::Heading, text, line_element(text, indent[k], TextStyle::Heading)});
    }

    void caption(const Command& c) {
        static const int indent[4] = {0, 0, 2, 4};
        int column = indent[c.level];
        // A level-0 caption stands in the middle of the line.
        if (c.level == 0) column = std::max(0, (static_cast<int>(PAGE_WIDTH / COLUMN) - text_width(c.text)) / 2);
        pending_.push_back({BlockKind::Caption, c.text, line_element(c.text, column, TextStyle::Heading)});
    }

    void note_line(const std::string& text, bool lacking = false) {
        Element e = line_element("※" + text, 0, TextStyle::Note);
        ensure_page();
        if (lines_left() < 1) new_page();
        put(e, cursor_, 0, 1, 1.0);
        Block b{BlockKind::Note, text, "", cursor_, 1};
        b.lacking = lacking || missing_.count(text) > 0;
        page_->blocks.push_back(b);
        cursor_ += LINE;
        fresh_ = false;
        heads_only_ = false;
    }

    void place_notes(const std::vector<std::string>& notes) {
        for (const std::string& n : notes) note_line(n);
    }

    void flush_pending() {
        if (pending_.empty()) return;
        ensure_page();
        if (!fresh_ && lines_left() < pending_lines()) new_page();
        put_pending(pending_.size());
    }

    // The lines the waiting headings (and the blank lines after them) take.
    int pending_lines() const {
        int n = 0;
        for (const Pending& w : pending_) n += w.line.lines;
        return n;
    }

    // Places the first n waiting elements at the cursor.
    void put_pending(size_t n) {
        for (size_t i = 0; i < n && i < pending_.size(); ++i) {
            const int lines = pending_[i].line.lines;
            if (lines_left() < lines) new_page();
            put(pending_[i].line, cursor_, 0, lines, 1.0);
            page_->blocks.push_back({pending_[i].kind, pending_[i].text, "", cursor_, lines});
            cursor_ += lines * LINE;
            fresh_ = false;
        }
        pending_.erase(pending_.begin(), pending_.begin() + std::min(n, pending_.size()));
    }

    // ---- pages -------------------------------------------------------------

    int lines_left() const { return static_cast<int>((BODY_BOTTOM - cursor_) / LINE + 1e-9); }

    void ensure_page() {
        if (!page_) new_page();
    }

    void new_page() {
        report_.pages.emplace_back();
        page_ = &report_.pages.back();
        page_->number = static_cast<int>(report_.pages.size());
        page_->document = doc_->name;
        if (items_) {
            // Room for a full-page figure's items at once: a page's list
            // then grows without being copied, which on a long report costs
            // more than the layout itself.
            page_->items.reserve(PAGE_ITEMS);
            page_header();
        }
        cursor_ = BODY_TOP;
        fresh_ = true;
        heads_only_ = true;
        if (running_ && running_->lines > 0 && running_->lines < BODY_LINES) {
            put(*running_, cursor_, 0, running_->lines, 1.0);
            page_->blocks.push_back({BlockKind::RunningHead, "", "", cursor_, running_->lines});
            cursor_ += running_->lines * LINE;
        }
    }

    void add_text(const std::string& text, double x, double y, TextStyle style) {
        std::vector<Placed> runs;
        text_runs(text, x, y, style, -1, &runs, 0);
        for (Placed& p : runs) page_->items.push_back(std::move(p.item));
    }

    void page_header() {
        const Document& d = *doc_;
        add_text(d.title, FRAME_LEFT, LINE, TextStyle::Heading);
        std::string right;
        if (d.date_ok) {
            char buf[80];
            std::snprintf(buf, sizeof buf, "%02d/%02d/%02d %02d:%02d:%02d", d.ymd[0], d.ymd[1], d.ymd[2], d.ymd[3],
                          d.ymd[4], d.ymd[5]);
            add_text(d.report_title, FRAME_RIGHT - text_width(d.report_title) * COLUMN, LINE, TextStyle::Normal);
            right = buf;
        } else {
            right = trim(d.date_line);
        }
        add_text(right, FRAME_RIGHT - text_width(right) * COLUMN, 2 * LINE, TextStyle::Normal);
        page_->items.emplace_back(LineItem{FRAME_LEFT, 2 * LINE, FRAME_RIGHT, 2 * LINE, 0, 1});
        const std::string number = "- " + std::to_string(page_->number) + " -";
        add_text(number, (PAGE_WIDTH - text_width(number) * COLUMN) / 2, PAGE_HEIGHT, TextStyle::Normal);
    }

    // Copies the element's lines [from, to) onto the page, its line `from`
    // at page y `top`, scaled by `scale` about the page's top centre. The
    // page keeps which items came from its template and which from its
    // figure; a figure's item that lies outside the figure's frame is kept
    // aside, not drawn, so that a damaged figure never covers the page.
    void put(const Element& e, double top, int from, int to, double scale) {
        if (!items_) return;
        const double dy = top - from * LINE;
        const bool has_figure = !e.figure.empty();
        const size_t split = has_figure ? e.figure_from : e.items.size();
        ItemGroup tg, fg;
        tg.name = e.templ;
        tg.table = e.table;
        tg.begin = page_->items.size();
        fg.name = e.figure;
        fg.figure = true;
        fg.left = sx(e.frame_left, scale);
        fg.right = sx(e.frame_right, scale);
        fg.top = e.frame_top * scale + dy;
        fg.bottom = e.frame_bottom * scale + dy;
        for (size_t k = 0; k < e.items.size(); ++k) {
            const Placed& p = e.items[k];
            if (k == split) {
                tg.end = page_->items.size();
                fg.begin = tg.end;
            }
            if (p.line < from || (p.line >= to && to < e.lines)) continue;
            Item item = p.item;
            std::visit([&](auto& v) { move(v, dy, scale); }, item);
            if (k >= split && !inside(item_bounds(item), fg)) {
                fg.outside.push_back(std::move(item));
                continue;
            }
            page_->items.push_back(std::move(item));
        }
        if (split >= e.items.size()) {
            tg.end = page_->items.size();
            fg.begin = tg.end;
        }
        fg.end = page_->items.size();
        if (!tg.name.empty() && tg.end > tg.begin) page_->groups.push_back(std::move(tg));
        if (has_figure) page_->groups.push_back(std::move(fg));
    }

    // Whether what an item draws lies in a figure's frame; the frame's own
    // lines lie on its edges, with their pen's width.
    static bool inside(const Bounds& b, const ItemGroup& g) {
        constexpr double EDGE = 1;
        return b.left >= g.left - EDGE && b.right <= g.right + EDGE && b.top >= g.top - EDGE &&
               b.bottom <= g.bottom + EDGE;
    }

    static double sx(double x, double s) { return PAGE_WIDTH / 2 + (x - PAGE_WIDTH / 2) * s; }
    static void move(TextItem& t, double dy, double s) {
        t.x = sx(t.x, s);
        t.y = t.y * s + dy;
        t.cw *= s;
        t.ch *= s;
    }
    static void move(LineItem& l, double dy, double s) {
        l.x1 = sx(l.x1, s);
        l.x2 = sx(l.x2, s);
        l.y1 = l.y1 * s + dy;
        l.y2 = l.y2 * s + dy;
    }
    static void move(ArcItem& a, double dy, double s) {
        a.cx = sx(a.cx, s);
        a.cy = a.cy * s + dy;
        a.r *= s;
    }
    static void move(CircleItem& c, double dy, double s) {
        c.cx = sx(c.cx, s);
        c.cy = c.cy * s + dy;
        c.r *= s;
    }
    static void move(ArrowItem& a, double dy, double s) {
        a.x1 = sx(a.x1, s);
        a.x2 = sx(a.x2, s);
        a.y1 = a.y1 * s + dy;
        a.y2 = a.y2 * s + dy;
        a.len *= s;
        a.width *= s;
    }

    // ---- placing -----------------------------------------------------------

    void keep(int n) {
        if (!page_ || fresh_ || heads_only_) return;
        const int needed = pending_lines() + n;
        // Rows that no page can hold break where they must from here.
        if (needed > BODY_LINES - (running_ ? running_->lines : 0)) return;
        if (lines_left() < needed) new_page();
    }

    const Template* find_template(const std::string& name, std::vector<std::string>* notes) {
        const std::string key = upper_name(name);
        auto it = templates_.find(key);
        if (it == templates_.end()) it = templates_.emplace(key, read_pfm(folder_, name)).first;
        if (!it->second.found) {
            notes->push_back(bare_name(name) ? "様式ファイル(" + name + ")が見つかりません。"
                                             : "様式ファイルの名前が正しくありません(" + name + ")");
            missing_.insert(notes->back());
            return nullptr;
        }
        return &it->second;
    }

    const Figure* find_figure(const std::string& name, std::vector<std::string>* notes) {
        const std::string key = upper_name(name);
        auto it = figures_.find(key);
        if (it == figures_.end()) it = figures_.emplace(key, read_pzk(folder_, name)).first;
        if (!it->second.found) {
            notes->push_back(bare_name(name) ? "図形ファイル(" + name + ")が見つかりません。"
                                             : "図形ファイルの名前が正しくありません(" + name + ")");
            missing_.insert(notes->back());
            return nullptr;
        }
        return &it->second;
    }

    // A figure as the flow takes it. Without the pages' items it brings its
    // lines, its notes and whether it draws anything at all (a page that so
    // far has only headings is then no longer such a page).
    Element figure_element(const Figure& f) const {
        if (items_) return build_figure(f);
        Element e;
        e.notes = f.notes;
        e.lines = f.lines;
        e.figure = f.name;
        if (!f.items.empty()) e.items.emplace_back(0, f.items.front());
        return e;
    }

    void place(const Command& c) {
        if (c.new_page && page_ && !fresh_) new_page();
        std::vector<std::string> missing;
        const Template* t = c.templ.empty() ? nullptr : find_template(c.templ, &missing);
        const Figure* f = c.figure.empty() ? nullptr : find_figure(c.figure, &missing);
        Element e;
        if (t) e = build_template(*t, c.values);
        if (f) {
            Element fe = figure_element(*f);
            // Below the text (46) the figure's lines count in the flow;
            // over it (45) only the template's do.
            e.lines = !t ? fe.lines : f->code == FIG_BELOW ? std::max(e.lines, fe.lines) : e.lines;
            e.figure = fe.figure;
            e.figure_from = e.items.size();
            e.frame_left = fe.frame_left;
            e.frame_top = fe.frame_top;
            e.frame_right = fe.frame_right;
            e.frame_bottom = fe.frame_bottom;
            if (e.items.empty()) {
                e.items = std::move(fe.items);
            } else {
                e.items.reserve(e.items.size() + fe.items.size());
                for (Placed& p : fe.items) e.items.push_back(std::move(p));
            }
            e.notes.insert(e.notes.end(), fe.notes.begin(), fe.notes.end());
        }
        e.notes.insert(e.notes.begin(), missing.begin(), missing.end());
        Block b{t ? BlockKind::Template : BlockKind::Figure, t ? c.templ : c.figure, t ? c.figure : "", 0, e.lines,
                c.line};
        // A blank line after a heading waits with it for what follows, so
        // that the heading never ends a page with only blank lines under it.
        if (t && !f && e.items.empty() && e.notes.empty() && !pending_.empty() &&
            e.lines <= BLANK_WAIT_LINES) {
            pending_.push_back({BlockKind::Template, c.templ, std::move(e)});
            return;
        }
        if (!t && !f) {
            flush_pending();
            place_notes(e.notes);
            return;
        }
        place_element(e, b, !t, f != nullptr);
        place_notes(e.notes);
    }

    void place_element(const Element& e, Block b, bool figure_alone, bool with_figure) {
        ensure_page();
        const int waiting = pending_lines();
        // A new page only helps what fits on one; a longer text is cut
        // anyway and starts where it stands.
        const int page_room = BODY_LINES - (running_ ? running_->lines : 0);
        const bool full = figure_alone && e.lines == PAGE_LINES;
        if (!fresh_ && lines_left() < waiting + e.lines && (waiting + e.lines <= page_room || with_figure || full))
            new_page();
        if (full) {
            full_page(e, b);
            return;
        }
        put_pending(pending_.size());
        b.top = cursor_;
        page_->blocks.push_back(b);
        fresh_ = false;
        if (!e.items.empty()) heads_only_ = false;
        if (e.lines <= lines_left()) {
            put(e, cursor_, 0, e.lines, 1.0);
            cursor_ += e.lines * LINE;
            return;
        }
        if (with_figure) {
            // A page with its figure is not cut: it is drawn smaller to fit.
            put(e, cursor_, 0, e.lines, static_cast<double>(lines_left()) / e.lines);
            cursor_ = BODY_BOTTOM;
            return;
        }
        // Taller than a page: cut between lines, page after page.
        for (int from = 0; from < e.lines;) {
            if (lines_left() < 1) new_page();
            const int to = std::min(e.lines, from + lines_left());
            put(e, cursor_, from, to, 1.0);
            cursor_ += (to - from) * LINE;
            fresh_ = false;
            from = to;
        }
    }

    // A full-page figure: drawn from the page's top, its frame around the
    // body. The lines waiting for it stand from line 3 down, the last of
    // them (its caption, as a rule) just above the frame, and the frame's
    // body gives up the lines of the others, so that a heading is never
    // left behind on the page before.
    void full_page(const Element& e, Block b) {
        if (!fresh_ || cursor_ > BODY_TOP) new_page();
        // Blank lines that waited with the headings have no place above a
        // full-page figure.
        pending_.erase(std::remove_if(pending_.begin(), pending_.end(),
                                      [](const Pending& w) { return w.kind == BlockKind::Template; }),
                       pending_.end());
        const int extra = std::max(0, static_cast<int>(pending_.size()) - 1);
        double y = BODY_TOP - LINE;
        for (const Pending& w : pending_) {
            put(w.line, y, 0, 1, 1.0);
            page_->blocks.push_back({w.kind, w.text, "", y, 1});
            y += LINE;
        }
        pending_.clear();
        // Maps the figure's body (y BODY_TOP .. BODY_BOTTOM) onto
        // BODY_TOP + extra lines .. BODY_BOTTOM.
        const double body = BODY_BOTTOM - BODY_TOP;
        const double scale = (body - extra * LINE) / body;
        const double top = BODY_BOTTOM * (1 - scale);
        b.top = top;
        page_->blocks.push_back(b);
        put(e, top, 0, e.lines, scale);
        cursor_ = BODY_BOTTOM;
        fresh_ = false;
        heads_only_ = false;
    }
};

}  // namespace

Report layout_report(const std::string& folder, Detail detail) { return Layout(folder, detail).run(); }

}  // namespace tqr::viewer
