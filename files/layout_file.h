#pragma once
// Layout files (.kelmo): a drive as the input window holds it (texts exactly
// as typed, the flags) and the belt design window's settings, as versioned
// JSON. Also tables of X, Y, R[, cross] from a spreadsheet's CSV.
#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "files/text_file.h"
#include "geometry/pulley_table.h"

namespace kelmo {

struct LayoutRow {
  QString x = "0", y = "0", r = "0";
  int cross = 0;  // 0 open, 1 crossed, 2 neither
};

// The drive analysis's inputs, as typed (empty: not given).
struct DriveSettings {
  int driver = 0;  // the driving pulley, from 1; 0: none chosen
  bool clockwise = false;
  QString rpm, power, tension;
  QString kind;  // a kind_Name; empty: timing with a pitch, else flat
  QString mu, groove, mass;
  std::vector<QString> shares;  // percent per pulley; all empty: all on pulley 2
  bool operator==(const DriveSettings&) const = default;
};

// The sizing's inputs, as typed (empty: not given).
struct SizingSettings {
  QString profile;        // a V section, synchronous profile or flat-belt material
  QString serviceFactor;  // typed; empty: from the duty and hours
  QString duty;   // "light", "medium", "heavy" or "very-heavy", "/high" for a high-torque driver
  QString hours;  // hours a day
  QString width, belts;  // the size to fit instead of the least
  QString span;          // the span for the deflection method, from 1; empty: the longest
  bool operator==(const SizingSettings&) const = default;
};

// An open belt's axis (kelmo-belt open), as typed (empty: not given).
struct OpenSettings {
  QString ends;       // "AX,AY,BX,BY": the clamps with the carriage at 0
  QString allowance;  // mm beyond each clamp
  QString travel;     // "DX,DY": the carriage's direction
  QString from, to, step;
  QString mass;     // the moving mass, kg
  QString driver;   // the motor pulley, from 1
  QString profile;  // a synchronous profile or flat-belt material
  QString width;    // mm
  QString tension;  // the installation tension, N
  bool operator==(const OpenSettings&) const = default;
};

// The belt design window's choices.
struct DesignSettings {
  QString beltType = "none";  // "none", a pitch's name ("GT2", "HTD 5M"...) or "custom"
  QString pitch;              // the typed pitch, for "custom"
  int pulley = 1;             // the pulley to move, from 1
  QString direction = "0";    // degrees, as typed
  bool byTeeth = false;       // the target is a tooth count
  QString length;             // the target length, as typed
  int teeth = 0;              // the target tooth count (0: none chosen)
  DriveSettings drive;        // written only when something is given
  QString minIdlerWrap;       // degrees, as typed; empty: the usual limit
  SizingSettings sizing;      // written only when something is given
  std::vector<int> smooth;    // pulleys without teeth, from 1, ascending; written only when any
  OpenSettings open;          // written only when something is given
};

struct Layout {
  QString count = "3";  // the count box as typed
  int startReverse = 0;
  std::vector<LayoutRow> rows;  // the rows present: 2 to 10
  DesignSettings design;
};

inline constexpr int kLayoutVersion = 1;
inline constexpr int kLayoutMinRows = kMinPulleys, kLayoutMaxRows = kMaxPulleys;
inline constexpr qsizetype kLayoutTextMax = 32767;    // characters of one text
inline constexpr qsizetype kLayoutFileMax = 1 << 20;  // bytes of a file

// A part of the design settings that holds texts only, by the fields' names:
// the fields given.
QJsonObject given_Json(const std::vector<std::pair<const char*, QString*>>& fields);

// The file's bytes (UTF-8 JSON, indented).
QByteArray layout_Json(const Layout& layout);

struct LayoutRead {
  std::optional<Layout> layout;
  QString problem;   // what is wrong, in Japanese, when there is no layout
  QByteArray bytes;  // the file's, when `red_Layout` read one
};
// A layout file's bytes; a CSV table when they do not start as JSON does
// (with { or [).
LayoutRead read_Layout(const QByteArray& bytes);
// The same for a CSV table only.
LayoutRead read_Csv(const QByteArray& bytes);

// Reading a file by name: its problem names the file. Only an ordinary
// file is read, and the open never waits (a named pipe is refused).
LayoutRead red_Layout(const QString& path);
WriteError wrt_Layout(const QString& path, const Layout& layout);
// What the reader would refuse in the file a layout writes (a text too
// long for it, a control character), so that nothing is saved that cannot
// be opened again; empty when it reads back.
QString layout_Problem(const Layout& layout);

// The rows of a pulley table as a layout (design settings left at their
// defaults), and a layout as the table a command reads.
Layout layout_Of(const PulleyTable& rows);

class LayoutTable : public PulleyTable {
 public:
  explicit LayoutTable(Layout layout) : l_(std::move(layout)) {}
  const Layout& layout() const { return l_; }
  std::string countText() const override { return l_.count.toStdString(); }
  int startReverse() const override { return l_.startReverse; }
  int rowsPresent() const override { return static_cast<int>(l_.rows.size()); }
  std::string textX(int row) const override { return l_.rows.at(row).x.toStdString(); }
  std::string textY(int row) const override { return l_.rows.at(row).y.toStdString(); }
  std::string textR(int row) const override { return l_.rows.at(row).r.toStdString(); }
  int cross(int row) const override { return l_.rows.at(row).cross; }
  void setTextX(int row, const std::string& t) override { l_.rows.at(row).x = from(t); }
  void setTextY(int row, const std::string& t) override { l_.rows.at(row).y = from(t); }
  void setTextR(int row, const std::string& t) override { l_.rows.at(row).r = from(t); }

 private:
  static QString from(const std::string& t) { return QString::fromStdString(t); }
  Layout l_;
};

}  // namespace kelmo
