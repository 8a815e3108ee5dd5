#include "text/CoreText.h"

#include <QCoreApplication>
#include <QLocale>


namespace kelvane {

QString Translated(const Text& text)
{
    if (text.id == Message::Verbatim) {
        return QString::fromStdString(text.value());
    }
    if (text.id == Message::Decimal) {
        return QString::fromStdString(text.value()).replace(QLatin1Char('.'), QLocale().decimalPoint());
    }
    const char* source = MessageSource(text.id);
    const bool counted = IsCounted(text.id);
    QString shown = QCoreApplication::translate("Core", source, nullptr, counted ? text.count : -1);
    if (counted && shown == QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(text.count))) {
        // Untranslated: English has a wording of its own for a single unit.
        if (const char* singular = EnglishSingular(text.id, text.count)) {
            shown = QString::fromUtf8(singular).replace(QLatin1String("%n"), QString::number(text.count));
        }
    }
    // Fill %1, %2, ... in one pass, so a value holding "%2" is left alone.
    if (text.args.empty()) {
        return shown;
    }
    QString filled;
    filled.reserve(shown.size() + 16);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QChar c = shown.at(i);
        if (c == QLatin1Char('%') && i + 1 < shown.size() && shown.at(i + 1) >= QLatin1Char('1') &&
            shown.at(i + 1) <= QLatin1Char('9')) {
            const auto arg = static_cast<std::size_t>(shown.at(i + 1).unicode() - '1');
            if (arg < text.args.size()) {
                filled += Translated(text.args[arg]);
            }
            ++i;
            continue;
        }
        filled += c;
    }
    return filled;
}

QString TranslatedSentences(const std::vector<Text>& sentences)
{
    std::vector<std::string> translated;
    translated.reserve(sentences.size());
    for (const Text& sentence : sentences) {
        translated.push_back(Translated(sentence).toStdString());
    }
    return QString::fromStdString(JoinedSentences(translated));
}

} // namespace kelvane
