#include <QApplication>
#include <QColor>
#include <QCommandLineParser>
#include <QFont>
#include <QPalette>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "App.h"
#include "KelvaneVersion.h"
#include "settings/DataFolder.h"

namespace {

// The options the trainer takes besides Qt's own (-platform, -style, -reverse
// and the like, which QApplication removes from the command line itself).
void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QStringLiteral("A blackjack table and card-counting trainer.\n\n"
                       "Besides the options below it accepts Qt's own, such as -platform NAME,\n"
                       "-style NAME and -reverse; --help-all lists them."));
    // Qt's options are single-dash words; read "-style" as one name, not as -s -t -y...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
}

// --help and --version answer on the terminal before any window system is
// opened, so they work over ssh or in a script with no display. Returns the
// exit code when one of them was asked for.
std::optional<int> AnswerHelpOrVersion(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Qt's own options are unknown here; they are checked once QApplication has taken them.
    parser.parse(arguments);
    if (parser.isSet(QStringLiteral("help"))) {
        // Without an application object Qt cannot name the program in the usage line.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), arguments.value(0, QStringLiteral("kelvane-blackjack")));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

// For developers: KELVANE_PALETTE=dark and KELVANE_FONT_PT=N show the
// windows as a dark desktop theme and a desktop font of N points would, where
// the desktop offers neither (a bare X server, a screenshot script).
void UseDeveloperAppearance()
{
    if (qEnvironmentVariable("KELVANE_PALETTE") == QLatin1String("dark")) {
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, Qt::white);
        dark.setColor(QPalette::Base, QColor(35, 35, 35));
        dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
        dark.setColor(QPalette::ToolTipBase, QColor(25, 25, 25));
        dark.setColor(QPalette::ToolTipText, Qt::white);
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::Button, QColor(53, 53, 53));
        dark.setColor(QPalette::ButtonText, Qt::white);
        dark.setColor(QPalette::BrightText, Qt::red);
        dark.setColor(QPalette::Link, QColor(42, 130, 218));
        dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
        dark.setColor(QPalette::HighlightedText, Qt::black);
        for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            dark.setColor(QPalette::Disabled, role, QColor(127, 127, 127));
        }
        QApplication::setPalette(dark);
    }
    bool ok = false;
    const double points = qEnvironmentVariable("KELVANE_FONT_PT").toDouble(&ok);
    if (ok && points >= 4 && points <= 96) {
        QFont font = QApplication::font();
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication::setApplicationName(QStringLiteral("Kelvane BlackJack"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kelvane::kVersion));
    if (const auto code = AnswerHelpOrVersion(argc, argv)) {
        return *code;
    }

    // The folder's name as bytes: a QString would lose those that are not UTF-8.
    const std::filesystem::path programFolder =
        kelvane::RunningProgramFolder(std::filesystem::absolute(argv[0]).parent_path());
    kelvane::UsePortableUserFolders(programFolder);

    QApplication application(argc, argv);
    kelvane::InstallTranslators(QLocale::system());
    // Ties the windows to the installed menu entry and icon (Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kelvane.Blackjack"));
    QCommandLineParser parser;
    DescribeOptions(parser);
    // Rejects what neither Qt nor the trainer knows, and answers --help-all.
    parser.process(application);
    UseDeveloperAppearance();

    kelvane::App app(programFolder);
    app.Start();
    return QApplication::exec();
}
