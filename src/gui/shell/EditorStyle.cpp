#include "shell/EditorStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <array>

namespace {

constexpr int kFrameMargin = 4;

// Everything the drawing of a text box frame depends on: its size, its state,
// the text direction, the frame's widths and the colours it is drawn with,
// as the raw numbers of a pixmap cache key. Whether the window is active
// counts only through the colours, so frames drawn while the window was
// inactive serve once it is active, when the colours agree.
QString FrameKey(const QStyleOptionFrame& frame, qreal pixelRatio) {
  std::array<quint32, 8 + QPalette::NColorRoles> numbers{};
  numbers[0] = 0x64726962;  // keeps these keys apart from Qt's own
  numbers[1] = static_cast<quint32>(frame.rect.width());
  numbers[2] = static_cast<quint32>(frame.rect.height());
  numbers[3] = static_cast<quint32>(frame.state & ~QStyle::State_Active);
  numbers[4] = static_cast<quint32>(frame.direction);
  numbers[5] = static_cast<quint32>(frame.lineWidth) << 16 | static_cast<quint32>(frame.midLineWidth);
  numbers[6] = static_cast<quint32>(frame.features);
  numbers[7] = static_cast<quint32>(pixelRatio * 100);
  const QPalette::ColorGroup group = frame.palette.currentColorGroup();
  for (int role = 0; role < QPalette::NColorRoles; ++role)
    numbers[8 + role] = frame.palette.color(group, static_cast<QPalette::ColorRole>(role)).rgba();
  return QString(reinterpret_cast<const QChar*>(numbers.data()),
                 static_cast<qsizetype>(numbers.size() * sizeof(quint32) / sizeof(QChar)));
}

// A copy gives the same pixels only when it lands on whole pixels of the
// device and is laid plainly over what is there.
bool CanCopy(const QPainter& painter) {
  const qreal pixelRatio = painter.device()->devicePixelRatio();
  return pixelRatio == qRound(pixelRatio) && painter.worldTransform().type() <= QTransform::TxTranslate &&
         painter.worldTransform().dx() == qRound(painter.worldTransform().dx()) &&
         painter.worldTransform().dy() == qRound(painter.worldTransform().dy()) &&
         painter.compositionMode() == QPainter::CompositionMode_SourceOver && painter.opacity() == 1.0;
}

}  // namespace

EditorStyle::EditorStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}

void EditorStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  if (element != PE_FrameLineEdit || !frame || frame->rect.isEmpty() || !CanCopy(*painter)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const qreal pixelRatio = painter->device()->devicePixelRatio();
  const QString key = FrameKey(*frame, pixelRatio);
  // The frame is drawn with a margin all round, so that whatever the style
  // draws just outside the box's rectangle, as it does for tiny boxes, is
  // copied too.
  const QPoint margin(kFrameMargin, kFrameMargin);
  QPixmap drawn;
  if (!QPixmapCache::find(key, &drawn)) {
    drawn = QPixmap((frame->rect.size() + QSize(2 * kFrameMargin, 2 * kFrameMargin)) * pixelRatio);
    drawn.setDevicePixelRatio(pixelRatio);
    drawn.fill(Qt::transparent);
    QStyleOptionFrame inPixmap = *frame;
    inPixmap.rect.moveTo(margin);
    QPainter onPixmap(&drawn);
    QProxyStyle::drawPrimitive(element, &inPixmap, &onPixmap, widget);
    onPixmap.end();
    QPixmapCache::insert(key, drawn);
  }
  painter->drawPixmap(frame->rect.topLeft() - margin, drawn);
}
