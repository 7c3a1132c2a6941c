/*
 * Looks up price labels in the core price table, and cuts one row of stars out of a star sheet
 * resource into a label.
 */
#include "gui/editing/ValueCells.h"

#include <QLabel>
#include <QPixmap>

#include "core/valuation/PriceTable.h"

namespace {
constexpr int kStarRowWidth = 64, kStarRowHeight = 16, kStarRowPitch = 18;

const QPixmap& StarSheet() {
  // Loaded from the Qt resource on first use and kept for the rest of the run.
  static const QPixmap sheet(":/pictures/stars.bmp");
  return sheet;
}
}  // namespace

QString PriceLabel(int index) { return QString::fromLatin1(drib::PriceTable[static_cast<std::size_t>(index)].data()); }

void DrawStarRow(QLabel* picStar, int starRow) {
  // Rows lie 18 pixels apart and are 16 high, so row 3 is the 64 x 16 strip starting at y = 54.
  picStar->setPixmap(StarSheet().copy(0, kStarRowPitch * starRow, kStarRowWidth, kStarRowHeight));
}
