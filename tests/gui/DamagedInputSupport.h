#pragma once

// Helpers of the tests that feed the main window damaged or unusual files.
#include <QDir>
#include <QFile>
#include <QtTest>
#include <cstring>

#include "MainWindowFixture.h"
#include "core/teamdata/TeamFile.h"

namespace guitest {

inline void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray FromBytes(const drib::Bytes& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// The bytes of a team file holding `file`.
inline drib::Bytes ImageOf(const drib::TeamFile& file) {
  drib::Bytes image;
  drib::EncodeTeamFile(file, image);
  return image;
}

inline QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The system's words for an error number, as the program shows them.
inline QString SystemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// What the atomic writes of the program left behind in `folder`.
inline QStringList TemporaryFilesIn(const QString& folder) {
  return QDir(folder).entryList({"*.dribtmp-*"}, QDir::Files);
}

}  // namespace guitest
