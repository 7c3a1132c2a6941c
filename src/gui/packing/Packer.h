#pragma once

#include <QStringList>

class QObject;
class QProcess;

// The packer tool pp (pp.exe on Windows) of the program folder.
QString PackerPath();

// Starts the packer with the arguments, each passed as one argument even with
// spaces ("u", "*.*"; "u", a file path; "p", "*.*"), in the working folder,
// its output discarded and its errors kept to be read. The run belongs to
// `owner`; nothing, with the reason in `whyNot`, when it could not start.
QProcess* StartPacker(const QStringList& arguments, const QString& workingFolder, QObject* owner,
                      QString* whyNot = nullptr);
