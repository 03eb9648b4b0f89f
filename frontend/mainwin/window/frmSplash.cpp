/*
 * Builds the start-up picture as a frameless top-level widget: two labels laid over a background
 * that paintEvent draws. The constructor sets the texts and centres the window, but leaves showing
 * it to the caller. The drawing is in fractions of the window's size, so it follows the pixel size
 * the runtime works out from the twips. A key press hides the window and schedules its deletion,
 * so it must live on the heap and its holder must expect it to vanish.
 */
#include "frmSplash.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>

namespace {

// In twips, the unit of the label positions below; to_pixels_x and to_pixels_y turn it into
// pixels.
constexpr int Client_width = 4800;
constexpr int Client_height = 3000;

QLabel* label(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setFont(font);
    l->setAlignment(align | Qt::AlignVCenter);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

}  // namespace

frmSplash::frmSplash(tqr::forms::Form_runtime& rt, const QString& app_title, const QString& sys_ver)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(rt.to_pixels_x(Client_width), rt.to_pixels_y(Client_height));
    lblProductName = label(this, QStringLiteral("製品名"),
                           tqr::forms::form_font(QStringLiteral("ＭＳ Ｐゴシック"), 20.25, true, true), Qt::AlignHCenter);
    rt.place_twips(lblProductName, 1650, 960, 1500, 405);
    lblVersion = label(this, QStringLiteral("ﾊﾞｰｼﾞｮﾝ"), tqr::forms::form_font(QStringLiteral("ＭＳ Ｐゴシック"), 12, true),
                       Qt::AlignRight);
    rt.place_twips(lblVersion, 3180, 1620, 1185, 285);
    // Form_Load.
    lblVersion->setText(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + sys_ver);
    // Replaces the placeholder text given when the label was made.
    lblProductName->setText(app_title);
    tqr::forms::widen_to_text(lblVersion, lblVersion->text(), 0, width());
    // Without a primary screen the window is not moved.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    event->accept();
    hide();
    // Deferred, because the event handler of this very object is still running; a direct delete
    // would pull it away under Qt.
    deleteLater();
}

// The picture: evening sky over the sea and a pile-supported breakwater.
void frmSplash::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = width(), h = height();
    QLinearGradient sky(0, 0, 0, h * 0.62);
    sky.setColorAt(0, QColor(18, 42, 92));
    sky.setColorAt(1, QColor(58, 110, 170));
    p.fillRect(QRectF(0, 0, w, h * 0.62), sky);
    QLinearGradient sea(0, h * 0.62, 0, h);
    sea.setColorAt(0, QColor(28, 78, 130));
    sea.setColorAt(1, QColor(10, 34, 70));
    p.fillRect(QRectF(0, h * 0.62, w, h * 0.38), sea);
    // The breakwater: a deck on two rows of piles, low on the left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 160, 175));
    p.drawRect(QRectF(w * 0.04, h * 0.55, w * 0.34, h * 0.05));
    p.setBrush(QColor(90, 100, 115));
    // Left edges run from 0.06 w to 0.06 + 5 * 0.055 = 0.335 w, so the six piles stay under the
    // deck, which spans 0.04 w to 0.38 w.
    for (int i = 0; i < 6; ++i) p.drawRect(QRectF(w * (0.06 + i * 0.055), h * 0.60, w * 0.012, h * 0.36));
    p.setPen(QPen(QColor(255, 255, 255, 70), 1));
    for (int i = 0; i < 5; ++i) {
        const double y = h * (0.68 + i * 0.06);
        p.drawLine(QPointF(w * 0.45, y), QPointF(w * 0.95, y));
    }
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel pen on the outermost pixels instead of half outside
    // the window.
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}
