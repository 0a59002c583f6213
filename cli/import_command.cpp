// kelmo-belt import: the circles of a CAD sketch (DXF) as pulley rows.
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "cli/commands.h"
#include "cli/options.h"
#include "files/dxf_import.h"
#include "files/layout_file.h"
#include "files/sketch_layout.h"
#include "files/text_file.h"
#include "messages/messages.h"
#include "messages/sketch_messages.h"
#include "system/translate.h"

namespace kelmo {

namespace {

QJsonObject import_Json(const DxfSketch& sketch, const SketchLayout& s) {
  QJsonArray pulleys;
  for (const int i : s.order) {
    const SketchCircle& c = s.circles[static_cast<size_t>(i)];
    pulleys.append(QJsonObject{{"x", c.x}, {"y", c.y}, {"r", c.r}});
  }
  QJsonObject skipped;
  for (const auto& [kind, n] : s.skipped) skipped[kind] = n;
  QJsonArray warnings;
  for (const DxfNote& n : sketch.notes) {
    QJsonObject w{{"kind", note_Name(n.kind)}, {"count", n.count}};
    if (n.kind == DxfNote::UnknownUnits) w["value"] = n.value;
    warnings.append(w);
  }
  QJsonArray layers;
  for (const QString& l : sketch.layers) layers.append(l);
  // Lengths are millimetres whatever the drawing's unit, which is named too.
  QJsonObject units = units_Json();
  units["drawing"] = sketch.units;
  return {{"layer", s.layer.isEmpty() ? QJsonValue() : QJsonValue(s.layer)},
          {"layers", layers},
          {"units", units},
          {"pulleys", pulleys},
          {"skipped", skipped},
          {"warnings", warnings}};
}

}  // namespace

int import_Command(const QCommandLineParser& p, const QStringList& args, Out& o) {
  const QString order = p.isSet("order") ? p.value("order") : QStringLiteral("hull");
  if (order != "hull" && order != "file") {
    return fail(o, kelmo::tr("--order には hull か file を指定してください。"));
  }
  const QString& file = args[1];
  o.source = file;
  const DxfSketch sketch = red_Dxf_Sketch(file);
  if (sketch.problem != DxfProblem::None) return fail(o, msg::dxf_Problem(file, sketch.problem));
  const SketchLayout s = sketch_Layout(sketch, p.value("layer"),
                                       order == "file" ? SketchOrder::File : SketchOrder::Hull);
  if (s.refusal != SketchLayout::None) {
    for (const QString& line : msg::sketch_Refusal(s, sketch.layers)) o.say_About(line);
    // A layer that is not there is a wrong request, not a wrong drawing.
    return s.refusal == SketchLayout::NoSuchLayer ? kUsage : kRefused;
  }
  for (const DxfNote& n : sketch.notes) o.say_About(caution(msg::dxf_Note(n)));
  const QString write = p.value("write");
  if (write == "-") {
    o.out += layout_Json(*s.layout);
    return kDone;
  }
  if (!write.isEmpty()) {
    switch (wrt_Layout(write, *s.layout)) {
      case WriteError::None:
        break;
      case WriteError::NotAFile:
        return fail(o, msg::not_A_File(write));
      default:
        return fail(o, msg::write_Failed(write));
    }
  }
  if (p.isSet("json")) {
    o.out += QJsonDocument(import_Json(sketch, s)).toJson(QJsonDocument::Indented);
  } else if (write.isEmpty()) {
    // The table the other commands read.
    o.print(QStringLiteral("X,Y,R,cross"));
    for (const LayoutRow& r : s.layout->rows)
      o.print(QStringLiteral("%1,%2,%3,0").arg(r.x, r.y, r.r));
  }
  return kDone;
}

}  // namespace kelmo
