#include "Form_style.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <functional>
#include <optional>
#include <utility>

namespace tqr::forms {
namespace {

// An icon that asks its maker for the real one when it is first drawn or
// measured; copies share nothing, each makes its own.
class Deferred_icon : public QIconEngine {
public:
    explicit Deferred_icon(std::function<QIcon()> make) : make_(std::move(make)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QIconEngine* clone() const override { return new Deferred_icon(make_); }

private:
    const QIcon& icon() {
        if (!icon_) icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

bool extension_icon(QStyle::StandardPixmap icon) {
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton || icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

}  // namespace

QIcon Form_style::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const {
    if (!extension_icon(icon)) return QProxyStyle::standardIcon(icon, option, widget);
    // Drawn in the application's direction (the program is left to right
    // throughout); an icon drawn after its style is gone is empty.
    QPointer<QStyle> base(const_cast<QStyle*>(baseStyle()));
    return QIcon(new Deferred_icon([base, icon] { return base ? base->standardIcon(icon) : QIcon(); }));
}

}  // namespace tqr::forms
