#pragma once

#include <QString>

class QLabel;

// The label of a price index 0..49.
QString PriceLabel(int index);

// Shows star row 0..9 of the star sheet in a row's star picture.
void DrawStarRow(QLabel* picStar, int starRow);
