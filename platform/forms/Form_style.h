// The style of the front end's windows: the platform's own, with the icons
// of the extension buttons (the "»" that a tool bar or the menu bar shows
// when its entries do not fit) made only when one is first drawn.
#pragma once

#include <QProxyStyle>

namespace tqr::forms {

// Every tool bar and menu bar asks for its extension icon as it is made,
// and the first such icon has the image reader look through its format
// plugins (loading each of them) before the program's first window can
// show; most sessions never draw one. Everything else is the base style's.
class Form_style : public QProxyStyle {
public:
    // On the platform's style, or on the style given (which it then owns).
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

}  // namespace tqr::forms
