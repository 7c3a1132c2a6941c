#include "gui/common/EditorStyle.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QStyleFactory>
#include <QStyleOption>
#include <array>
#include <cstring>
#include <optional>

namespace {

// How much narrower a list's drop-down button is than Fusion draws it.
constexpr int kNarrowerListButton = 4;

// Below this size a style may draw a box partly outside its rectangle, which
// a copy of the rectangle would lose; such boxes are drawn each time.
constexpr int kSmallestCopied = 8;

// The elements drawn once and copied: the panels and frames of text boxes and
// the panels of buttons (which lists show too).
bool IsCopied(QStyle::PrimitiveElement element) {
  return element == QStyle::PE_PanelLineEdit || element == QStyle::PE_FrameLineEdit ||
         element == QStyle::PE_PanelButtonCommand;
}

// Everything the drawing of such an element depends on: the element, the kind
// of option, its size, state and text direction, a frame's widths and
// features or a button's features, and the colours it is drawn with, as the
// raw numbers of a pixmap cache key. Whether the window is active counts only
// through the colours, so boxes drawn while the window was inactive serve
// once it is active, when the colours agree. None when a brush of the palette
// is more than a colour (a gradient, a texture or a pattern).
std::optional<QString> BoxKey(QStyle::PrimitiveElement element, const QStyleOption& option, qreal pixelRatio) {
  std::array<quint32, 8 + QPalette::NColorRoles> numbers{};
  numbers[0] = 0x64726962;  // keeps these keys apart from Qt's own
  numbers[1] = static_cast<quint32>(element) << 16 | static_cast<quint32>(option.type);
  numbers[2] = static_cast<quint32>(option.rect.width()) << 16 | static_cast<quint32>(option.rect.height());
  numbers[3] = static_cast<quint32>(option.state & ~QStyle::State_Active);
  numbers[4] = static_cast<quint32>(option.direction);
  numbers[7] = static_cast<quint32>(pixelRatio);
  if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(&option)) {
    numbers[5] = static_cast<quint32>(frame->lineWidth) << 16 | static_cast<quint32>(frame->midLineWidth);
    numbers[6] = static_cast<quint32>(frame->features);
  } else if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(&option)) {
    numbers[6] = static_cast<quint32>(button->features);
  }
  const QPalette::ColorGroup group = option.palette.currentColorGroup();
  for (int role = 0; role < QPalette::NColorRoles; ++role) {
    const QBrush& brush = option.palette.brush(group, static_cast<QPalette::ColorRole>(role));
    if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return std::nullopt;
    numbers[8 + role] = brush.color().rgba();
  }
  QString key(static_cast<qsizetype>(sizeof numbers / sizeof(QChar)), Qt::Uninitialized);
  std::memcpy(static_cast<void*>(key.data()), numbers.data(), sizeof numbers);
  return key;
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
  const bool copied = IsCopied(element) && option->rect.width() >= kSmallestCopied &&
                      option->rect.height() >= kSmallestCopied && CanCopy(*painter);
  const qreal pixelRatio = painter->device()->devicePixelRatio();
  const std::optional<QString> key = copied ? BoxKey(element, *option, pixelRatio) : std::nullopt;
  if (!key) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QPixmap drawn;
  if (!QPixmapCache::find(*key, &drawn)) {
    drawn = QPixmap(option->rect.size() * pixelRatio);
    drawn.setDevicePixelRatio(pixelRatio);
    drawn.fill(Qt::transparent);
    QPainter onPixmap(&drawn);
    // The painter moves rather than the option, which keeps whatever kind
    // of option it is (a frame's or a button's) whole.
    onPixmap.translate(-option->rect.topLeft());
    QProxyStyle::drawPrimitive(element, option, &onPixmap, widget);
    onPixmap.end();
    QPixmapCache::insert(*key, drawn);
  }
  painter->drawPixmap(option->rect.topLeft(), drawn);
}

QRect EditorStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                                  const QWidget* widget) const {
  QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
  if (control != CC_ComboBox || option->direction != Qt::LeftToRight) return rect;
  if (subControl == SC_ComboBoxArrow) rect.setLeft(rect.left() + kNarrowerListButton);
  if (subControl == SC_ComboBoxEditField) rect.setRight(rect.right() + kNarrowerListButton);
  return rect;
}
