// Writes the program's icon for the desktop's icon theme, drawn by the same
// artwork code as the window icon:
//
//   kelvane_icons OUTPUT-FOLDER ICON-NAME
//
// gives OUTPUT-FOLDER/NxN/apps/ICON-NAME.png for every usual size and
// OUTPUT-FOLDER/scalable/apps/ICON-NAME.svg, the layout of a hicolor theme.
// Exit code 1 when a file cannot be written or a picture comes out blank.

#include "assets/TableArt.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QSvgRenderer>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::array kSizes{16, 22, 24, 32, 48, 64, 128, 256};
constexpr int kDesignSize = 64;

bool Save(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).path())) {
        return false;
    }
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// True when the picture has both see-through corners and solid pixels: the
// icon is a rounded square.
bool LooksDrawn(const QImage& image)
{
    const int last = image.width() - 1;
    return qAlpha(image.pixel(0, 0)) < 128 && qAlpha(image.pixel(last, last)) < 128 &&
           qAlpha(image.pixel(last / 2, last / 2)) == 255;
}

QImage Paint(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    kelvane::PaintAppIcon(painter, QRectF(0, 0, size, size));
    painter.end();
    return image;
}

// Mean difference per colour channel and pixel, 0..255.
double MeanDifference(const QImage& a, const QImage& b)
{
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
                   std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return static_cast<double>(sum) / (4.0 * a.width() * a.height());
}

bool WritePng(const QString& folder, const QString& name, int size)
{
    const QImage image = Paint(size);
    if (!LooksDrawn(image)) {
        std::fprintf(stderr, "kelvane_icons: the %dx%d icon came out blank\n", size, size);
        return false;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return Save(QStringLiteral("%1/%2x%2/apps/%3.png").arg(folder).arg(size).arg(name), png);
}

bool WriteSvg(const QString& folder, const QString& name)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(kDesignSize, kDesignSize));
    generator.setViewBox(QRect(0, 0, kDesignSize, kDesignSize));
    generator.setTitle(QStringLiteral("Kelvane BlackJack"));
    generator.setDescription(QStringLiteral("Two playing cards on green felt"));
    QPainter painter(&generator);
    kelvane::PaintAppIcon(painter, QRectF(0, 0, kDesignSize, kDesignSize));
    painter.end();
    // The generator gives the size in millimetres; an icon theme expects pixels.
    static const QRegularExpression size(QStringLiteral("width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
    QString text = QString::fromUtf8(svg);
    text.replace(size, QStringLiteral("width=\"%1\" height=\"%1\"").arg(kDesignSize));
    // Read back, the vector file must show what the painter drew.
    QSvgRenderer renderer(text.toUtf8());
    QImage rendered(kDesignSize, kDesignSize, QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    QPainter check(&rendered);
    renderer.render(&check);
    check.end();
    const double difference = renderer.isValid() ? MeanDifference(rendered, Paint(kDesignSize)) : 255.0;
    if (difference > 2.0) {
        std::fprintf(stderr, "kelvane_icons: the scalable icon differs from the painted one (%.1f)\n", difference);
        return false;
    }
    return Save(QStringLiteral("%1/scalable/apps/%2.svg").arg(folder, name), text.toUtf8());
}

} // namespace

int main(int argc, char* argv[])
{
    // Painting needs no screen; the offscreen platform keeps this a build step.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: kelvane_icons OUTPUT-FOLDER ICON-NAME\n");
        return 2;
    }
    const QString& folder = arguments[1];
    const QString& name = arguments[2];
    for (const int size : kSizes) {
        if (!WritePng(folder, name, size)) {
            std::fprintf(stderr, "kelvane_icons: cannot write the %dx%d icon into %s\n", size, size,
                         qPrintable(folder));
            return 1;
        }
    }
    if (!WriteSvg(folder, name)) {
        std::fprintf(stderr, "kelvane_icons: cannot write the scalable icon into %s\n", qPrintable(folder));
        return 1;
    }
    return 0;
}
