#pragma once

#include <QImage>
#include <QString>

// A player's photo as it is meant to be seen: a phone stores its pictures as
// the sensor saw them and says in the EXIF orientation how to turn them.
// Null when the file cannot be read as a picture.
QImage ReadPhoto(const QString& path);
