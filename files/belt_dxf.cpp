#include "files/belt_dxf.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "geometry/angles.h"
#include "geometry/number_text.h"

namespace kelmo {

QString dxf_Num(double value) {
  if (value == 0) value = 0;  // no "-0"
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
  return QString::fromLatin1(buf, end - buf);
}

namespace {

void group(QStringList& out, int code, const QString& value) {
  out << QStringLiteral("%1").arg(code, 3) << value;
}

double degrees(double radians) {
  double d = std::fmod(radians * 180 / dbl_PI, 360.0);
  if (d < 0) d += 360;
  return d;
}

// The head of a CIRCLE or an ARC: layer, centre, radius.
// Entity type, then layer, as DXF writes them.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
void round_Entity(QStringList& out, const char* type, const char* layer, double x, double y,
                  double r) {
  group(out, 0, type);
  group(out, 8, layer);
  group(out, 10, dxf_Num(x));
  group(out, 20, dxf_Num(y));
  group(out, 30, "0.0");
  group(out, 40, dxf_Num(r));
}

constexpr int kYellow = 2, kRed = 1, kWhite = 7, kCyan = 4;

void layer(QStringList& out, const char* name, int colour) {
  group(out, 0, "LAYER");
  group(out, 2, name);
  group(out, 70, "0");
  group(out, 62, QString::number(colour));
  group(out, 6, "CONTINUOUS");
}

void line(QStringList& out, const char* layer, Point2 a, Point2 b) {
  group(out, 0, "LINE");
  group(out, 8, layer);
  group(out, 10, dxf_Num(a.x));
  group(out, 20, dxf_Num(a.y));
  group(out, 30, "0.0");
  group(out, 11, dxf_Num(b.x));
  group(out, 21, dxf_Num(b.y));
  group(out, 31, "0.0");
}

// The shafts' loads as arrows with their magnitudes.
void load_Arrows(QStringList& out, const Drive& d, const std::vector<PulleyLoad>& loads) {
  const std::vector<LoadArrow> arrows = kelmo::load_Arrows(d, loads);
  double longest = 0;
  for (const LoadArrow& a : arrows) {
    longest = std::max(longest, distance(a.to, a.from));
  }
  for (const LoadArrow& a : arrows) {
    const double len = distance(a.to, a.from), head = len / 5;
    const double c = len > 0 ? (a.to.x - a.from.x) / len : 1,
                 s = len > 0 ? (a.to.y - a.from.y) / len : 0;
    line(out, "LOADS", a.from, a.to);
    for (const double side : {1.0, -1.0}) {
      // The head's sides at 25 degrees to the shaft of the arrow.
      const double hc = std::cos(dbl_PI * 25 / 180), hs = side * std::sin(dbl_PI * 25 / 180);
      line(out, "LOADS", a.to,
           {a.to.x - head * (c * hc - s * hs), a.to.y - head * (s * hc + c * hs)});
    }
    group(out, 0, "TEXT");
    group(out, 8, "LOADS");
    group(out, 10, dxf_Num(a.to.x));
    group(out, 20, dxf_Num(a.to.y));
    group(out, 30, "0.0");
    group(out, 40, dxf_Num(std::max(longest / 8, 1e-3)));
    group(out, 1, QString::number(a.magnitude, 'f', 1) + " N");
  }
}

}  // namespace

QStringList belt_Dxf_Lines(const Drive& d, const BeltPath& path,
                           const std::vector<PulleyLoad>* loads) {
  QStringList out;
  group(out, 0, "SECTION");
  group(out, 2, "HEADER");
  group(out, 9, "$ACADVER");
  group(out, 1, "AC1009");
  // Millimetres, so that a CAD program inserts the drive to scale.
  group(out, 9, "$INSUNITS");
  group(out, 70, "4");
  group(out, 0, "ENDSEC");

  group(out, 0, "SECTION");
  group(out, 2, "TABLES");
  group(out, 0, "TABLE");
  group(out, 2, "LTYPE");
  group(out, 70, "1");
  group(out, 0, "LTYPE");
  group(out, 2, "CONTINUOUS");
  group(out, 70, "0");
  group(out, 3, "Solid line");
  group(out, 72, "65");
  group(out, 73, "0");
  group(out, 40, "0.0");
  group(out, 0, "ENDTAB");
  group(out, 0, "TABLE");
  group(out, 2, "LAYER");
  group(out, 70, loads ? "3" : "2");
  layer(out, "PULLEYS", kWhite);
  layer(out, "BELT", kYellow);
  if (loads) layer(out, "LOADS", kCyan);
  group(out, 0, "ENDTAB");
  group(out, 0, "ENDSEC");

  group(out, 0, "SECTION");
  group(out, 2, "ENTITIES");
  const int n = d.count();
  for (int i = 0; i < n; ++i) {
    if (d[i].r != 0)
      round_Entity(out, "CIRCLE", "PULLEYS", d[i].centre.x, d[i].centre.y, std::abs(d[i].r));
  }
  for (int i = 0; i < n && i < static_cast<int>(path.spans.size()); ++i) {
    const SpanPath& s = path.spans[i];
    if (s.fits) {
      group(out, 0, "LINE");
      group(out, 8, "BELT");
      // Crossed pieces in red, as the drawing window shows them.
      if (s.crossed) group(out, 62, QString::number(kRed));
      group(out, 10, dxf_Num(s.onStart.x));
      group(out, 20, dxf_Num(s.onStart.y));
      group(out, 30, "0.0");
      group(out, 11, dxf_Num(s.onEnd.x));
      group(out, 21, dxf_Num(s.onEnd.y));
      group(out, 31, "0.0");
    }
    // The arc on the pulley where this piece ends.
    const int k = next_Index(i, n);
    const ArcPath& a = path.arcs[k];
    if (!a.fits || a.wrap == 0 || d[k].r == 0) continue;
    const double r = std::abs(d[k].r);
    // A whole turn as a circle, which every reader takes as whole.
    const bool whole = a.wrap >= 2 * dbl_PI;
    round_Entity(out, whole ? "CIRCLE" : "ARC", "BELT", d[k].centre.x, d[k].centre.y, r);
    if (whole) continue;
    // DXF arcs run counter-clockwise from the start angle to the end angle.
    const double from = a.clockwise ? a.end : a.start, to = a.clockwise ? a.start : a.end;
    group(out, 50, dxf_Num(degrees(from)));
    group(out, 51, dxf_Num(degrees(to)));
  }
  if (loads) load_Arrows(out, d, *loads);
  group(out, 0, "ENDSEC");
  group(out, 0, "EOF");
  return out;
}

}  // namespace kelmo
