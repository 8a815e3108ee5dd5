#pragma once

#include <QString>

#include "text/Messages.h"

namespace kelvane {

// A text of the game library in the language of the installed translators
// (context "Core"), its places filled; English where no translation has it.
QString Translated(const Text& text);

// Sentences of the game library translated and read as one text
// (JoinedSentences in the catalogue).
QString TranslatedSentences(const std::vector<Text>& sentences);

} // namespace kelvane
