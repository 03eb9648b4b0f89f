// make_help DIR: writes the help set of the program folder into DIR (UTF-8
// HTML pages read only by our help window, and the map "map.txt" from
// context number to page). Everything on the pages comes from what the
// program holds: the screens' captions and the input checks' messages.
//   1      the contents page
//   2-15   one page per inner tab of the input screens (index + 2; the
//          rear-pile soil tab shares the front-pile tab's topic 13), listing
//          the tab's fields in screen order with their help sentences
//   16-29  one page per input-check message
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "CheckInputs.h"
#include "Cp932_text.h"
#include "field_list.h"
#include "grid_help.h"
#include "frmMain.h"

namespace {

QString html(const QString& text) { return text.toHtmlEscaped().replace(QLatin1Char('\r'), QStringLiteral("<br>")); }

QString page(const QString& title, const QString& body) {
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"ja\"><head><meta charset=\"utf-8\"><title>") + html(title) +
           QStringLiteral("</title></head>\n<body>\n<h1>") + html(title) + QStringLiteral("</h1>\n") + body +
           QStringLiteral("<p><a href=\"index.html\">目次へ</a></p>\n</body></html>\n");
}

bool write(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const QByteArray bytes = text.toUtf8();
    return f.write(bytes) == bytes.size();
}

QString tab_page_name(int context) { return QStringLiteral("screen%1.html").arg(context, 2, 10, QLatin1Char('0')); }
QString check_page_name(int context) { return QStringLiteral("check%1.html").arg(context); }

// The rear-pile soil tab (screen 7, tab 2) has the front-pile tab's button context.
constexpr int Soil_screen = 6;
constexpr int Rear_soil_tab = 1;

// A tab's fields that have a help sentence, as a table of caption and
// sentence; fields side by side in one frame with one sentence (the options
// of a group, the front-pile and rear-pile boxes) share a line.
QString field_table(const std::vector<screens::Field_entry>& fields) {
    std::vector<std::pair<QString, QString>> lines;  // caption, sentence
    const screens::Field_entry* previous = nullptr;
    QStringList owns;
    auto flush = [&] {
        if (!previous) return;
        screens::Field_entry joined = *previous;
        owns.removeDuplicates();
        joined.own = owns.join(QStringLiteral("、"));
        lines.emplace_back(joined.caption(), joined.sentence);
    };
    for (const auto& f : fields) {
        if (f.sentence.isEmpty()) continue;
        if (previous && previous->frame == f.frame && previous->sentence == f.sentence) {
            owns << f.own;
            continue;
        }
        flush();
        previous = &f;
        owns = QStringList{f.own};
    }
    flush();
    if (lines.empty()) return {};
    QString out = QStringLiteral("<table border=\"1\" cellpadding=\"3\">\n<tr><th>項目</th><th>説明</th></tr>\n");
    for (const auto& [caption, sentence] : lines)
        out += QStringLiteral("<tr><td>") + html(caption) + QStringLiteral("</td><td>") + html(sentence) +
               QStringLiteral("</td></tr>\n");
    return out + QStringLiteral("</table>\n");
}

