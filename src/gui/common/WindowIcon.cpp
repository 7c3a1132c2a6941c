/*
 * Loads the icon from a Qt resource path on each call.
 */
#include "gui/common/WindowIcon.h"

QIcon MainWindowIcon() { return QIcon(QStringLiteral(":/pictures/icon.bmp")); }
