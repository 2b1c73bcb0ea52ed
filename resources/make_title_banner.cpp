/*
 * Paints a banner picture and saves it as a PNG at the path in the first argument. One painter
 * draws everything on one image, so later shapes cover earlier ones: background, dots, shaded
 * curve, then text. The exit code tells whether the save worked.
 */
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <cmath>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const int w = 658, h = 458;
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor(16, 42, 84));
    sky.setColorAt(1, QColor(30, 110, 140));
    p.fillRect(image.rect(), sky);

    // a grid of sample items, a few of them drawn for examination
    QRandomGenerator gen(2007);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 26; ++col) {
            const QPointF c(28 + col * 24.4, 250 + row * 20);
            // The generator's seed is fixed, so every run picks the same dots, about one in nine.
            const bool drawn = gen.bounded(9) == 0;
            p.setPen(Qt::NoPen);
            p.setBrush(drawn ? QColor(255, 196, 64) : QColor(255, 255, 255, 46));
            p.drawEllipse(c, drawn ? 6.0 : 4.0, drawn ? 6.0 : 4.0);
        }
    }
    // a normal curve with its central 95 percent shaded
    QPainterPath curve, area;
    const double base = 430, height = 150, mid = w / 2.0, sd = 78;
    bool first = true;
    for (int x = 20; x <= w - 20; ++x) {
        const double z = (x - mid) / sd;
        // At the middle z is 0 and y is 430 - 150 = 280; at x = 20, z is about -3.96 and the curve
        // practically meets the base line.
        const double y = base - height * std::exp(-z * z / 2);
        if (first) {
            curve.moveTo(x, y);
            first = false;
        } else
            curve.lineTo(x, y);
    }
    area.moveTo(mid - 1.96 * sd, base);
    for (double x = mid - 1.96 * sd; x <= mid + 1.96 * sd; x += 1) {
        const double z = (x - mid) / sd;
        area.lineTo(x, base - height * std::exp(-z * z / 2));
    }
    // The steps run from 176.12 to 481.12, just short of the right bound 481.88, so this point
    // completes the area on the base line.
    area.lineTo(mid + 1.96 * sd, base);
    area.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 196, 64, 70));
    p.drawPath(area);
    // drawPath fills with the current brush, even an open path, so the brush is cleared before the
    // outline is drawn.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 220, 120), 3));
    p.drawPath(curve);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5));
    p.drawLine(QPointF(20, base), QPointF(w - 20, base));

    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(104);
    title.setBold(true);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 90));
    // The shadow is drawn first, 4 pixels right and down, so that the white letters lie over it.
    p.drawText(QRect(4, 34, w, 120), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("TOLVANE"));
    p.setPen(Qt::white);
    p.drawText(QRect(0, 30, w, 120), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("TOLVANE"));

    QFont year(QStringLiteral("Liberation Sans"));
    year.setPixelSize(34);
    year.setBold(true);
    p.setFont(year);
    p.setPen(QColor(255, 205, 90));
    p.drawText(QRect(0, 140, w, 44), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("2007"));

    QFont line(QStringLiteral("Liberation Sans"));
    line.setPixelSize(20);
    p.setFont(line);
    p.setPen(QColor(225, 235, 245));
    p.drawText(QRect(0, 186, w, 30), Qt::AlignHCenter | Qt::AlignVCenter,
               QStringLiteral("Statistical sampling for auditors"));
    p.end();
    // PNG is lossless, so the 9 affects the file's size, not the picture.
    return image.save(argv[1], "PNG", 9) ? 0 : 1;
}
