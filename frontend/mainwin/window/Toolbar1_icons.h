// The pictures of the command tool bar and the program icon, drawn here so
// the program carries no image files of its own.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The picture of the Toolbar1 button with the key ("newopen", "open",
// "save", "keisan", "print", "help").
QIcon Toolbar1_icon(const QString& key);
// The program icon: a pile-supported breakwater in the sea.
QPixmap Program_icon(int size);
