// The five shape pictures of the curtain-wall screen: a title bar with the
// type and its dimension letters over the section (the pile as a circle),
// each letter beside the measure it stands for.
#include <QPainter>
#include <QPolygonF>

#include "Screen4.h"

namespace screens {
namespace {

// Same 241 x 169 that the Screen4 constructor sets as minimum size of img_gm7, so the two change
// together; the outlines and marks below are pixel positions within it.
constexpr int Width = 241;
constexpr int Height = 169;

// `at` is the left end of the text's baseline, as drawText takes a point, not the letter's centre.
struct Mark {
    QPointF at;
    const char* letter;
};

struct Shape {
    const char* title;
    QPolygonF outline;
    std::vector<Mark> marks;
};

// y grows downwards and the title bar fills the top 20 pixels, so outlines start at 40 or lower.
// An unknown n gives a null title, which ImageList2 tests.
Shape shape_of(int n) {
    switch (n) {
        case 1:
            return {"Type-1   a, b, c, n",
                    QPolygonF({{40, 40}, {200, 40}, {200, 70}, {170, 140}, {70, 140}, {40, 70}}),
                    {{{120, 34}, "c"}, {{206, 58}, "a"}, {{206, 110}, "b"}, {{178, 104}, "1:n"}}};
        case 2:
            return {"Type-2   a, b, c, d, e",
                    QPolygonF({{40, 40}, {200, 40}, {200, 70}, {160, 140}, {80, 140}, {40, 70}}),
                    {{{120, 34}, "c"}, {{206, 58}, "a"}, {{206, 110}, "b"}, {{120, 156}, "d"}, {{170, 156}, "e"}}};
        case 3:
            return {"Type-3   a, c", QPolygonF({{40, 70}, {200, 70}, {200, 100}, {40, 100}}),
                    {{{120, 64}, "c"}, {{206, 88}, "a"}}};
        case 4:
            return {"Type-4   a, b, c, d, e, f",
                    QPolygonF({{40, 40}, {200, 40}, {200, 70}, {180, 70}, {165, 85}, {165, 130}, {155, 140},
                               {85, 140}, {75, 130}, {75, 85}, {60, 70}, {40, 70}}),
                    {{{120, 34}, "c"}, {{206, 58}, "a"}, {{206, 110}, "b"}, {{120, 156}, "d"},
                     {{152, 128}, "e"}, {{170, 80}, "f"}}};
        case 5:
            return {"Type-5   a, b, c, d, e, f, g",
                    QPolygonF({{40, 40}, {200, 40}, {200, 65}, {170, 65}, {160, 75}, {160, 115}, {200, 115},
                               {200, 140}, {40, 140}, {40, 115}, {80, 115}, {80, 75}, {70, 65}, {40, 65}}),
                    {{{206, 54}, "a"}, {{206, 92}, "b"}, {{206, 130}, "c"}, {{120, 156}, "d"},
                     {{120, 100}, "e"}, {{60, 110}, "f"}, {{170, 78}, "g"}}};
        default:
            return {};
    }
}

}  // namespace

// opt_gm7_Click passes its option index plus one, so options 0 to 4 arrive here as 1 to 5.
QPixmap ImageList2(int n) {
    const Shape shape = shape_of(n);
    if (!shape.title) return QPixmap();
    QPixmap pixmap(Width, Height);
    // A new pixmap's pixels are undefined until filled.
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.fillRect(0, 0, Width, 20, QColor(0, 0, 128));
    p.setPen(Qt::white);
    p.drawText(QRect(4, 0, Width - 8, 20), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8(shape.title));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(192, 192, 192));
    p.drawPolygon(shape.outline);
    // Without a brush the circle is an outline only and the grey section shows through.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::darkRed, 1));
    // The centre is 12 below the outline's top and the radius 9, leaving 3 pixels: Type-3 starts
    // at 70, so its circle spans 73 to 91 within a slab ending at 100.
    p.drawEllipse(QPointF(120, shape.outline.boundingRect().top() - 0 + 12), 9, 9);
    p.setPen(Qt::blue);
    // Drawn last, since some letters, such as "e" of Type-5, lie inside the filled section.
    for (const Mark& m : shape.marks) p.drawText(m.at, QString::fromUtf8(m.letter));
    return pixmap;
}

}  // namespace screens
