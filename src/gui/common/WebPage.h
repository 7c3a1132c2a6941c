#pragma once

#include <QUrl>
#include <functional>

// Opens a web page in the user's default browser; errors are not reported.
void OpenWebPage(const QUrl& page);

// Replaces how pages are opened (tests record the address instead); an empty
// opener restores the browser.
using WebPageOpener = std::function<void(const QUrl&)>;
void SetWebPageOpener(WebPageOpener opener);
