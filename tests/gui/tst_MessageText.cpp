// File names in a message stay whole when its lines wrap, and the text shows
// as it was written.
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include "gui/common/MessageText.h"

namespace {

const QString kText = "An earlier run of the editor unpacked Amiga files in \"/home/ann/Dribble Hall/data/\" and ended "
                      "before it packed them again: TEAM.008, TEAM.013, TEAM.074, TEAM.080.\nPack them now?";
const QStringList kNames{"TEAM.008", "TEAM.013", "TEAM.074", "TEAM.080"};

// The lines the text wraps into at `width` pixels.
QStringList Lines(const QString& text, qreal width) {
  QTextDocument document;
  document.setPlainText(text);
  document.setTextWidth(width);
  document.size();  // lays the text out
  QStringList lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines << block.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
    }
  }
  return lines;
}

// A line that ends inside one of the names.
bool BreaksAName(const QStringList& lines) {
  for (const QString& line : lines)
    for (const QString& name : kNames)
      for (int cut = 1; cut < name.size(); ++cut)
        if (line.endsWith(name.left(cut)) && !line.endsWith(name)) return true;
  return false;
}

}  // namespace

class TestMessageText : public QObject {
  Q_OBJECT
 private slots:
  void namesAreNeverBrokenAtAnyWidth() {
    bool plainBreaksAName = false;
    for (int width = 120; width <= 700; width += 3) {
      const QStringList lines = Lines(KeepNamesWhole(kText, kNames), width);
      QVERIFY2(!BreaksAName(lines), qPrintable(QString::number(width) + ": " + lines.join(" | ")));
      plainBreaksAName = plainBreaksAName || BreaksAName(Lines(kText, width));
    }
    QVERIFY2(plainBreaksAName, "no width breaks a name in the plain text: the check shows nothing");
  }

  void theTextShowsAsWritten() {
    QCOMPARE(KeepNamesWhole(kText, kNames).remove(QChar(0x2060)), kText);
    QCOMPARE(KeepNamesWhole(kText, {}), kText);
  }
};

QTEST_MAIN(TestMessageText)
#include "tst_MessageText.moc"
