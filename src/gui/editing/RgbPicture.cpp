/*
 * Converts core pictures into Qt images pixel by pixel: opaque RGB32 for a plain colour image,
 * ARGB32 when a bitmap carries an alpha plane.
 */
#include "gui/editing/RgbPicture.h"

#include <QColor>

#include "core/editing/BmpPicture.h"

QImage ToQImage(const drib::RgbImage& image) {
  QImage picture(image.width, image.height, QImage::Format_RGB32);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const drib::Rgb c = image.at(x, y);
      picture.setPixel(x, y, qRgb(c.red, c.green, c.blue));
    }
  return picture;
}

QImage ToQImage(const drib::BmpPicture& picture) {
  // With no alpha plane the bitmap is drawn fully opaque through the plain conversion.
  if (picture.alpha.empty()) return ToQImage(picture.colours);
  const drib::RgbImage& colours = picture.colours;
  QImage image(colours.width, colours.height, QImage::Format_ARGB32);
  for (int y = 0; y < colours.height; ++y)
    for (int x = 0; x < colours.width; ++x) {
      const drib::Rgb c = colours.at(x, y);
      // The alpha plane is row-major with one entry per pixel: at width 4, pixel (1, 2) takes
      // entry 2 * 4 + 1 = 9.
      image.setPixel(x, y, qRgba(c.red, c.green, c.blue, picture.alpha[static_cast<std::size_t>(y) * colours.width + x]));
    }
  return image;
}
