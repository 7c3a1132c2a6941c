#pragma once

// Synthetic game executables for the executable editors: files of mixed bytes
// just long enough for every position an editor uses, with known bytes put at
// the tables under test, and a demo data folder beside them.
#include <QByteArray>
#include <algorithm>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "core/exeedit/CupEntrants.h"
#include "core/exeedit/ExePositions.h"
#include "core/exeedit/LeagueNames.h"
#include "core/exeedit/LeagueSettings.h"
#include "demo/DemoData.h"
#include "demo/MixedData.h"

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

  // A file long enough for every editor of `edition`: league names,
  // league settings and cup entrants.
  QString MakeExecutableForEveryEditor(drib::exe::Edition edition, const QString& name, std::uint32_t seed) const {
    namespace exe = drib::exe;
    return MakeExecutable(name,
                          std::max({exe::LastLeaguePosition(edition), exe::LastCupPosition(edition),
                                    exe::LastScannedPosition(exe::NameRegionsOf(edition))}),
                          seed);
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

// Replaces the file at `path` with a new file of the same bytes, as another
// program that writes a copy and renames it over the original does.
inline void ReplaceWithCopy(const QString& path, const QByteArray& bytes) {
  QFile other(path + ".new");
  QVERIFY(other.open(QIODevice::WriteOnly));
  QCOMPARE(other.write(bytes), bytes.size());
  other.close();
  QVERIFY(QFile::remove(path));
  QVERIFY(QFile::rename(path + ".new", path));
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

// Where two images first differ, for a failure message.
inline QString FirstDifference(const QByteArray& actual, const QByteArray& expected) {
  if (actual.size() != expected.size())
    return QString("the sizes differ: %1 and %2 bytes").arg(actual.size()).arg(expected.size());
  for (qsizetype i = 0; i < actual.size(); ++i)
    if (actual[i] != expected[i])
      return QString("position %1 holds %2, expected %3")
          .arg(i + 1)
          .arg(static_cast<unsigned char>(actual[i]))
          .arg(static_cast<unsigned char>(expected[i]));
  return {};
}

}  // namespace guitest

// Two file images, byte for byte.
#define SAME_BYTES(actual, expected)                                       \
  do {                                                                     \
    const QString difference = guitest::FirstDifference(actual, expected); \
    QVERIFY2(difference.isEmpty(), qPrintable(difference));                \
  } while (false)
