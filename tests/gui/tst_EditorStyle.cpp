#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QtTest>
#include <functional>
#include <memory>

#include "gui/common/EditorStyle.h"

// The program's style copies text boxes and button panels from a cache; what
// it draws must be what Fusion draws, for every size, state and set of
// colours, also when the cache already holds boxes drawn for other controls.
namespace {

struct Frame {
  QSize size;
  QStyle::State state;
  QPalette palette;
  Qt::LayoutDirection direction = Qt::LeftToRight;
  // For a button panel: its features (default, flat).
  QStyleOptionButton::ButtonFeatures buttonFeatures = QStyleOptionButton::None;
};

QPalette GreyRow() {
  QPalette palette = QApplication::palette();
  const QColor grey(0xE0, 0xE0, 0xE0);
  palette.setColor(QPalette::Base, grey);
  palette.setColor(QPalette::Window, grey);
  palette.setColor(QPalette::Light, grey.lighter(115));
  palette.setColor(QPalette::Dark, grey.darker(150));
  return palette;
}

QPalette Highlighted(const QColor& highlight) {
  QPalette palette = QApplication::palette();
  palette.setColor(QPalette::Highlight, highlight);
  return palette;
}

QPalette GradientBase() {
  QPalette palette = QApplication::palette();
  QLinearGradient gradient(0, 0, 0, 21);
  gradient.setColorAt(0, Qt::white);
  gradient.setColorAt(1, Qt::darkBlue);
  palette.setBrush(QPalette::Base, gradient);
  return palette;
}

// How a test draws on its image: where the painter stands, and how it is set.
using Placement = std::function<void(QPainter&)>;

// Draws `element` of `frame` the way QLineEdit and QPushButton do, at (3, 2)
// on a patterned background (so that the edges' blending shows), with
// `placement` applied to the painter first.
QImage Draw(const QStyle& style, QStyle::PrimitiveElement element, const Frame& frame, const Placement& placement,
            qreal pixelRatio = 1) {
  QImage image((frame.size + QSize(8, 6)) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(QColor(200, 120, 40));
  QPainter painter(&image);
  for (int x = 0; x < image.width(); x += 3) painter.fillRect(x, 0, 1, image.height(), QColor(30, 90, 160));
  placement(painter);
  QStyleOptionFrame boxOption;
  boxOption.lineWidth = style.pixelMetric(QStyle::PM_DefaultFrameWidth);
  QStyleOptionButton buttonOption;
  buttonOption.features = frame.buttonFeatures;
  QStyleOption& option = element == QStyle::PE_PanelButtonCommand ? static_cast<QStyleOption&>(buttonOption)
                                                                   : static_cast<QStyleOption&>(boxOption);
  option.rect = QRect(QPoint(3, 2), frame.size);
  option.state = frame.state;
  option.palette = frame.palette;
  option.direction = frame.direction;
  style.drawPrimitive(element, &option, &painter);
  painter.end();
  return image;
}

// The largest difference of any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

const QStyle::State kEnabled = QStyle::State_Enabled | QStyle::State_Active;

}  // namespace

Q_DECLARE_METATYPE(Frame)
Q_DECLARE_METATYPE(Placement)

class TestEditorStyle : public QObject {
  Q_OBJECT
 private slots:
  void cleanupTestCase() { style_.reset(); }

