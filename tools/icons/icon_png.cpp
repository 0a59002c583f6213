// Renders the program's SVG icon to PNG files of the usual theme sizes, so
// that the icon shows where no SVG support is installed.
//   kelmo_icon_png ICON.svg OUTDIR SIZE...   writes OUTDIR/SIZExSIZE/kelmo.png
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: kelmo_icon_png ICON.svg OUTDIR SIZE...\n");
    return 2;
  }
  for (int i = 3; i < args.size(); ++i) {
    const int size = args[i].toInt();
    QImageReader reader(args[1]);
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    const QString dir = QStringLiteral("%1/%2x%2").arg(args[2]).arg(size);
    if (image.isNull() || !QDir().mkpath(dir) || !image.save(dir + "/kelmo.png")) {
      std::fprintf(stderr, "kelmo_icon_png: %s at %d: %s\n", qPrintable(args[1]), size,
                   qPrintable(reader.errorString()));
      return 1;
    }
  }
  return 0;
}
