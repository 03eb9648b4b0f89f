// The front end's style: the platform's own, but for the bars' extension
// icons, which are made when first drawn and then are the base style's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProxyStyle>

#include <memory>

#include "Form_style.h"

namespace {

QImage drawn(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

TEST(FormStyle, ExtensionIconsDrawAsTheBaseStylesOthersAreTheBaseStyles) {
    tqr::forms::Form_style style;
    const QStyle& base = *style.baseStyle();
    for (const QStyle::StandardPixmap icon : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                              QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_DialogOkButton,
                                              QStyle::SP_MessageBoxWarning}) {
        const QImage ours = drawn(style.standardIcon(icon));
        EXPECT_FALSE(ours.isNull()) << icon;
        EXPECT_EQ(ours, drawn(base.standardIcon(icon))) << icon;
    }
}

// A base style that counts the icons asked of it.
class Counting_style : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardIcon(icon, option, widget);
    }
    mutable int asked = 0;
};

TEST(FormStyle, AnExtensionIconIsMadeWhenFirstDrawnAndOnce) {
    auto* base = new Counting_style;
    tqr::forms::Form_style style(base);
    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(base->asked, 0);
    drawn(icon);
    drawn(icon);
    EXPECT_EQ(base->asked, 1);
    style.standardIcon(QStyle::SP_DialogOkButton);
    EXPECT_EQ(base->asked, 2);
}

TEST(FormStyle, AnIconDrawnAfterItsStyleIsGoneIsEmpty) {
    auto style = std::make_unique<tqr::forms::Form_style>();
    const QIcon icon = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    style.reset();
    EXPECT_TRUE(icon.pixmap(16, 16).isNull());
}

}  // namespace
