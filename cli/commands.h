#pragma once
// kelmo-belt's commands on a layout: what each prints and its exit code.
#include <QByteArray>
#include <QCommandLineParser>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "design/drive_check.h"
#include "design/drive_design.h"
#include "files/layout_file.h"
#include "geometry/belt_fit.h"
#include "geometry/belt_path.h"

namespace kelmo {

enum Exit { kDone = 0, kRefused = 1, kUsage = 2 };

// Where a command's output and messages go.
struct Out {
  QString source;  // the input's name, for the messages about its layout
  QByteArray out;  // standard output
  QByteArray err;  // standard error: one message per line
  void say(const QString& message);
  // A message about the input's layout, the input named.
  void say_About(const QString& message);
  void print(const QString& line);
};

// The pitch of a layout's belt type, overridden by --pitch; nothing for a
// flat or V belt; NaN for a pitch that is no positive number.
std::optional<double> layout_Pitch(const DesignSettings& design,
                                   std::optional<double> override = std::nullopt);

// Every digit of a number, as the tables write it.
QString num(double v);

// The picture module is missing or drew nothing (svg, sheet, open).
QString picture_Failed();

// A warning that does not stop the command, as it is told: "注意: TEXT".
QString caution(const QString& text);

// The rows checked as the calculate command checks them or, with `belt`, as
// the design window does; nothing and the messages when they give no belt.
std::optional<Drive> checked(const Layout& layout, bool belt, Out& o);
// The same of a check already made: its faults told, its drive handed on.
std::optional<Drive> told(const DriveCheck& check, Out& o);

// A layout's drive checked for a belt and designed with `settings` as its
// drive settings, with its pitch; nothing (and the messages) when it gives
// no belt within the numbers.
struct DesignedDrive {
  Drive drive;
  std::optional<double> pitch;
  DriveDesign design;
};
std::optional<DesignedDrive> designed_Drive(const Layout& layout, const DriveSettings& settings,
                                            Out& o);

// Warnings about a drive of `count` pulleys, a line each on standard
// error: those told (beyond the numbers is the caller's refusal).
std::vector<Warning> warn(const std::vector<Warning>& warnings, int count, Out& o);
QJsonArray warnings_Json(const std::vector<Warning>& warnings);
// The units of every JSON answer's numbers, stated in the answer itself.
QJsonObject units_Json();

int run_Report(const Layout& layout, bool json, std::optional<double> pitch, Out& o);

struct SolveRequest {
  int pulley = 0;  // from 1
  double direction = 0;
  std::optional<Point2> pivot;  // swing about it instead of moving along the direction
  bool center = false;          // two pulleys: pulley 2 along the line of centres
  double centerDistance = 0;    // the answer, with `center`
  std::optional<double> length;
  std::optional<long long> teeth;
  std::optional<double> pitch;
  QString write;  // the adjusted layout's file, or empty; "-": only it on standard output
  bool json = false;
};
int run_Solve(const Layout& layout, const SolveRequest& request, Out& o);

// The move --direction or --pivot asks for.
FitMove move_Of(double direction, const std::optional<Point2>& pivot);

// Pulley `pulley` (from 1) given `teeth` teeth: its pitch radius typed into
// the layout, written to `write` ("-": only it on standard output) or shown.
// `json`: the answer as JSON.
int run_Teeth(const Layout& layout, int pulley, long long teeth, std::optional<double> pitch,
              const QString& write, Out& o, bool json = false);

// The user's own lists a command reads: the files it names, or else the
// ones in the user's data folder and beside the settings file.
struct UserLists {
  QStringList profiles, belts;
  bool refused = false;  // a file named is no ordinary file: status 2 once it is told
};

struct StockRequest {
  QString profile;
  int pulley = 0;  // from 1; 0: list the belts only
  double direction = 0;
  std::optional<Point2> pivot;
  UserLists lists;
  bool json = false;
};
// The stock belts of a profile nearest the layout's belt, below and above,
// with the fit of the pulley each would need.
int run_Stock(const Layout& layout, const StockRequest& request, Out& o);

// The pulleys-only DXF, as the main window's output writes it; with `belt`
// the belt path's DXF of the design window instead.
int run_Dxf(const Layout& layout, const QString& file, bool belt, Out& o);
int run_Svg(const Layout& layout, const QString& file, bool white, Out& o);
int run_Random(int count, std::optional<quint64> seed, Out& o);

// Speeds, tensions and shaft loads for the drive analysis's inputs; `dxf`
// names a belt DXF to write with the loads, or is empty.
int run_Drive(const Layout& layout, const DriveSettings& settings, bool json, const QString& dxf,
              Out& o);

// The drive's datasheet (the layout named `name`) as a PDF or, for a file
// ending in .html or .htm, HTML.
// `sizeAsked`: the command line gave size options, so a sizing they make
// impossible is refused as size refuses it.
int run_Sheet(const Layout& layout, const QString& name, const QString& file, bool sizeAsked,
              Out& o, const UserLists& lists = {});

// What in a layout the calculate command would read otherwise than it
// stands (a value text that is no number, a cross flag other than 0 or 1),
// a message each, naming the pulley and the field (the caller names the
// input).
QStringList input_Warnings(const Layout& layout);

// Output to a file (atomically) or, for "-", to standard output.
int put_Output(const QString& file, const QByteArray& bytes, Out& o);

// Each command's options read into its request, then run on the layout
// read: the exit code. The messages of options it refuses go to `o`.
int report_Command(const QCommandLineParser& p, const Layout& layout, Out& o);
int solve_Command(const QCommandLineParser& p, const Layout& layout, Out& o);
int drive_Command(const QCommandLineParser& p, const Layout& layout, Out& o);
int teeth_Command(const QCommandLineParser& p, const Layout& layout, Out& o);
int stock_Command(const QCommandLineParser& p, const Layout& layout, Out& o);
// open FILE --ends AX,AY,BX,BY ...: an open belt from clamp to clamp.
int open_Command(const QCommandLineParser& p, const Layout& layout, Out& o);
// The drive and sizing options over the layout's own, then the datasheet.
int sheet_Command(const QCommandLineParser& p, Layout& layout, const QString& name,
                  const QString& file, Out& o);
// dxf FILE OUT and svg FILE OUT: the drawing's options, then the file `file`.
int dxf_Command(const QCommandLineParser& p, const Layout& layout, const QString& file, Out& o);
int svg_Command(const QCommandLineParser& p, const Layout& layout, const QString& file, Out& o);
// random N [--seed S]: the count and the seed checked, then run.
int random_Command(const QCommandLineParser& p, const QStringList& args, Out& o);
// import SKETCH.dxf: the circles of a sketch as rows, a layout file or JSON.
int import_Command(const QCommandLineParser& p, const QStringList& args, Out& o);

}  // namespace kelmo
