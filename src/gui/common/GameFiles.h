#pragma once

#include <QString>

class QWidget;

// The game's files the user has chosen: the data folder and the two
// executables, and the window that owns the dialogs of the commands working
// on them. The main window is one; a test may be another.
class GameFiles {
 public:
  // The data folder, ending in a path separator once chosen.
  virtual QString dataFolder() const = 0;
  virtual bool dataFolderOpened() const = 0;
  virtual QString pcExecutable() const = 0;
  virtual QString amigaExecutable() const = 0;
  // The parent of the commands' dialogs and messages.
  virtual QWidget* dialogParent() = 0;

 protected:
  ~GameFiles() = default;
};
