/*
 * Builds the version dialog in its constructor: titles, version, the contact boxes filled from
 * Maker_info, the notice and the OK button. Places are given in twips and turned into pixels by
 * the Form_runtime. Once the texts and fonts are set, the boxes and two of the labels are widened
 * to their text. The web address box acts as a link: an event filter on it calls Text5_Click,
 * which recolours the text and hands the address to open_url, a member that can be replaced.
 */
#include "frmAbout.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "Maker_info.h"
#include "Toolbar1_icons.h"

namespace {

constexpr int Client_width = 4815;
constexpr int Client_height = 3810;
const QColor Visited(128, 0, 128);

// Reads up to the terminating zero, so the argument must be a terminated string, as the literals
// in Maker_info are.
QString qs(const char16_t* s) { return QString::fromUtf16(s); }

// The parent owns the label, so captions whose pointer is not kept live as long as the dialog.
QLabel* label(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// A read-only text box on the button face, as the maker's data show.
QLineEdit* data_box(QWidget* parent, const QString& text, const QFont& font) {
    // A read-only line edit, unlike a plain label, lets the user select and copy the text without
    // further settings.
    auto* t = new QLineEdit(text, parent);
    t->setReadOnly(true);
    t->setFrame(false);
    t->setFont(font);
    QPalette pal = t->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    t->setPalette(pal);
    // With the cursor at the start, a text too long for the box shows its beginning, not its end.
    t->setCursorPosition(0);
    return t;
}

// Text5 answers a click, as a link does.
class Click_filter : public QObject {
public:
    // The parent owns the filter. The callback must stay valid as long as the filter is installed.
    Click_filter(QObject* parent, std::function<void()> on_click) : QObject(parent), on_click_(std::move(on_click)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease) on_click_();
        // The event is passed on after the callback, so the box still does its own mouse handling,
        // such as ending a selection.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> on_click_;
};

}  // namespace

frmAbout::frmAbout(tqr::forms::Form_runtime& rt, const QString& app_title, const QString& sys_ver, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(rt.to_pixels_x(Client_width), rt.to_pixels_y(Client_height));
    open_url = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    const QFont p_gothic_975 = tqr::forms::form_font(QStringLiteral("ＭＳ Ｐゴシック"), 9.75);

    picIcon = new QLabel(this);
    rt.place_twips(picIcon, 240, 180, 540, 540);
    // The icon is drawn at the label's width in pixels, so the label has to be placed first.
    picIcon->setPixmap(Program_icon(picIcon->width()));
    lblTitle0 = label(this, QStringLiteral("ネビラシステム"));
    lblTitle0->setFont(tqr::forms::form_font(QStringLiteral("ＭＳ Ｐゴシック"), 11.25, true));
    rt.place_twips(lblTitle0, 1290, 240, 3165, 465);
    lblTitle0->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTitle1 = label(this, QStringLiteral("for Windows"));
    lblTitle1->setFont(tqr::forms::form_font(QStringLiteral("Impact"), 11.25));
    rt.place_twips(lblTitle1, 1860, 450, 1305, 285);
    lblVersion = label(this, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"));
    lblVersion->setFont(tqr::forms::form_font(QStringLiteral("ＭＳ ゴシック"), 9.75));
    rt.place_twips(lblVersion, 780, 1050, 3225, 225);

    rt.place_twips(label(this, QStringLiteral("TEL：")), 1320, 1770, 435, 195);
    Text2 = data_box(this, qs(Maker_info::Telephone), p_gothic_975);
    rt.place_twips(Text2, 1830, 1770, 1335, 195);
    rt.place_twips(label(this, QStringLiteral("FAX：")), 1290, 2010, 465, 195);
    Text3 = data_box(this, qs(Maker_info::Fax), p_gothic_975);
    rt.place_twips(Text3, 1830, 2010, 1335, 195);
    rt.place_twips(label(this, QStringLiteral("E-Mail：")), 1110, 2250, 615, 195);
    Text4 = data_box(this, qs(Maker_info::Email), p_gothic_975);
    rt.place_twips(Text4, 1830, 2250, 1995, 195);
    rt.place_twips(label(this, QStringLiteral("URL：")), 1290, 2490, 435, 195);
    QFont link = tqr::forms::form_font(QStringLiteral("ＭＳ Ｐゴシック"), 9);
    link.setUnderline(true);
    Text5 = data_box(this, qs(Maker_info::Web_address), link);
    // Starts from the palette data_box has set, so the button-face background stays and only the
    // text colour changes.
    QPalette pal = Text5->palette();
    pal.setColor(QPalette::Text, Qt::blue);
    Text5->setPalette(pal);
    Text5->setCursor(Qt::PointingHandCursor);
    rt.place_twips(Text5, 1830, 2490, 2115, 195);
    // The filter is a child of the dialog and goes with it, so the captured pointer does not
    // outlive the dialog.
    Text5->installEventFilter(new Click_filter(this, [this] { Text5_Click(); }));
    Text1 = data_box(this, qs(Maker_info::Notice), tqr::forms::form_font(QStringLiteral("ＭＳ Ｐゴシック"), 11.25));
    rt.place_twips(Text1, 270, 2850, 4275, 270);

    cmdOk = new QPushButton(QStringLiteral("OK"), this);
    rt.place_twips(cmdOk, 2730, 3240, 1310, 405);
    // Enter presses the default button; Esc rejects the dialog: both close it.
    cmdOk->setDefault(true);
    cmdOk->setAutoDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    // Form_Load.
    setWindowTitle(app_title + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    // Replaces the bare caption set above. It has to come before the widening loop below, which
    // takes each label's current text.
    lblVersion->setText(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + sys_ver);
    cmdOk->setFocus();
    const int margin = rt.to_pixels_x(120);
    for (QLabel* l : {lblTitle1, lblVersion}) tqr::forms::widen_to_text(l, l->text(), margin, width() - margin);
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5})
        tqr::forms::widen_to_text(t, t->text(), margin, width() - margin);
}

void frmAbout::Text5_Click() {
    QPalette pal = Text5->palette();
    pal.setColor(QPalette::Text, Visited);
    Text5->setPalette(pal);
    // The address is read from the box, so what opens is what the user sees.
    open_url(Text5->text());
}
