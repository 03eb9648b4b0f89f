#include "frmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

#include <algorithm>

#include "Cp932_text.h"
#include "File_commands.h"
#include "Toolbar1_icons.h"
#include "frmSplash.h"
#include "Help_system.h"

using tqr::forms::to_qstring;

namespace {

struct Screen_names {
    const char16_t* button;  // Toolbar2 caption
    const char* key;
    const char16_t* menu;    // mnuDataIn caption
    std::vector<const char16_t*> tabs;
};

const std::array<Screen_names, 9>& screen_names() {
    static const std::array<Screen_names, 9> names{{
        {u"基本条件", "kihon", u"基本条件(&A)", {u"条件その１", u"条件その２", u"条件その３"}},
        {u"波条件", "nami", u"波条件(&B)", {u"波条件", u"直接入力"}},
        {u"上部工", "jyoubu", u"上部工(&C)", {u"上部工"}},
        {u"ｶｰﾃﾝ版", "ka-ten", u"ｶｰﾃﾝ版(&D)", {u"カーテン版", u"形状チェック", u"波条件〔限界状態用〕"}},
        {u"杭寸法", "kui_sun", u"杭寸法(&E)", {u"杭寸法"}},
        {u"打設条件", "dasetu", u"打設条件(&F)", {u"打設条件"}},
        {u"土質条件", "dosou", u"土質条件(&G)", {u"土質条件(前杭側)", u"土質条件(後杭側)"}},
        {u"他外力", "gairyoku", u"その他外力(&H)", {u"その他外力"}},
        {u"模式図", "moshikizu", u"検討模式図(&I)", {u"検討模式図"}},
    }};
    return names;
}

QString qs(const char16_t* s) { return QString::fromUtf16(s); }

// A menu entry without a shortcut key.
QAction* entry(QMenu* menu, const QString& caption, const char* name) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

// Menu captions use "&" for the mnemonic; a document path shown as a caption
// must show its own "&" characters.
QString literal_caption(const QString& text) {
    QString t = text;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

frmMain::frmMain(tqr::forms::Form_runtime& rt, std::string prog_path)
    : rt_(rt), prog_path_fs_(std::move(prog_path)) {
    setWindowTitle(QStringLiteral("ネビラ - 無題"));
    build_menus();
    build_toolbars();
    build_screens();
    // The status bar keeps the height of one line of text whatever it
    // shows: a help sentence never makes it taller (which would push the
    // screens under scroll bars), a long one is cut at the window's edge.
    StatusBar1_panel1 = new QLabel(this);
    StatusBar1_panel1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    StatusBar1_panel1->setText(QStringLiteral("あAg"));
    StatusBar1_panel1->setFixedHeight(StatusBar1_panel1->sizeHint().height());
    StatusBar1_panel1->clear();
    statusBar()->addWidget(StatusBar1_panel1, 1);
    statusBar()->setFixedHeight(statusBar()->sizeHint().height());
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    help = std::make_unique<tqr::help::Help_system>(rt_, prog_path_fs_);
    rt_.help_hook = [this](int context) { help->Help_Show(context); };
    rt_.status_hook = [this](const QString& text) { StatusBar1_panel1->setText(text); };
    install_help_key();
}

frmMain::~frmMain() {
    rt_.status_hook = [](const QString&) {};
    rt_.help_hook = [](int) {};
}

std::vector<Screen_caption> Screen_captions() {
    std::vector<Screen_caption> out;
    for (const auto& s : screen_names()) {
        Screen_caption c;
        c.menu = qs(s.menu);
        c.menu.truncate(c.menu.indexOf(QLatin1Char('(')));
        for (const char16_t* t : s.tabs) c.tabs.push_back(qs(t));
        out.push_back(std::move(c));
    }
    return out;
}

void frmMain::build_menus() {
    mnuFile = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileNew = entry(mnuFile, QStringLiteral("新規(&N)"), "mnuFileNew");
    mnuFileOpen = entry(mnuFile, QStringLiteral("開く(&O)..."), "mnuFileOpen");
    mnuFileOver = entry(mnuFile, QStringLiteral("上書き保存(&S)"), "mnuFileOver");
    mnuFileSaveAs = entry(mnuFile, QStringLiteral("名前を付けて保存(&A)..."), "mnuFileSaveAs");
    mnuSepa1 = mnuFile->addSeparator();
    mnuSepa1->setObjectName(QStringLiteral("mnuSepa1"));
    mnuFilePrint = entry(mnuFile, QStringLiteral("帳票印刷(&P)..."), "mnuFilePrint");
    QAction* recent_sep = mnuFile->addSeparator();
    recent_sep->setObjectName(QStringLiteral("mnuRecentFile"));
    recent_sep->setVisible(false);
    recent_sep->setData(QStringLiteral("-"));
    mnuRecentFile.add(0, recent_sep);
    for (int i = 1; i <= Recent_menu_last; ++i) {
        const QString caption = QStringLiteral("RecentFile%1").arg(i);
        QAction* a = entry(mnuFile, caption, "mnuRecentFile");
        a->setData(caption);
        a->setVisible(false);
        mnuRecentFile.add(i, a);
    }
    mnuSepa3 = mnuFile->addSeparator();
    mnuSepa3->setObjectName(QStringLiteral("mnuSepa3"));
    mnuEnd = entry(mnuFile, QStringLiteral("ネビラの終了(&X)"), "mnuEnd");
    // The keys a desktop user tries first for the file commands; the menu
    // shows them beside the entries. They act wherever the focus is in the
    // window, a grid cell's editor too.
    mnuFileNew->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuFileOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFileOver->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    mnuData = menuBar()->addMenu(QStringLiteral("ﾃﾞｰﾀ入力(&I)"));
    mnuData->setObjectName(QStringLiteral("mnuData"));
    for (int i = 0; i < 9; ++i) mnuDataIn.add(i, entry(mnuData, qs(screen_names()[i].menu), "mnuDataIn"));

    mnuRun = menuBar()->addMenu(QStringLiteral("計算(&C)"));
    mnuRun->setObjectName(QStringLiteral("mnuRun"));
    mnuRunCal = entry(mnuRun, QStringLiteral("実行(&S)"), "mnuRunCal");
    mnuRunDisp = entry(mnuRun, QStringLiteral("結果表示(&D)"), "mnuRunDisp");

    mnuHelp = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpH = entry(mnuHelp, QStringLiteral("ネビラ ﾍﾙﾌﾟ(&M)"), "mnuHelpH");
    mnuSepa4 = mnuHelp->addSeparator();
    mnuSepa4->setObjectName(QStringLiteral("mnuSepa4"));
    mnuHelpV = entry(mnuHelp, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"), "mnuHelpV");

    connect(mnuFileNew, &QAction::triggered, this, [this] { mnuFileNew_Click(); });
    connect(mnuFileOpen, &QAction::triggered, this, [this] { mnuFileOpen_Click(); });
    connect(mnuFileOver, &QAction::triggered, this, [this] { mnuFileOver_Click(); });
    connect(mnuFileSaveAs, &QAction::triggered, this, [this] { mnuFileSaveAs_Click(); });
    connect(mnuFilePrint, &QAction::triggered, this, [this] { mnuFilePrint_Click(); });
    connect(mnuEnd, &QAction::triggered, this, [this] { mnuEnd_Click(); });
    connect(mnuRunCal, &QAction::triggered, this, [this] { mnuRunCal_Click(); });
    connect(mnuRunDisp, &QAction::triggered, this, [this] { mnuRunDisp_Click(); });
    connect(mnuHelpH, &QAction::triggered, this, [this] { mnuHelpH_Click(); });
    connect(mnuHelpV, &QAction::triggered, this, [this] { mnuHelpV_Click(); });
    // The recent entries' tips name the whole path.
    mnuFile->setToolTipsVisible(true);
    mnuRecentFile.on(&QAction::triggered, [this](int i) {
        if (i >= 1) mnuRecentFile_Click(i);
    });
    mnuDataIn.on(&QAction::triggered, [this](int i) { mnuDataIn_Click(i); });
}

void frmMain::build_toolbars() {
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    struct Button {
        int index;
        const char* key;
        const char16_t* tip;
    };
    const Button buttons[] = {{1, "newopen", u"新規"}, {2, "open", u"開く"},      {3, "save", u"上書き保存"},
                              {5, "keisan", u"計算実行"}, {6, "print", u"帳票印刷"}, {8, "help", u"ﾍﾙﾌﾟ"}};
    for (const auto& b : buttons) {
        if (b.index == 5 || b.index == 8) Toolbar1_buttons.add(b.index - 1, Toolbar1->addSeparator());
        QAction* a = Toolbar1->addAction(Toolbar1_icon(QString::fromLatin1(b.key)), QString());
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(qs(b.tip));
        Toolbar1_buttons.add(b.index, a);
    }
    Toolbar1_buttons.on(&QAction::triggered, [this](int i) { Toolbar1_ButtonClick(i); });

    addToolBarBreak();
    Toolbar2 = addToolBar(QStringLiteral("Toolbar2"));
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setMovable(false);
    Toolbar2->setToolButtonStyle(Qt::ToolButtonTextOnly);
    screen_group_ = new QActionGroup(this);
    screen_group_->setExclusive(true);
    for (int n = 1; n <= 9; ++n) {
        QAction* a = Toolbar2->addAction(qs(screen_names()[n - 1].button));
        a->setObjectName(QString::fromLatin1(screen_names()[n - 1].key));
        a->setCheckable(true);
        screen_group_->addAction(a);
        Toolbar2_buttons.add(n, a);
    }
    // Button 1 ("kihon") is pressed by its design state.
    Toolbar2_buttons.at(1)->setChecked(true);
    Toolbar2_buttons.on(&QAction::triggered, [this](int n) { Toolbar2_ButtonClick(n); });
}

void frmMain::build_screens() {
    screen_area = new QScrollArea(this);
    screen_area->setObjectName(QStringLiteral("screen_area"));
    screen_area->setFrameShape(QFrame::NoFrame);
    auto* canvas = new QWidget;
    // The screens stand at Top 1140 twips of the window's inside, which
    // begins below the menu bar; the two tool bars fill the band above them.
    for (int i = 0; i < 9; ++i) {
        auto* tab = new QTabWidget(canvas);
        tab->setObjectName(QStringLiteral("tab_gm_%1").arg(i));
        for (const char16_t* caption : screen_names()[i].tabs) tab->addTab(new QWidget, qs(caption));
        tab->hide();
        tab->setEnabled(false);
        tab_gm.add(i, tab);
    }
    screen_area->setWidget(canvas);
    setCentralWidget(screen_area);
}

void frmMain::closeEvent(QCloseEvent* event) {
    if (Program_running) {
        // The viewer only shows the report: it is ended and the close goes
        // on once the print command has its exit. An engine is never
        // stopped halfway through its files.
        if (Printing_viewer) {
            Close_after_program = true;
            Printing_viewer->terminate();
        }
        event->ignore();
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel, 0);
    if (cancel) {
        event->ignore();
        return;
    }
    Form_Unload();
    event->accept();
    end_program();
}

// Closing the main window ends the program: every other window of it (the
// help window, the results window, the section-property window) closes
// with it, and the lock is given up at once, so the next start succeeds.
void frmMain::end_program() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == this || !w->isVisible()) continue;
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->reject();
        } else {
            w->close();
        }
    }
    instance_.reset();
    QCoreApplication::quit();
}

