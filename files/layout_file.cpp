#include "files/layout_file.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

#include "design/belt_kind.h"
#include "files/cp932.h"
#include "files/open_settings.h"
#include "files/sizing_settings.h"
#include "files/user_file.h"
#include "geometry/number_text.h"
#include "geometry/timing.h"
#include "system/translate.h"

namespace kelmo {

QJsonObject given_Json(const std::vector<std::pair<const char*, QString*>>& fields) {
  QJsonObject o;
  for (auto [name, field] : fields) {
    if (!field->isEmpty()) o[QLatin1String(name)] = *field;
  }
  return o;
}

namespace {

const QString kFormat = QStringLiteral("Kelmo layout");

// A file past the size a layout may have, read or to be written.
QString too_Large() {
  return kelmo::tr("ファイルが大きすぎます（%1 バイトまで）。").arg(kLayoutFileMax);
}

QJsonObject drive_Json(const DriveSettings& d) {
  QJsonArray shares;
  for (const QString& s : d.shares) shares.append(s);
  return {{"driver", d.driver},   {"clockwise", d.clockwise}, {"rpm", d.rpm}, {"power", d.power},
          {"tension", d.tension}, {"kind", d.kind},           {"mu", d.mu},   {"groove", d.groove},
          {"mass", d.mass},       {"shares", shares}};
}

QJsonObject design_Json(const DesignSettings& d) {
  QJsonObject o{{"beltType", d.beltType},
                {"pitch", d.pitch},
                {"pulley", d.pulley},
                {"direction", d.direction},
                {"target", d.byTeeth ? "teeth" : "length"},
                {"length", d.length},
                {"teeth", d.teeth}};
  // Files with no drive analysis keep the bytes they always had.
  if (!(d.drive == DriveSettings{})) o["drive"] = drive_Json(d.drive);
  if (!d.minIdlerWrap.isEmpty()) o["minIdlerWrap"] = d.minIdlerWrap;
  if (!(d.sizing == SizingSettings{})) o["sizing"] = sizing_Json(d.sizing);
  if (!(d.open == OpenSettings{})) o["open"] = open_Json(d.open);
  if (!d.smooth.empty()) {
    QJsonArray smooth;
    for (const int k : d.smooth) smooth.append(k);
    o["smooth"] = smooth;
  }
  return o;
}

bool known_Belt(const QString& type) {
  return type == "none" || type == "custom" || belt_Pitch_Index(type.toStdString()) >= 0;
}

// Reading one object's fields; the first problem met is kept.
class Fields {
 public:
  Fields(const QJsonObject& o, QString where, QString& problem)
      : o_(o), where_(std::move(where)), problem_(problem) {}

  // A text field: present, a string, no longer than a text box holds, no
  // line breaks or other control characters (a box would not keep them).
  QString text(const char* name, bool required = true) {
    const QJsonValue v = o_.value(QLatin1String(name));
    if (v.isUndefined() && !required) return QString();
    if (!v.isString()) return fail(name, kelmo::tr("がないか、文字列（\"…\"）ではありません"));
    const QString s = v.toString();
    if (s.size() > kLayoutTextMax) {
      return fail(name, kelmo::tr("が長すぎます（%1 文字まで）").arg(kLayoutTextMax));
    }
    for (QChar c : s) {
      if (c.category() == QChar::Other_Control) {
        return fail(name, kelmo::tr("に改行などの制御文字があります"));
      }
    }
    return s;
  }
  bool flag(const char* name) {
    const QJsonValue v = o_.value(QLatin1String(name));
    if (v.isUndefined()) return false;
    if (!v.isBool()) fail(name, kelmo::tr("が true か false ではありません"));
    return v.toBool();
  }
  // A list of texts, at most `most` of them.
  std::vector<QString> texts(const char* name, int most) {
    const QJsonValue v = o_.value(QLatin1String(name));
    std::vector<QString> list;
    if (v.isUndefined()) return list;
    if (!v.isArray() || v.toArray().size() > most) {
      fail(name, kelmo::tr("が %1 個までの文字列の並び（[…]）ではありません").arg(most));
      return list;
    }
    const QJsonArray a = v.toArray();
    for (qsizetype i = 0; i < a.size(); ++i) {
      QJsonObject one{{QLatin1String(name), a[i]}};
      list.push_back(Fields(one, where_, problem_).text(name));
    }
    return list;
  }
  // A whole number in [lo, hi].
  int whole(const char* name, int lo, int hi, std::optional<int> fallback = std::nullopt) {
    const QJsonValue v = o_.value(QLatin1String(name));
    if (v.isUndefined() && fallback) return *fallback;
    const double d = v.toDouble();
    // The range first: a double beyond every integer type cannot be converted.
    if (!v.isDouble() || !(d >= lo && d <= hi) || d != std::trunc(d)) {
      fail(name, kelmo::tr("がないか、%1 から %2 までの整数ではありません").arg(lo).arg(hi));
      return lo;
    }
    return static_cast<int>(d);
  }

