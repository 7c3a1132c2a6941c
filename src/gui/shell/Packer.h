#pragma once

#include <QStringList>

// The packer tool pp (pp.exe on Windows) of the program folder.
QString PackerPath();

// Starts the packer with the arguments, each passed as one argument even with
// spaces ("u", "*.*"; "u", a file path; "p", "*.*"), in the working folder.
// Never waits for it. False when it could not be started.
bool StartPacker(const QStringList& arguments, const QString& workingFolder);