// ---- Frontend_hooks ----------------------------------------------------

namespace {

tqr::forms::Icon form_icon(Frontend_hooks::Icon icon) {
    switch (icon) {
        case Frontend_hooks::Icon::exclamation: return tqr::forms::Icon::exclamation;
        case Frontend_hooks::Icon::critical: return tqr::forms::Icon::critical;
        case Frontend_hooks::Icon::information: return tqr::forms::Icon::information;
        case Frontend_hooks::Icon::none: break;
    }
    return tqr::forms::Icon::none;
}

}  // namespace

// The hourglass shows that the window the user looks at is busy. Start-up
// reads its new document before the window shows, when there is nothing to
// show it on, and loading the cursor would only hold the window back.
void frmMain::set_wait_cursor(bool on) {
    if (on && !isVisible()) {
        ++hidden_waits_;
        return;
    }
    if (!on && hidden_waits_ > 0) {
        --hidden_waits_;
        return;
    }
    rt_.set_wait_cursor(on);
}

void frmMain::message_box(const std::string& text, const std::string& caption, Icon icon) {
    rt_.message_box(to_qstring(text), to_qstring(caption), form_icon(icon));
}

void frmMain::message_box_help(const std::string& text, const std::string& caption, Icon icon,
                               const std::string& help_file, int help_context) {
    (void)help_file;  // the help layer knows its file
    rt_.message_box(to_qstring(text), to_qstring(caption), form_icon(icon), tqr::forms::Buttons::ok, 0,
                    help_context);
}

