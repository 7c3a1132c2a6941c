/*
 * A function-local static holds an optional replacement opener; OpenWebPage calls it when it is
 * set, otherwise the desktop's URL handler.
 */
#include "gui/common/WebPage.h"

#include <QDesktopServices>

namespace {
WebPageOpener& ReplacedOpener() {
  static WebPageOpener opener;
  return opener;
}
}  // namespace

void OpenWebPage(const QUrl& page) {
  if (ReplacedOpener()) {
    ReplacedOpener()(page);
  } else {
    QDesktopServices::openUrl(page);
  }
}

void SetWebPageOpener(WebPageOpener opener) { ReplacedOpener() = std::move(opener); }
