#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include "GuiTestSupport.h"
#include "gui/common/AppInfo.h"
#include "gui/packing/Packer.h"

class TestPacker : public QObject {
  Q_OBJECT
 private slots:
  void startsPackerWithArgumentsInWorkingFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unpack every file") << QStringList{"u", "*.*"};
    QTest::newRow("unpack one file, path with spaces") << QStringList{"u", "<data>/TEAM.008"};
    QTest::newRow("pack every file") << QStringList{"p", "*.*"};
  }
  void startsPackerWithArgumentsInWorkingFolder() {
    QFETCH(QStringList, arguments);
    QTemporaryDir base;
    const QString programFolder = base.filePath("program files");
    const QString dataFolder = base.filePath("game data");
    QVERIFY(QDir().mkpath(programFolder));
    QVERIFY(QDir().mkpath(dataFolder));
    // Files a shell would put in place of "*.*".
    for (const char* name : {"TEAM.008", "TEAM.009"}) {
      QFile file(QDir(dataFolder).filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    AppInfo::SetProgramFolder(programFolder);
    guitest::InstallStandInPacker(programFolder);
    // The placeholder becomes a folder name with a space in it, so this row checks that such a
    // path reaches the packer as one argument.
    arguments.replaceInStrings("<data>", dataFolder);

    QObject owner;
    QVERIFY(StartPacker(arguments, dataFolder, &owner));

    // The recorded call is polled for up to five seconds. Its first entry must be the data folder
    // passed to StartPacker, followed by the arguments.
    QTRY_COMPARE_WITH_TIMEOUT(guitest::PackerCalls(programFolder).size(), 1, 5000);
    QCOMPARE(guitest::PackerCalls(programFolder).first(), QStringList{dataFolder} + arguments);
  }

  // An empty program folder holds no packer, so the start must return false and fill whyNot, even
  // with a null owner.
  void reportsPackerThatCannotStart() {
    QTemporaryDir programFolder;
    AppInfo::SetProgramFolder(programFolder.path());
    QString whyNot;
    QVERIFY(!StartPacker({"p", "*.*"}, programFolder.path(), nullptr, &whyNot));
    QVERIFY(!whyNot.isEmpty());
  }
};

QTEST_MAIN(TestPacker)
#include "tst_Packer.moc"
