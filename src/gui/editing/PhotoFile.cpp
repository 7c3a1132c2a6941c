/*
 * Reads an image file with the reader turning it upright by its EXIF orientation.
 */
#include "gui/editing/PhotoFile.h"

#include <QImageReader>

QImage ReadPhoto(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  return reader.read();
}
