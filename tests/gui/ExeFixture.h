#pragma once

// Synthetic game executables for the executable editors: files of mixed bytes
// just long enough for every position an editor uses, with known bytes put at
// the tables under test, and a demo data folder beside them.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "DemoData.h"
#include "MixedData.h"
#include "exeedit/ExePositions.h"

namespace guitest {

struct ExeFixture {
  QTemporaryDir dir;
  QString dataFolder = dir.path() + "/data/";

  ExeFixture() { drib::demo::WriteDemoFolder(dataFolder.toStdString()); }

  // A file of `size` mixed bytes.
  QString MakeExecutable(const QString& name, std::size_t size, std::uint32_t seed = 3) const {
    const drib::Bytes bytes = drib::demo::MixedBytes(size, seed);
    const QString path = dir.path() + "/" + name;
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    return path;
  }
};

inline QByteArray ReadAll(const QString& path) {
  QFile file(path);
  file.open(QIODevice::ReadOnly);
  return file.readAll();
}

// Puts `bytes` at a 1-based position of the file, in place.
inline void PutAt(const QString& path, drib::exe::Position position, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.seek(static_cast<qint64>(drib::exe::OffsetOf(position))));
  QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray bytes;
  for (int v : values) bytes.append(static_cast<char>(v));
  return bytes;
}

// `image` with `bytes` put at a 1-based position: what a file should hold after a write.
inline QByteArray With(QByteArray image, drib::exe::Position position, const QByteArray& bytes) {
  image.replace(static_cast<qsizetype>(drib::exe::OffsetOf(position)), bytes.size(), bytes);
  return image;
}

}  // namespace guitest