  void drawsTextBoxesAsFusionDoes_data() {
    QTest::addColumn<int>("element");
    QTest::addColumn<Frame>("frame");
    QTest::addColumn<Placement>("placement");
    QTest::addColumn<qreal>("pixelRatio");
    const Placement asIs = [](QPainter&) {};
    const QPalette normal = QApplication::palette();
    const struct {
      const char* name;
      Frame frame;
    } frames[] = {
        {"grid box", {{33, 21}, kEnabled, normal}},
        {"grid box with focus", {{33, 21}, kEnabled | QStyle::State_HasFocus, normal}},
        {"grid box on a grey row", {{33, 21}, kEnabled, GreyRow()}},
        {"grid box on a grey row with focus", {{33, 21}, kEnabled | QStyle::State_HasFocus, GreyRow()}},
        {"same size, other highlight", {{33, 21}, kEnabled | QStyle::State_HasFocus, Highlighted(Qt::red)}},
        {"team name box", {{161, 21}, kEnabled, normal}},
        {"disabled", {{161, 21}, QStyle::State_Active, normal}},
        {"read-only", {{161, 21}, kEnabled | QStyle::State_ReadOnly, normal}},
        {"inactive window", {{161, 21}, QStyle::State_Enabled, normal}},
        {"right to left", {{50, 30}, kEnabled | QStyle::State_HasFocus, normal, Qt::RightToLeft}},
        {"one pixel", {{1, 1}, kEnabled, normal}},
        {"smaller than copied boxes", {{7, 30}, kEnabled | QStyle::State_HasFocus, normal}},
        {"gradient behind the text", {{33, 21}, kEnabled, GradientBase()}},
    };
    const struct {
      QStyle::PrimitiveElement element;
      const char* name;
    } elements[] = {{QStyle::PE_PanelLineEdit, "panel"},
                    {QStyle::PE_FrameLineEdit, "frame"},
                    {QStyle::PE_PanelButtonCommand, "button"}};
    for (const auto& [name, frame] : frames) {
      for (const auto& [element, elementName] : elements) {
        const QByteArray row = QByteArray(name) + ", " + elementName;
        QTest::newRow(row.constData()) << int(element) << frame << asIs << qreal(1);
      }
    }
    const QStyle::State pressed = kEnabled | QStyle::State_Sunken;
    const QStyle::State hovered = kEnabled | QStyle::State_MouseOver;
    const QStyle::State keyboardFocus = kEnabled | QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    const struct {
      const char* name;
      Frame frame;
    } buttons[] = {
        {"button", {{75, 23}, kEnabled, normal}},
        {"button pressed", {{75, 23}, pressed, normal}},
        {"button under the mouse", {{75, 23}, hovered, normal}},
        {"button with keyboard focus", {{75, 23}, keyboardFocus, normal}},
        {"default button", {{75, 23}, kEnabled, normal, Qt::LeftToRight, QStyleOptionButton::DefaultButton}},
        {"flat button", {{75, 23}, kEnabled, normal, Qt::LeftToRight, QStyleOptionButton::Flat}},
        {"flat button pressed", {{75, 23}, pressed, normal, Qt::LeftToRight, QStyleOptionButton::Flat}},
    };
    for (const auto& [name, frame] : buttons)
      QTest::newRow(name) << int(QStyle::PE_PanelButtonCommand) << frame << asIs << qreal(1);
    const Frame box{{33, 21}, kEnabled | QStyle::State_HasFocus, GreyRow()};
    QTest::newRow("high density screen") << int(QStyle::PE_PanelLineEdit) << box << asIs << qreal(2);
    QTest::newRow("screen of one and a quarter") << int(QStyle::PE_PanelLineEdit) << box << asIs << qreal(1.25);
    QTest::newRow("moved by whole pixels")
        << int(QStyle::PE_PanelLineEdit) << box << Placement([](QPainter& p) { p.translate(2, 1); }) << qreal(1);
    QTest::newRow("moved by half a pixel")
        << int(QStyle::PE_PanelLineEdit) << box << Placement([](QPainter& p) { p.translate(0.5, 0.5); }) << qreal(1);
    QTest::newRow("scaled") << int(QStyle::PE_PanelLineEdit) << box
                            << Placement([](QPainter& p) { p.scale(1.5, 1.5); }) << qreal(1);
    QTest::newRow("half transparent") << int(QStyle::PE_PanelLineEdit) << box
                                      << Placement([](QPainter& p) { p.setOpacity(0.5); }) << qreal(1);
    QTest::newRow("other composition") << int(QStyle::PE_PanelLineEdit) << box << Placement([](QPainter& p) {
      p.setCompositionMode(QPainter::CompositionMode_Multiply);
    }) << qreal(1);
  }

  void drawsTextBoxesAsFusionDoes() {
    QFETCH(int, element);
    QFETCH(Frame, frame);
    QFETCH(Placement, placement);
    QFETCH(qreal, pixelRatio);
    const auto primitive = static_cast<QStyle::PrimitiveElement>(element);
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const QImage expected = Draw(*fusion, primitive, frame, placement, pixelRatio);
    // The first drawing fills the cache, the second is copied from it; both
    // go through the one style the whole table shares, whose cache holds the
    // frames of the rows before.
    for (int drawing = 1; drawing <= 2; ++drawing) {
      const QImage drawn = Draw(Style(), primitive, frame, placement, pixelRatio);
      QCOMPARE(drawn.size(), expected.size());
      // A copied antialiased edge is blended once more than a drawn one, so
      // a channel may round differently by one for each layer drawn over it
      // (the focus frame has two); a wrong colour or place differs by far more.
      QVERIFY2(LargestDifference(drawn, expected) <= 2, qPrintable(QString("drawing %1").arg(drawing)));
    }
  }

  // A whole button: its copied panel under the caption Fusion draws.
  void aButtonWithItsCaptionIsFusions() {
    QStyleOptionButton button;
    button.rect = QRect(0, 0, 75, 23);
    button.state = kEnabled;
    button.palette = QApplication::palette();
    button.text = "Calc";
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    QImage expected(80, 30, QImage::Format_ARGB32_Premultiplied), drawn = expected;
    expected.fill(Qt::white);
    drawn.fill(Qt::white);
    QPainter onExpected(&expected), onDrawn(&drawn);
    fusion->drawControl(QStyle::CE_PushButton, &button, &onExpected);
    Style().drawControl(QStyle::CE_PushButton, &button, &onDrawn);
    onExpected.end();
    onDrawn.end();
    QCOMPARE(drawn, expected);
  }

 private:
  EditorStyle& Style() {
    if (!style_) style_ = std::make_unique<EditorStyle>();
    return *style_;
  }
  std::unique_ptr<EditorStyle> style_;
};

QTEST_MAIN(TestEditorStyle)
#include "tst_EditorStyle.moc"
