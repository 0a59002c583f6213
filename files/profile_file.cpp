#include "files/profile_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <optional>

#include "files/stock_file.h"
#include "files/user_file.h"
#include "system/translate.h"

namespace kelmo {

namespace {

// The fields of one line, read in order; a field that is no number spoils it.
class Reader {
 public:
  explicit Reader(const QStringList& f) : f_(f) {}
  double number() {
    bool ok = false;
    const double v = f_.value(i_++).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) bad_ = true;
    return v;
  }
  std::vector<double> list() {
    std::vector<double> out;
    const QStringList parts = f_.value(i_++).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& p : parts) {
      bool ok = false;
      out.push_back(p.toDouble(&ok));
      if (!ok) bad_ = true;
    }
    return out;
  }
  // The number after the list, or `otherwise` when the line ends with the list.
  double last_Or(double otherwise) { return i_ < f_.size() ? number() : otherwise; }
  // Every field read, `fields` of them or one more when `more` is allowed.
  bool ok(qsizetype fields) const { return !bad_ && i_ == f_.size() && f_.size() == fields; }
  bool ok_Or_One_More(qsizetype fields) const { return ok(fields) || ok(fields + 1); }
  bool ok_Or_Two_More(qsizetype fields) const { return ok_Or_One_More(fields) || ok(fields + 2); }

 private:
  const QStringList& f_;
  qsizetype i_ = 2;
  bool bad_ = false;
};

// A V-ribbed section: its figures as the struct orders them, then the
// lengths and the rib counts made.
bool read_Ribbed(const std::string& name, Reader& r, Profiles& all) {
  RibbedSection s;
  s.name = name;
  for (double* v : {&s.ribPitch, &s.ribHeight, &s.height, &s.lineOffset, &s.backOffset,
                    &s.massPerRib, &s.minGrooved, &s.minBack, &s.maxSpeed, &s.pullPerRib,
                    &s.refLength, &s.grooveMu, &s.backMu}) {
    *v = r.number();
  }
  s.lengths = r.list();
  for (double k : r.list()) {
    s.ribCounts.push_back(k == std::trunc(k) && k > 0 && k < 1000 ? static_cast<int>(k) : 0);
  }
  if (!r.ok(17) || !ribbed_Fault(s).empty()) return false;
  put_Profile(all, s);
  return true;
}

// One line as a profile put into `all`; false when it is none.
bool read_Line(const QStringList& f, Profiles& all) {
  const QString kind = f.value(0).trimmed().toLower();
  const std::string name = f.value(1).trimmed().toStdString();
  Reader r(f);
  if (kind == "v") {
    VSection s;
    s.name = name;
    for (double* v : {&s.topWidth, &s.height, &s.datumOffset, &s.mass, &s.minDatum, &s.maxSpeed,
                      &s.refLength, &s.c1, &s.c2, &s.c3, &s.c4}) {
      *v = r.number();
    }
    s.lengths = r.list();
    s.minBack = r.last_Or(v_Min_Back(s.minDatum));
    if (!r.ok_Or_One_More(14) || !v_Fault(s).empty()) return false;
    put_Profile(all, s);
    return true;
  }
  if (kind == "sync") {
    SyncProfile s;
    s.name = name;
    s.pitch = r.number();
    s.pld = r.number();
    s.thickness = r.number();
    s.toothHeight = r.number();
    const double teeth = r.number();
    s.minTeeth = teeth == std::trunc(teeth) && teeth < 1000 ? static_cast<int>(teeth) : 0;
    s.massPerWidth = r.number();
    s.tensionPerWidth = r.number();
    s.maxSpeed = r.number();
    s.widths = r.list();
    s.minBack = r.last_Or(sync_Min_Back(s.pitch, s.minTeeth));
    s.stiffnessPerWidth = r.last_Or(0);
    if (!r.ok_Or_Two_More(11) || !sync_Fault(s).empty()) return false;
    put_Profile(all, s);
    return true;
  }
  if (kind == "flat") {
    FlatMaterial s;
    s.name = name;
    for (double* v : {&s.tensionPerWidth, &s.massPerWidth, &s.mu, &s.thickness, &s.maxSpeed}) {
      *v = r.number();
    }
    s.widths = r.list();
    if (!r.ok(8) || !flat_Fault(s).empty()) return false;
    put_Profile(all, s);
    return true;
  }
  if (kind == "ribbed") return read_Ribbed(name, r, all);
  return false;
}

}  // namespace

QString profiles_File() {
  return QDir::toNativeSeparators(
      QFileInfo(belts_File()).dir().filePath(QStringLiteral("profiles.csv")));
}

Profiles belt_Profiles(const QString& file, QStringList* problems) {
  return belt_Profiles(QStringList{file}, problems);
}

Profiles belt_Profiles(const QStringList& files, QStringList* problems) {
  Profiles all = builtin_Profiles();
  for (const QString& file : files) {
    // A list of profiles is small: more than this is no such list.
    UserList list(file, kBeltsFileMax);
    for (const UserList::Line& line : list.lines()) {
      if (!read_Line(line.text.split(QLatin1Char(',')), all)) list.bad(line.number);
    }
    if (problems) {
      *problems << list.told(
          kelmo::tr("v、sync、flat、ribbed のどれかで始め、数を順に並べてください"));
    }
  }
  return all;
}

}  // namespace kelmo
