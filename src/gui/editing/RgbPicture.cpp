#include "editing/RgbPicture.h"

#include <QColor>

QImage ToQImage(const drib::RgbImage& image) {
  QImage picture(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const drib::Rgb c = image.at(x, y);
      picture.setPixel(x, y, qRgb(c.red, c.green, c.blue));
    }
  return picture;
}
