#pragma once

#include <QString>

class QWidget;

// The message that ends work which wrote files into a folder: `text` with
// the information icon and the program's title, the folder named below it,
// and a button that opens the folder in the file manager. Wide enough for
// its title to be read whole.
void ShowWorkDone(QWidget* owner, const QString& text, const QString& folder);
