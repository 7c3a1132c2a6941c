#pragma once

#include <QString>
#include <QStringList>

// A message's text in which each of `names` (file names) stays whole: a line
// too long for the message box breaks between the words around a name, or at
// the separators of a path, never inside the name ("TEAM." at a line's end
// and "074" on the next). Invisible word joiners between a name's characters
// hold it together; the text shows as it was.
QString KeepNamesWhole(const QString& text, const QStringList& names);
