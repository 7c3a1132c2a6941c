#include "gui/common/MessageText.h"

namespace {
// Allows no line break on either side (Unicode's WORD JOINER) and shows nothing.
constexpr QChar kWordJoiner(0x2060);
}  // namespace

QString KeepNamesWhole(const QString& text, const QStringList& names) {
  QString kept = text;
  for (const QString& name : names) {
    if (name.size() < 2) continue;
    QString joined(name.front());
    for (qsizetype i = 1; i < name.size(); ++i) {
      joined += kWordJoiner;
      joined += name[i];
    }
    kept.replace(name, joined);
  }
  return kept;
}