void frmMain::set_title(const std::string& title) {
    title_ = title;
    setWindowTitle(to_qstring(title));
}

Frontend_hooks::Answer frmMain::ask_yes_no_cancel(const std::string& text, const std::string& caption) {
    switch (rt_.message_box(to_qstring(text), to_qstring(caption), tqr::forms::Icon::exclamation,
                            tqr::forms::Buttons::yes_no_cancel)) {
        case tqr::forms::Answer::yes: return Answer::yes;
        case tqr::forms::Answer::no: return Answer::no;
        default: return Answer::cancel;
    }
}

namespace {

// A dialog's choice as the CP932 path the file commands take; false (after a
// message naming the character) when the name has no CP932 form.
bool chosen_path(tqr::forms::Form_runtime& rt, const std::optional<QString>& chosen, std::string* path,
                 std::string* file_title) {
    if (!chosen) return false;
    const auto bytes = rt.accept_cp932(*chosen);
    if (!bytes) return false;
    *path = *bytes;
    *file_title = path->substr(path->find_last_of('/') + 1);
    return true;
}

tqr::forms::File_request request_of(const Frontend_hooks::File_dialog& d) {
    return {to_qstring(d.file_name), to_qstring(d.filter), to_qstring(d.folder)};
}

}  // namespace

