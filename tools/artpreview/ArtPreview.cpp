// Renders every built-in picture into PNG sheets (device pixel ratio 1 and 2),
// writes the built-in sounds as WAV files and checks them: a blank or duplicate
// card picture, a malformed sound or a missing help page makes the run fail.
//
//   artpreview [output-prefix]      (default /tmp/artpreview)

#include "assets/CardPainter.h"
#include "assets/SoundBank.h"
#include "assets/SoundPlayer.h"
#include "assets/TableArt.h"
#include "settings/SettingsFile.h"
#include "assets/WaveFormat.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QtEndian>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace kelvane;

namespace {

QImage NewSheet(QSize logical, int dpr, QColor fill)
{
    QImage sheet(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(dpr);
    sheet.fill(fill);
    return sheet;
}

void RenderCards(const QString& out, int dpr)
{
    QImage sheet = NewSheet(QSize(14 * 80, 4 * 116), dpr, QColor(0, 128, 0));
    QPainter p(&sheet);
    for (int i = 0; i < 53; ++i) {
        const int col = i == 0 ? 13 : (i - 1) % 13;
        const int row = i == 0 ? 0 : (i - 1) / 13;
        PaintCard(p, QRectF(4 + col * 80, 3 + row * 116, 74, 110), 100 + i);
    }
    p.end();
    sheet.save(QStringLiteral("%1-cards@%2x.png").arg(out).arg(dpr));
}

void RenderZoom(const QString& out)
{
    const int picks[] = {101, 110, 111, 112, 113, 139, 152, 100};
    QImage zoom = NewSheet(QSize(8 * 80, 116), 3, QColor(0, 128, 0));
    QPainter p(&zoom);
    for (int i = 0; i < 8; ++i) {
        PaintCard(p, QRectF(4 + i * 80, 3, 74, 110), picks[i]);
    }
    p.end();
    zoom.save(QStringLiteral("%1-cards-zoom.png").arg(out));
}

void RenderParts(const QString& out, int dpr)
{
    QImage sheet = NewSheet(QSize(760, 330), dpr, QColor(0, 128, 0));
    QPainter p(&sheet);
    // Chips and sprites.
    for (int k = 1; k <= 3; ++k) {
        PaintChip(p, QRectF(10 + (k - 1) * 50, 10, 42, 42), k);
    }
    for (int s = 0; s <= 3; ++s) {
        PaintChipSprite(p, QRectF(10 + s * 46, 60, 39, 90), s);
    }
    PaintPointer(p, QRectF(200, 10, 37, 75));
    PaintPeekDevice(p, QRectF(200, 100, 41, 41));
    p.setBrush(QColor(220, 30, 30));
    p.setPen(Qt::NoPen);
    PaintPeekDevice(p, QRectF(250, 100, 41, 41));
    p.drawEllipse(QRectF(270, 104, 15, 15));
    PaintBalloon(p, QRectF(300, 10, 150, 150));
    p.setPen(QPen(QColor(255, 0, 255), 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(BalloonTextArea().translated(300, 10));
    PaintTray(p, QRectF(460, 10, 100, 90), 0.0);
    PaintTray(p, QRectF(570, 10, 170, 90), 1.0);
    PaintDrillFlag(p, QRectF(460, 110, 29, 40), false);
    PaintDrillFlag(p, QRectF(500, 110, 29, 40), true);
    PaintDrillFlag(p, QRectF(540, 110, 87, 120), false);
    PaintDrillFlag(p, QRectF(640, 110, 87, 120), true);
    // Icon at its sizes.
    const QIcon icon = AppIcon();
    double x = 10;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        p.drawPixmap(QRectF(x, 180, size, size), icon.pixmap(QSize(size, size), dpr), QRectF());
        x += size + 10;
    }
    p.end();
    sheet.save(QStringLiteral("%1-parts@%2x.png").arg(out).arg(dpr));

    QImage splash = NewSheet(QSize(276, 276), dpr, Qt::transparent);
    QPainter sp(&splash);
    PaintSplashTitle(sp, QRectF(0, 0, 276, 276));
    sp.end();
    splash.save(QStringLiteral("%1-splash@%2x.png").arg(out).arg(dpr));
}

// The table with a round in progress, to judge how the pieces read together.
void RenderTable(const QString& out, int dpr)
{
    QImage sheet = NewSheet(QSize(640, 480), dpr, Qt::black);
    QPainter p(&sheet);
    PaintTableBackground(p, QRectF(0, 0, 640, 480), FeltPrints(DefaultSettings(), BlackjackPayout::ThreeToTwo));
    PaintTray(p, QRectF(13, 12, 100, 90), 0.5);
    PaintPeekDevice(p, QRectF(284, 0, 41, 41));
    PaintCard(p, QRectF(234, 0, 74, 110), 113);
    PaintCard(p, QRectF(250, 0, 74, 110), 100);
    const int seat1[] = {127, 105, 148};
    for (int c = 0; c < 3; ++c) {
        PaintCard(p, QRectF(516, 170 - 18 * c, 74, 110), seat1[c]);
    }
    const int seat2[] = {101, 152};
    for (int c = 0; c < 2; ++c) {
        PaintCard(p, QRectF(314, 220 - 18 * c, 74, 110), seat2[c]);
    }
    const int seat3a[] = {108, 134};
    const int seat3b[] = {121, 111};
    for (int c = 0; c < 2; ++c) {
        PaintCard(p, QRectF(110.67, 170 - 18 * c, 74, 110), seat3a[c]);
        PaintCard(p, QRectF(67, 170 - 18 * c, 74, 110), seat3b[c]);
    }
    PaintChip(p, QRectF(496, 338, 42, 42), 2);
    PaintChip(p, QRectF(296, 378, 42, 42), 3);
    PaintChip(p, QRectF(94, 338, 42, 42), 1);
    PaintChip(p, QRectF(40, 338, 42, 42), 1);
    PaintChipSprite(p, QRectF(450, 284 - 48, 39, 90), 2);
    PaintPointer(p, QRectF(330, 145, 37, 75));
    PaintBalloon(p, QRectF(28, 116, 150, 150));
    p.setPen(Qt::black);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(BalloonTextArea().translated(28, 116), Qt::AlignCenter | Qt::TextWordWrap,
               QStringLiteral("Basic strategy says Stand on 16 against 10"));
    p.setPen(QColor(255, 255, 0));
    p.drawText(QRectF(490, 392, 55, 15), Qt::AlignCenter, QStringLiteral("$975"));
    p.drawText(QRectF(290, 434, 55, 15), Qt::AlignCenter, QStringLiteral("$1100"));
    p.drawText(QRectF(86, 392, 55, 15), Qt::AlignCenter, QStringLiteral("$240"));
    p.end();
    sheet.save(QStringLiteral("%1-table@%2x.png").arg(out).arg(dpr));
}

// A card counts as blank when hardly any pixel differs from the paper colour.
int CheckCards()
{
    int failures = 0;
    QSet<QByteArray> seen;
    for (int picture = 100; picture <= 152; ++picture) {
        QImage img(QSize(74, 110) * 2, QImage::Format_ARGB32);
        img.setDevicePixelRatio(2);
        img.fill(Qt::transparent);
        QPainter p(&img);
        PaintCard(p, QRectF(0, 0, 74, 110), picture);
        p.end();
        int opaque = 0;
        int inked = 0;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                if (qAlpha(line[x]) == 255) {
                    ++opaque;
                }
                if (qAlpha(line[x]) > 0 && qGray(line[x]) < 200) {
                    ++inked;
                }
            }
        }
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        const bool duplicate = seen.contains(bytes);
        seen.insert(bytes);
        const double cover = double(opaque) / (img.width() * img.height());
        const double ink = double(inked) / (img.width() * img.height());
        if (cover < 0.9 || ink < 0.02 || duplicate) {
            std::printf("FAIL card picture %d: cover %.2f ink %.3f%s\n", picture, cover, ink,
                        duplicate ? " duplicate" : "");
            ++failures;
        }
    }
    std::printf("cards: 53 rendered, %d failed\n", failures);
    return failures;
}

struct Expected {
    int id;
    double minSeconds;
    double maxSeconds;
};

// Every sound must be a well-formed 16-bit mono image of a sensible length, loud
// enough to hear, not clipped, and start and end near silence (no clicks).
int CheckSounds(const QString& out)
{
    const Expected table[] = {{200, 2.0, 3.2}, {201, 0.5, 1.2}, {202, 0.1, 0.4}, {203, 0.04, 0.15},
                              {204, 0.1, 0.3}, {205, 0.6, 1.3}, {206, 0.3, 0.8}, {207, 1.0, 2.0},
                              {208, 1.2, 1.8}, {209, 0.3, 0.7}, {210, 0.8, 1.6}, {211, 0.7, 1.4},
                              {212, 1.5, 2.5}, {213, 0.5, 1.0}, {214, 0.5, 1.0}};
    SoundBank bank;
    int failures = 0;
    for (const Expected& e : table) {
        const QByteArray image = bank.WaveImage(static_cast<Sound>(e.id));
        const std::optional<WaveInfo> info = ParseWave(image);
        if (!info || info->channels != 1 || info->bitsPerSample != 16 || info->sampleRate != SoundBank::kSampleRate
            || info->dataOffset + info->dataSize != image.size()) {
            std::printf("FAIL sound %d: malformed image (%lld bytes)\n", e.id, static_cast<long long>(image.size()));
            ++failures;
            continue;
        }
        const qsizetype count = info->dataSize / 2;
        const double seconds = double(count) / info->sampleRate;
        int peak = 0;
        for (qsizetype i = 0; i < count; ++i) {
            peak = std::max(peak, std::abs(int(qFromLittleEndian<qint16>(image.constData() + info->dataOffset + 2 * i))));
        }
        const int first = std::abs(int(qFromLittleEndian<qint16>(image.constData() + info->dataOffset)));
        const int last = std::abs(int(qFromLittleEndian<qint16>(image.constData() + info->dataOffset + 2 * (count - 1))));
        const bool ok = seconds >= e.minSeconds && seconds <= e.maxSeconds && peak > 8000 && peak < 32700
                        && first < 200 && last < 200 && bank.WaveImage(static_cast<Sound>(e.id)) == image;
        std::printf("%s sound %d: %.2f s, %lld bytes, peak %d\n", ok ? "ok  " : "FAIL", e.id, seconds,
                    static_cast<long long>(image.size()), peak);
        failures += ok ? 0 : 1;
        QFile file(QStringLiteral("%1-%2.wav").arg(out).arg(e.id));
        if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size()) {
            std::printf("FAIL cannot write %s\n", qPrintable(file.fileName()));
            ++failures;
        }
    }
    if (!bank.WaveImage(static_cast<Sound>(199)).isEmpty() || !bank.WaveImage(static_cast<Sound>(215)).isEmpty()) {
        std::printf("FAIL unknown sound ids give an image\n");
        ++failures;
    }

