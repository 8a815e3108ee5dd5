#pragma once

#include <QUrl>

namespace kelvane {

// The help page that ships inside the program, copied out to a writable cache
// folder so that the desktop's browser can open it. Returns the file URL, or an
// empty URL when the page could not be written.
QUrl HelpPageUrl();

}  // namespace kelvane
