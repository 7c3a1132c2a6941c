/*
 * Rates the sixteen shown rows, draws the core's rating bar on white, paints the rating text over
 * it in black, and puts the result into the label.
 */
#include "gui/editing/RatingPicture.h"

#include <QLabel>
#include <QPainter>

#include "core/editing/TeamRating.h"
#include "gui/editing/RgbPicture.h"
#include "gui/editing/TextDraw.h"

namespace {
constexpr drib::Rgb kBackground{255, 255, 255};
constexpr int kTextLeft = 10, kTextTop = 2, kTextHeight = 10;
}  // namespace

void DrawTeamRating(QLabel* picPower, const std::array<drib::SevenSkills, 16>& shownSkills) {
  const drib::TeamRating rating = drib::RateTeam(shownSkills);
  QImage picture = ToQImage(drib::DrawRatingBar(rating, kBackground));
  {
    // The painter ends with this block, so it has finished with the picture before the picture is
    // copied into the label.
    QPainter painter(&picture);
    DrawTextAt(painter, kTextLeft, kTextTop, QString::fromStdString(rating.text), kTextHeight, Qt::black, 0);
  }
  picPower->setPixmap(QPixmap::fromImage(picture));
}