    // The header reader must refuse damaged images.
    const QByteArray good = bank.WaveImage(Sound::PlayerCard);
    QByteArray notPcm = good;
    notPcm[20] = 3;  // format tag: float
    QByteArray longData = good;
    qToLittleEndian<quint32>(static_cast<quint32>(good.size()), longData.data() + 40);
    QByteArray wrongRate = good;
    qToLittleEndian<quint32>(1234u, wrongRate.data() + 28);  // byte rate no longer matches
    const QByteArray damaged[] = {QByteArray(), good.left(30), good.left(43), notPcm, longData, wrongRate,
                                  QByteArray("RIFX") + good.mid(4)};
    int accepted = 0;
    for (const QByteArray& bad : damaged) {
        accepted += ParseWave(bad).has_value() ? 1 : 0;
    }
    if (accepted != 0) {
        std::printf("FAIL %d damaged images accepted\n", accepted);
        ++failures;
    }
    return failures;
}

// The player must never block: playing and stopping return at once, device or not.
int CheckPlayer()
{
    SoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    for (int id : {203, 204, 200, 0, 999, 214}) {
        player.Play(static_cast<Sound>(id));
    }
    player.Stop();
    const qint64 ms = clock.elapsed();
    std::printf("player: available %s, six requests took %lld ms\n", player.available() ? "yes" : "no",
                static_cast<long long>(ms));
    return ms < 1000 ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/artpreview");
    for (int dpr : {1, 2}) {
        RenderCards(out, dpr);
        RenderParts(out, dpr);
        RenderTable(out, dpr);
    }
    RenderZoom(out);
    int failures = CheckCards();
    failures += CheckSounds(out);
    failures += CheckPlayer();
    std::printf("%s\n", failures == 0 ? "all checks passed" : "CHECKS FAILED");
    return failures == 0 ? 0 : 1;
}