bool frmMain::open_dialog(const File_dialog& dialog, std::string* path, std::string* file_title) {
    return chosen_path(rt_, rt_.sink().open_file(request_of(dialog)), path, file_title);
}

bool frmMain::save_dialog(const File_dialog& dialog, std::string* path, std::string* file_title) {
    return chosen_path(rt_, rt_.sink().save_file(request_of(dialog)), path, file_title);
}

std::string frmMain::recent_caption(int index) const {
    const QAction* a = mnuRecentFile(index);
    if (!a) return {};
    return tqr::forms::to_cp932(a->data().toString()).value_or(std::string());
}

void frmMain::set_recent_caption(int index, const std::string& caption) {
    QAction* a = mnuRecentFile(index);
    if (!a || index == 0) return;
    a->setData(to_qstring(caption));
    show_recent_names();
}

// Each recent entry shows its number as its access key and the document's
// file name; the full path is its tip. Two entries of the same file name
// show their full paths, so the user can tell them apart. A caption
// without a folder (the entries' design captions, never shown) stays.
void frmMain::show_recent_names() {
    auto name_of = [](const QString& path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); };
    std::vector<QString> names;
    for (int i = 1; i <= Recent_menu_last; ++i)
        if (const QAction* a = mnuRecentFile(i)) names.push_back(name_of(a->data().toString()));
    for (int i = 1; i <= Recent_menu_last; ++i) {
        QAction* a = mnuRecentFile(i);
        if (!a) continue;
        const QString path = a->data().toString();
        if (!path.contains(QLatin1Char('/'))) {
            a->setText(literal_caption(path));
            continue;
        }
        const QString name = name_of(path);
        const bool shared = std::count(names.begin(), names.end(), name) > 1;
        a->setText(QStringLiteral("&%1 ").arg(i) + literal_caption(shared ? path : name));
        a->setToolTip(path);
    }
}

void frmMain::set_recent_visible(int index, bool visible) {
    if (QAction* a = mnuRecentFile(index)) a->setVisible(visible);
}
