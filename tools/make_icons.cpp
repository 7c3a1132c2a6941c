// Draws the desktop icon as PNG files in the layout of the freedesktop icon
// theme: make_icons FOLDER SIZE... writes FOLDER/<size>x<size>/apps/dribbledesk.png.
#include <QDir>
#include <QImage>
#include <cstdio>

#include "make_resources/Pictures.h"

namespace {

// Each palette colour is looked up through colorAt and stored as an opaque 32-bit Qt pixel.
QImage ToImage(const drib::Bmp8& picture) {
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const drib::BmpColor color = picture.colorAt(x, y);
      image.setPixel(x, y, qRgb(color.red, color.green, color.blue));
    }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: make_icons FOLDER SIZE...\n");
    return 2;
  }
  const QDir theme(QString::fromLocal8Bit(argv[1]));
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    // Anything that is not a number from 16 to 1024 stops the program with status 2. Icons for
    // sizes listed earlier stay written.
    if (!ok || size < 16 || size > 1024) {
      std::fprintf(stderr, "make_icons: not an icon size: %s\n", argv[i]);
      return 2;
    }
    // Both %1 take the size, so 48 gives "48x48/apps" under the theme folder.
    const QString folder = theme.filePath(QString("%1x%1/apps").arg(size));
    const QString path = folder + "/dribbledesk.png";
    // mkpath also succeeds when the folder already exists. A failure to make the folder or to save
    // the PNG ends the program with status 1.
    if (!QDir().mkpath(folder) || !ToImage(drib::pictures::DrawWindowIcon(size)).save(path, "PNG")) {
      std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