 private:
  QString fail(const char* name, const QString& what) {
    if (problem_.isEmpty()) problem_ = kelmo::tr("%1「%2」%3。").arg(where_, name, what);
    return QString();
  }
  QJsonObject o_;
  QString where_;
  QString& problem_;
};

// The smooth pulleys of `design`: their numbers, each once, within the rows.
void read_Smooth(const QJsonObject& design, size_t rows, std::vector<int>& smooth,
                 QString& problem) {
  const QJsonValue v = design.value("smooth");
  if (v.isUndefined()) return;
  const QJsonArray list = v.toArray();
  bool ok = v.isArray();
  for (const QJsonValue& k : list) {
    const double d = k.toDouble();
    ok = ok && k.isDouble() && d >= 1 && d <= static_cast<double>(rows) && d == std::trunc(d);
    if (ok) smooth.push_back(static_cast<int>(d));
  }
  std::sort(smooth.begin(), smooth.end());
  ok = ok && std::adjacent_find(smooth.begin(), smooth.end()) == smooth.end();
  if (!ok) {
    smooth.clear();
    problem = kelmo::tr(
                  "design の「smooth」は 1 から %1 までのプーリの番号の並び（[2, 4] "
                  "など、重複なし）にしてください。")
                  .arg(rows);
  }
}

// The drive analysis's part of `design`, when there is one.
void read_Drive_Settings(const QJsonObject& design, DriveSettings& s, QString& problem) {
  const QJsonValue v = design.value("drive");
  if (v.isUndefined()) return;
  if (!v.isObject()) {
    problem = kelmo::tr("design の「drive」がオブジェクト（{…}）ではありません。");
    return;
  }
  Fields d(v.toObject(), kelmo::tr("design の drive の"), problem);
  s.driver = d.whole("driver", 0, kLayoutMaxRows, 0);
  s.clockwise = d.flag("clockwise");
  s.rpm = d.text("rpm", false);
  s.power = d.text("power", false);
  s.tension = d.text("tension", false);
  s.kind = d.text("kind", false);
  s.mu = d.text("mu", false);
  s.groove = d.text("groove", false);
  s.mass = d.text("mass", false);
  s.shares = d.texts("shares", kLayoutMaxRows);
  if (problem.isEmpty() && !s.kind.isEmpty() && !kind_From(s.kind.toStdString())) {
    problem = kelmo::tr(
        "design の drive の「kind」は \"flat\"、\"v\"、\"timing\" のどれかにしてください。");
  }
}

// A part of `design` of texts only (the sizing's, the open belt's), when
// there is one; `notObject` and `where` name it in the problems.
void read_Texts(const QJsonObject& design, const char* part,
                const std::vector<std::pair<const char*, QString*>>& fields,
                // The two names of the part, as the problems say them.
                // NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
                const QString& notObject, const QString& where, QString& problem) {
  const QJsonValue v = design.value(QLatin1String(part));
  if (v.isUndefined()) return;
  if (!v.isObject()) {
    problem = notObject;
    return;
  }
  Fields f(v.toObject(), where, problem);
  for (auto [name, field] : fields) *field = f.text(name, false);
}

// The design settings (`design`, an object) of a layout of `rows` rows.
void read_Design(const QJsonValue& design, size_t rows, DesignSettings& s, QString& problem) {
  Fields d(design.toObject(), kelmo::tr("design の"), problem);
  const DesignSettings none;
  s.beltType = d.text("beltType", false);
  if (s.beltType.isEmpty()) s.beltType = none.beltType;
  s.pitch = d.text("pitch", false);
  s.pulley = d.whole("pulley", 1, kLayoutMaxRows, none.pulley);
  s.direction = d.text("direction", false);
  if (s.direction.isEmpty()) s.direction = none.direction;
  const QString target = d.text("target", false);
  s.length = d.text("length", false);
  s.teeth = d.whole("teeth", 0, kMaxTargetTeeth, none.teeth);
  s.byTeeth = target == "teeth";
  if (problem.isEmpty() && !known_Belt(s.beltType)) {
    problem = kelmo::tr("design の「beltType」\"%1\" は知らないベルトの種類です。").arg(s.beltType);
  }
  if (problem.isEmpty() && !target.isEmpty() && target != "teeth" && target != "length") {
    problem = kelmo::tr("design の「target」は \"length\" か \"teeth\" にしてください。");
  }
  s.minIdlerWrap = d.text("minIdlerWrap", false);
  if (problem.isEmpty()) read_Smooth(design.toObject(), rows, s.smooth, problem);
  if (problem.isEmpty()) read_Drive_Settings(design.toObject(), s.drive, problem);
  if (problem.isEmpty()) {
    read_Texts(design.toObject(), "sizing", sizing_Fields(s.sizing),
               kelmo::tr("design の「sizing」がオブジェクト（{…}）ではありません。"),
               kelmo::tr("design の sizing の"), problem);
  }
  if (problem.isEmpty()) {
    read_Texts(design.toObject(), "open", open_Fields(s.open),
               kelmo::tr("design の「open」がオブジェクト（{…}）ではありません。"),
               kelmo::tr("design の open の"), problem);
  }
}

LayoutRead refused(const QString& problem) { return {std::nullopt, problem, {}}; }

LayoutRead read_Json(const QByteArray& bytes) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
  if (error.error != QJsonParseError::NoError) {
    return refused(kelmo::tr("JSON として読めません（%1 バイト目）。").arg(error.offset + 1));
  }
  const QJsonObject top = doc.object();
  if (!doc.isObject() || top.value("format").toString() != kFormat) {
    return refused(
        kelmo::tr("Kelmo の配置ファイルではありません（「format」が \"%1\" ではありません）。")
            .arg(kFormat));
  }
  const QJsonValue version = top.value("version");
  if (!version.isDouble() || version.toDouble() != kLayoutVersion) {
    return refused(
        kelmo::tr("版 %1 の配置ファイルです。この Kelmo が読めるのは版 %2 です。")
            .arg(version.isDouble() ? QString::number(version.toDouble()) : kelmo::tr("（なし）"))
            .arg(kLayoutVersion));
  }
  QString problem;
  Layout l;
  Fields f(top, QString(), problem);
  l.count = f.text("count");
  l.startReverse = f.whole("startReverse", 0, 2);
  const QJsonValue rows = top.value("rows");
  if (problem.isEmpty() && !rows.isArray()) {
    problem = kelmo::tr("「rows」がないか、配列（[…]）ではありません。");
  }
  const QJsonArray list = rows.toArray();
  if (problem.isEmpty() && (list.size() < kLayoutMinRows || list.size() > kLayoutMaxRows)) {
    problem = kelmo::tr("行が %1 個あります。%2 個から %3 個にしてください。")
                  .arg(list.size())
                  .arg(kLayoutMinRows)
                  .arg(kLayoutMaxRows);
  }
  for (qsizetype i = 0; problem.isEmpty() && i < list.size(); ++i) {
    const QString where = kelmo::tr("%1 行目の").arg(i + 1);
    if (!list[i].isObject()) {
      problem = where + kelmo::tr("値がオブジェクト（{…}）ではありません。");
      break;
    }
    Fields row(list[i].toObject(), where, problem);
    LayoutRow r;
    r.x = row.text("x");
    r.y = row.text("y");
    r.r = row.text("r");
    r.cross = row.whole("cross", 0, 2);
    l.rows.push_back(r);
  }
  const QJsonValue design = top.value("design");
  if (problem.isEmpty() && !design.isUndefined()) {
    if (!design.isObject()) {
      problem = kelmo::tr("「design」がオブジェクト（{…}）ではありません。");
    } else {
      read_Design(design, l.rows.size(), l.design, problem);
    }
  }
  if (!problem.isEmpty()) return refused(problem);
  return {l, QString(), {}};
}

// A spreadsheet's text: UTF-8 when it is valid UTF-8, else code page 932
// (what a Japanese Windows spreadsheet writes).
QString csv_Text(const QByteArray& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(bytes);
  if (utf8.hasError()) text = cp932_Decode(bytes);
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  return text;
}

QStringList csv_Fields(const QString& line) {
  // A semicolon separates where the comma is the decimal sign.
  const bool semicolon = line.contains(QLatin1Char(';'));
  QStringList fields = line.split(semicolon ? QLatin1Char(';') : QLatin1Char(','));
  for (QString& f : fields) {
    f = f.trimmed();
    if (f.size() >= 2 && f.startsWith('"') && f.endsWith('"')) {
      f = f.mid(1, f.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")).trimmed();
    }
    if (semicolon) f.replace(QLatin1Char(','), QLatin1Char('.'));
  }
  while (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
  return fields;
}

bool csv_Number(const QString& f) { return !f.isEmpty() && is_Num(f.toStdString()); }

}  // namespace

QByteArray layout_Json(const Layout& l) {
  QJsonArray rows;
  for (const LayoutRow& r : l.rows) {
    rows.append(QJsonObject{{"x", r.x}, {"y", r.y}, {"r", r.r}, {"cross", r.cross}});
  }
  const QJsonObject top{{"format", kFormat}, {"version", kLayoutVersion},
                        {"count", l.count},  {"startReverse", l.startReverse},
                        {"rows", rows},      {"design", design_Json(l.design)}};
  return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

LayoutRead read_Csv(const QByteArray& bytes) {
  const QStringList lines = csv_Text(bytes).split(QRegularExpression("\r\n|\r|\n"));
  Layout l;
  bool first = true;
  for (qsizetype n = 0; n < lines.size(); ++n) {
    if (lines[n].trimmed().isEmpty()) continue;
    const QStringList f = csv_Fields(lines[n]);
    const bool numbers = f.size() >= 3 && csv_Number(f[0]) && csv_Number(f[1]) && csv_Number(f[2]);
    // A header names the columns: not one of its fields is a number (a first
    // row with a typo in it is a row, and refused as one).
    if (first && std::none_of(f.begin(), f.end(), csv_Number)) {
      first = false;
      continue;
    }
    first = false;
    const QString where = kelmo::tr("CSV の %1 行目").arg(n + 1);
    if (f.size() < 3 || f.size() > 4) {
      return refused(
          where +
          kelmo::tr("の値が %1 個あります。X, Y, 半径[, クロス] の 3 個か 4 個にしてください。")
              .arg(f.size()));
    }
    if (!numbers) {
      // The first field that is no number, named with its text.
      const int k = !csv_Number(f[0]) ? 0 : !csv_Number(f[1]) ? 1 : 2;
      const QString field = k == 0   ? QStringLiteral("X")
                            : k == 1 ? QStringLiteral("Y")
                                     : kelmo::tr("半径");
      return refused(where + kelmo::tr("の X, Y, 半径に数値でないものがあります。") +
                     kelmo::tr("%1 が「%2」です。").arg(field, f[k].trimmed().left(40)));
    }
    for (const QString& s : f) {
      if (s.size() > kLayoutTextMax) return refused(where + kelmo::tr("の値が長すぎます。"));
    }
    LayoutRow r{f[0], f[1], f[2], 0};
    if (f.size() == 4 && !f[3].isEmpty()) {
      if (f[3] != "0" && f[3] != "1" && f[3] != "2") {
        return refused(where + kelmo::tr("のクロスは 0、1、2 のどれかにしてください。"));
      }
      r.cross = f[3].toInt();
    }
    if (static_cast<int>(l.rows.size()) == kLayoutMaxRows) {
      return refused(kelmo::tr("CSV のプーリが %1 個を超えています。").arg(kLayoutMaxRows));
    }
    l.rows.push_back(r);
  }
  if (static_cast<int>(l.rows.size()) < kLayoutMinRows) {
    return refused(kelmo::tr("CSV のプーリが %1 個です。%2 個以上にしてください。")
                       .arg(l.rows.size())
                       .arg(kLayoutMinRows));
  }
  l.count = QString::number(l.rows.size());
  return {l, QString(), {}};
}

LayoutRead read_Layout(const QByteArray& bytes) {
  if (bytes.size() > kLayoutFileMax) {
    return refused(too_Large());
  }
  // UTF-16 (a byte-order mark, or the zero bytes of ASCII text in it) would
  // otherwise read as a table of nothing.
  const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") ||
                     (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0'));
  if (utf16) {
    return refused(
        kelmo::tr("UTF-16 のファイルです。UTF-8 か Shift-JIS で保存してから開いてください。"));
  }
  const QByteArray start = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
  const QByteArray head = start.trimmed();
  if (head.isEmpty()) return refused(kelmo::tr("ファイルが空です。"));
  if (head.startsWith('{') || head.startsWith('[')) return read_Json(start);
  return read_Csv(bytes);
}

namespace {

// The bytes of a file the user named, at most kLayoutFileMax + 1 of them
// (so that one too large is told so). It is opened without waiting (a named
// pipe with no writer would hang the window) and taken only when it is an
// ordinary file.
std::optional<QByteArray> read_Regular(const QString& path, QString& problem) {
  UserFile f = red_User_File(path, kLayoutFileMax + 1);
  switch (f.problem) {
    case UserFile::Problem::None:
      return std::move(f.bytes);
    case UserFile::Problem::NotAFile:
      problem = kelmo::tr("通常のファイルではありません（装置、パイプ、フォルダなど）。");
      break;
    case UserFile::Problem::Unreadable:
      problem = kelmo::tr("ファイルを読めません。");
      break;
    case UserFile::Problem::Missing:
    case UserFile::Problem::Unopenable:
      problem = kelmo::tr("ファイルを開けません。");
      break;
  }
  return std::nullopt;
}

}  // namespace

LayoutRead red_Layout(const QString& path) {
  LayoutRead r;
  if (const auto bytes = read_Regular(path, r.problem)) {
    r = read_Layout(*bytes);
    if (r.layout) r.bytes = *bytes;
  }
  if (!r.layout)
    r.problem = kelmo::tr("配置ファイルを読めません。\r\n%1\r\n%2").arg(path, r.problem);
  return r;
}

QString layout_Problem(const Layout& layout) {
  const QByteArray bytes = layout_Json(layout);
  if (bytes.size() > kLayoutFileMax) {
    return too_Large();
  }
  return read_Layout(bytes).problem;
}

WriteError wrt_Layout(const QString& path, const Layout& layout) {
  return wrt_Bytes(path, layout_Json(layout));
}

Layout layout_Of(const PulleyTable& t) {
  Layout l;
  l.count = QString::fromStdString(t.countText());
  l.startReverse = t.startReverse();
  for (int i = 0; i < t.rowsPresent(); ++i) {
    l.rows.push_back({QString::fromStdString(t.textX(i)), QString::fromStdString(t.textY(i)),
                      QString::fromStdString(t.textR(i)), t.cross(i)});
  }
  return l;
}

}  // namespace kelmo
