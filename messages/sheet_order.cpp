#include "messages/sheet_order.h"

#include <cmath>

#include "geometry/number_text.h"
#include "messages/messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

QString fixed(double v, int decimals) { return msg::figure(v, decimals); }

// What follows a tooth count that is not whole.
QString not_Whole() { return kelmo::tr("　整数の歯数ではありません"); }

QString diameter(double mm) { return kelmo::tr("径 %1 mm").arg(fixed(mm, 2)); }

// A synchronous profile as designations write it: HTD 8M as 8M.
QString short_Profile(const QString& profile) {
  QString p = profile.trimmed();
  if (p.startsWith(QLatin1String("HTD "), Qt::CaseInsensitive)) p = p.mid(4);
  return p.remove(QLatin1Char(' '));
}

bool pitched(const Sheet& s) { return s.design.pitch.has_value(); }

QString profile_Of(const Sheet& s) {
  if (s.sizing) return QString::fromStdString(s.sizing->profile);
  if (pitched(s) && s.layout.design.beltType != "custom") return s.layout.design.beltType;
  return s.layout.design.sizing.profile.trimmed();
}

}  // namespace

QString belt_Designation(const Sheet& s) {
  const double length = s.design.path.total;
  const QString profile = profile_Of(s);
  const Sizing* z = s.sizing ? &*s.sizing : nullptr;
  if (pitched(s)) {
    const QString width = z ? QStringLiteral("-%1").arg(typed_Width(z->width)) : QString();
    QString out =
        kelmo::tr("%1-%2%3（%4 歯）")
            .arg(
                QString::number(std::lround(length)),
                profile.isEmpty()
                    ? kelmo::tr("ピッチ %1").arg(QString::fromStdString(typed_Num(*s.design.pitch)))
                    : short_Profile(profile),
                width, fixed(s.design.beltTeeth, s.design.beltTeethWhole ? 0 : 3));
    if (!s.design.beltTeethWhole) out += not_Whole();
    if (!z) out += kelmo::tr("　幅は選定で決めます");
    return out;
  }
  if (z && z->kind == BeltKind::V) {
    return kelmo::tr("%1 × %2 %3（基準長さ）").arg(z->belts).arg(profile, fixed(length, 0));
  }
  if (z && z->kind == BeltKind::Flat) {
    return kelmo::tr("%1 幅 %2 mm × 長さ %3 mm")
        .arg(profile, typed_Width(z->width), fixed(length, 1));
  }
  return kelmo::tr("長さ %1 mm%2")
      .arg(fixed(length, 1), profile.isEmpty() ? kelmo::tr("（断面・材質は選定で決めます）")
                                               : kelmo::tr("　%1").arg(profile));
}

QString typed_Width(double width) {
  return QString::fromStdString(typed_Num(std::round(width * 10) / 10));
}

std::vector<QStringList> pulley_Designations(const Sheet& s) {
  std::vector<QStringList> out;
  const int n = s.drive.count();
  const QString profile = profile_Of(s);
  const Sizing* z = s.sizing ? &*s.sizing : nullptr;
  for (int k = 0; k < n; ++k) {
    const PulleyFigures& f = s.design.pulleys[static_cast<size_t>(k)];
    const SizedPulley* p = z ? &z->pulleys[static_cast<size_t>(k)] : nullptr;
    const bool smooth = f.smooth || (p && p->smooth);
    const bool back = p && p->back;
    const double pitchDia = p ? p->pitchDiameter : 2 * std::abs(s.drive[k].r);
    QString what, name;
    if (smooth) {
      what = back ? kelmo::tr("背面の平プーリ") : kelmo::tr("平プーリ（歯なし）");
      name = p ? kelmo::tr("外径 %1 mm").arg(fixed(p->outsideDiameter, 2)) : diameter(pitchDia);
    } else if (pitched(s)) {
      what = kelmo::tr("歯付きプーリ");
      name =
          kelmo::tr("%1 歯 %2").arg(fixed(f.teeth, f.teethWhole ? 0 : 3), short_Profile(profile));
      if (z) name += kelmo::tr("　幅 %1 mm 用").arg(typed_Width(z->width));
      if (!f.teethWhole) name += not_Whole();
    } else if (z && z->kind == BeltKind::V) {
      what = kelmo::tr("V プーリ");
      name = kelmo::tr("%1 %2 溝　基準径 %3 mm（外径 %4 mm）")
                 .arg(profile)
                 .arg(z->belts)
                 .arg(fixed(pitchDia, 1), fixed(p->outsideDiameter, 1));
    } else {
      what = kelmo::tr("プーリ");
      name = diameter(pitchDia);
      if (z && z->kind == BeltKind::Flat) {
        name += kelmo::tr("　幅 %1 mm 以上").arg(typed_Width(z->width));
      }
    }
    out.push_back({QString::number(k + 1), what, name});
  }
  return out;
}

}  // namespace kelmo
