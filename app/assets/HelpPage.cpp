#include "assets/HelpPage.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

// The page is linked from a static library, so its resource is registered by name.
static void RegisterHelpResource() { Q_INIT_RESOURCE(assets); }

namespace kelvane {

QUrl HelpPageUrl()
{
    RegisterHelpResource();
    QFile source(QStringLiteral(":/kelvane/help/TOC.html"));
    if (!source.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray page = source.readAll();

    QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (folder.isEmpty()) {
        folder = QDir::temp().filePath(QStringLiteral("kelvane-blackjack"));
    }
    folder = QDir(folder).filePath(QStringLiteral("help"));
    if (!QDir().mkpath(folder)) {
        return {};
    }
    const QString target = QDir(folder).filePath(QStringLiteral("TOC.html"));

    // Rewrite only when the shipped page differs from the copy (a newer program).
    QFile existing(target);
    if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != page) {
        existing.close();
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.commit()) {
            return {};
        }
    }
    return QUrl::fromLocalFile(target);
}

}  // namespace kelvane