// The grids of a tab: each grid's columns with unit, values and rules, and
// its rules between rows.
QString grid_tables(int screen, int tab) {
    QString out;
    for (const screens::Grid_help& g : screens::grid_help()) {
        if (g.screen != screen || g.tab != tab) continue;
        out += QStringLiteral("<h3>表「") + html(g.grid) + QStringLiteral("」の列</h3>\n") +
               QStringLiteral("<table border=\"1\" cellpadding=\"3\">\n<tr><th>列</th><th>単位</th>"
                              "<th>入力できる値</th><th>説明と規則</th></tr>\n");
        for (const screens::Grid_column_help& c : g.columns)
            out += QStringLiteral("<tr><td>") + html(c.header) + QStringLiteral("</td><td>") + html(c.unit) +
                   QStringLiteral("</td><td>") + html(c.values) + QStringLiteral("</td><td>") + html(c.rules) +
                   QStringLiteral("</td></tr>\n");
        out += QStringLiteral("</table>\n<p>") + html(g.rows) + QStringLiteral("</p>\n");
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_help DIR\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    std::map<int, QString> map;
    bool ok = true;

    // Contexts 2-15: the screens' inner tabs.
    const auto screens = Screen_captions();
    std::vector<int> first_context;
    std::map<int, QStringList> tabs_of;  // context -> "screen－tab" titles
    std::map<int, int> screen_of;
    std::map<int, QString> fields_of;  // context -> the tabs' field tables
    const auto fields = screens::field_list();
    int next = 2;
    for (int s = 0; s < static_cast<int>(screens.size()); ++s) {
        for (int t = 0; t < static_cast<int>(screens[s].tabs.size()); ++t) {
            const int context = (s == Soil_screen && t == Rear_soil_tab) ? next - 1 : next++;
            if (t == 0) first_context.push_back(context);
            tabs_of[context].push_back(screens[s].menu + QStringLiteral("－") + screens[s].tabs[t]);
            screen_of[context] = s;
            const bool listed = s < static_cast<int>(fields.size()) && t < static_cast<int>(fields[s].size());
            const QString grids = grid_tables(s, t);
            if (listed || !grids.isEmpty())
                fields_of[context] += QStringLiteral("<h2>") + html(screens[s].tabs[t]) + QStringLiteral("</h2>\n") +
                                      (listed ? field_table(fields[s][t]) : QString()) + grids;
        }
    }
    for (const auto& [context, titles] : tabs_of) {
        QString body = QStringLiteral("<p>画面「") + html(screens[screen_of[context]].menu) +
                       QStringLiteral("」のタブ</p>\n<ul>\n");
        for (const QString& t : titles) body += QStringLiteral("<li>") + html(t) + QStringLiteral("</li>\n");
        body += QStringLiteral("</ul>\n") + fields_of[context];
        ok &= write(dir + QLatin1Char('/') + tab_page_name(context), page(titles.join(QStringLiteral("、")), body));
        map[context] = tab_page_name(context);
    }

    // Contexts 16-29: the input checks' messages.
    QString check_links;
    for (const auto& m : File_io::Check_messages()) {
        QString body = QStringLiteral("<p>計算の実行前と保存の前に行う入力チェックで、次のメッセージが表示されます。</p>\n");
        for (const auto& t : m.texts) body += QStringLiteral("<blockquote>") + html(tqr::forms::to_qstring(t)) + QStringLiteral("</blockquote>\n");
        body += QStringLiteral("<p>確認する画面: ") + html(tqr::forms::to_qstring(m.screen)) + QStringLiteral("</p>\n");
        const QString title = tqr::forms::to_qstring(m.title) + QStringLiteral("：") + tqr::forms::to_qstring(m.texts.front()).section(QLatin1Char('\r'), 0, 0);
        ok &= write(dir + QLatin1Char('/') + check_page_name(m.help_context), page(title, body));
        map[m.help_context] = check_page_name(m.help_context);
        check_links += QStringLiteral("<li><a href=\"") + check_page_name(m.help_context) + QStringLiteral("\">") +
                       html(title) + QStringLiteral("</a></li>\n");
    }

    // Context 1: the contents.
    QString body = QStringLiteral(
        "<p>ネビラは、杭式防波堤（カーテン式、自立式）の設計計算を行うプログラムです。"
        "入力した構造と設計条件から、潮位ごとに波圧作用時と地震時の荷重を求め、杭の応力度、"
        "変位量、支持力、カーテン版などを照査して、設計計算書（帳票）を作成します。</p>\n"
        "<h2>入力画面</h2>\n<ul>\n");
    for (int s = 0; s < static_cast<int>(screens.size()); ++s) {
        body += QStringLiteral("<li><a href=\"") + tab_page_name(first_context[s]) + QStringLiteral("\">") +
                html(screens[s].menu) + QStringLiteral("</a>");
        // A screen of several inner tabs links each tab's page.
        QString tab_links;
        for (const auto& [context, titles] : tabs_of)
            if (screen_of[context] == s && screens[s].tabs.size() > 1)
                tab_links += QStringLiteral("<li><a href=\"") + tab_page_name(context) + QStringLiteral("\">") +
                             html(titles.join(QStringLiteral("、"))) + QStringLiteral("</a></li>\n");
        if (!tab_links.isEmpty()) body += QStringLiteral("\n<ul>\n") + tab_links + QStringLiteral("</ul>");
        body += QStringLiteral("</li>\n");
    }
    body += QStringLiteral(
        "</ul>\n<h2>計算の実行</h2>\n"
        "<p>メニュー「計算」の「実行」またはツールバーの計算実行ボタンで計算します。"
        "入力チェックの後、文書が更新されていれば保存を確認し、前回の計算結果を削除してから"
        "計算を行い、帳票データを作成します。計算中は「計算中」の画面が表示されます。</p>\n"
        "<h2>帳票印刷</h2>\n"
        "<p>メニュー「ファイル」の「帳票印刷」またはツールバーの帳票印刷ボタンで、最後の計算の帳票を"
        "表示し、印刷します。入力を変更した後に計算していない場合は確認のメッセージが表示されます。</p>\n"
        "<h2>計算結果</h2>\n"
        "<p>計算が終わると計算結果の画面が開き、荷重ケースごとに杭の応力度、杭頭の変位量、支持力の"
        "照査結果を表示します。許容値を超える値は赤、許容値以内の値は青で表示されます。"
        "メニュー「計算」の「結果表示」でもう一度開くことができます。</p>\n"
        "<h2>入力チェックのメッセージ</h2>\n<ul>\n") + check_links + QStringLiteral("</ul>\n");
    ok &= write(dir + QStringLiteral("/index.html"), page(QStringLiteral("ネビラ ヘルプ 目次"), body));
    map[1] = QStringLiteral("index.html");

    QString map_text;
    for (const auto& [context, file] : map) map_text += QString::number(context) + QLatin1Char(' ') + file + QLatin1Char('\n');
    ok &= write(dir + QStringLiteral("/map.txt"), map_text);
    if (!ok) std::fprintf(stderr, "cannot write the help set in %s\n", argv[1]);
    return ok ? 0 : 1;
}
