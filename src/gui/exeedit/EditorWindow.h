#pragma once

#include <QDialog>
#include <QString>

#include "core/common/Expected.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// What the executable editors share: a fixed-size modal window with the main
// window's icon, and their message boxes.
namespace editorwindow {

// A window with a fixed border and no minimise or maximise button.
void MakeFixedDialog(QDialog* window, const QString& name, const QString& caption);
// Fixes the size to what the layout needs.
void FixSize(QDialog* window);

QLineEdit* Box(QWidget* parent, const QString& name, const QString& text = "0", bool readOnly = false);
QPushButton* Button(QWidget* parent, const QString& name, const QString& caption);
QLabel* Caption(QWidget* parent, const QString& text);

// A critical message with the application's title.
void ShowError(QWidget* owner, const QString& text);
// "The game executable ... cannot be used." with the reason.
void ShowFileError(QWidget* owner, const drib::IoError& error, const QString& what);
void ShowInformation(QWidget* owner, const QString& text);

}  // namespace editorwindow
