// kelmo-belt: Kelmo's belt calculations from the command line, on layout
// files (.kelmo) or CSV tables. No window and no display is needed.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/arguments.h"
#include "cli/batch.h"
#include "cli/commands.h"
#include "cli/io_messages.h"
#include "cli/locale.h"
#include "cli/options.h"
#include "cli/sizing_commands.h"
#include "cli/standard_output.h"
#include "cli/tensioner_command.h"
#include "files/fd_read.h"
#include "files/in_place.h"
#include "messages/messages.h"
#include "pictures/picture_module.h"
#include "random/random_search.h"
#include "system/process_signals.h"
#include "system/services.h"
#include "system/translate.h"

namespace kelmo {

namespace {

const char* kUsageText =
    "Commands:\n"
    "  report FILE [--json] [--pitch P]\n"
    "      total length, spans, wrap angles and arc lengths (and tooth counts with a pitch)\n"
    "  solve FILE --pulley N --direction DEG (--length L | --teeth Z) [--pitch P] [--write OUT]\n"
    "      move pulley N along DEG (degrees from +X) until the belt has length L or Z teeth;\n"
    "      --pivot X,Y instead of --direction swings it about the pivot (a tensioner arm),\n"
    "      --center instead of both sets the centre distance of a two-pulley drive\n"
    "  drive FILE --driver N --rpm R --power KW --tension TS [--share N:PCT]... [--cw]\n"
    "        [--kind flat|v|timing] [--mu MU] [--groove DEG] [--mass KG_PER_M] [--dxf OUT]\n"
    "      pulley speeds and senses, span tensions, the least installation tension at which\n"
    "      nothing slips, shaft loads and span frequencies (values not given come from the\n"
    "      file's drive settings; power all on pulley 2, on 1 when 2 drives, unless --share)\n"
    "  teeth FILE --pulley N --teeth Z [--pitch P] [--write OUT] [--json]\n"
    "      give pulley N the pitch radius of Z teeth (Z p / 2 pi, in as many digits as it takes)\n"
    "  stock FILE --profile NAME [--pulley N (--direction DEG | --pivot X,Y)] [--belts CSV]\n"
    "      the stock belts nearest the belt, below and above (typical series: check the\n"
    "      maker's catalogue), with the fit each needs; CSV adds NAME,SIZE[,PITCH] lines\n"
    "  size FILE --driver N --rpm R --power KW --profile NAME [--service-factor KS |\n"
    "        --duty CLASS --hours H] [--width MM | --belt-count N] [--json]\n"
    "      the V belts or the width the design power needs, the pulleys' pitch and outside\n"
    "      diameters, installation tensions, deflection force and span frequencies (typical\n"
    "      values: the maker's ratings rule); CLASS light, medium, heavy or very-heavy\n"
    "  tensioner FILE --pulley N --pivot X,Y --torque T0 --free A0 --rate K [--stops A1,A2]\n"
    "        (--length L | --teeth Z) [--tolerance PCT] [--stretch PCT] [--band T1,T2] [--json]\n"
    "      an automatic tensioner: the arm's angle where the belt has its length, the belt\n"
    "      tension its spring sets (torque T0 N·m at angle A0, K N·m more per degree wound),\n"
    "      the arm at the shortest and the longest belt; with the file's drive settings the\n"
    "      drive's span tensions and shaft loads at that tension (a static model)\n"
    "  pair --ratio R --distance C --profile NAME [--clearance MM] [--rpm R --power KW\n"
    "        [--service-factor KS | --duty CLASS --hours H]] [--json] [--write OUT]\n"
    "      two-pulley drives for a speed ratio: pulley pairs with the stock belt, centre\n"
    "      distance and ratio error, best first; with --rpm and --power each sized, fewest\n"
    "      belts or narrowest width first; --write: the best as a layout\n"
    "  dxf FILE OUT.dxf [--belt]\n"
    "      the pulleys as circles, byte for byte as Kelmo's DXF output; --belt: the belt path\n"
    "  svg FILE OUT.svg [--white]\n"
    "      a picture of pulleys and belt\n"
    "  sheet FILE OUT.pdf|OUT.html [the drive and size options]\n"
    "      the drive's datasheet, as the design window writes it: layout, picture, lengths and\n"
    "      wraps, the fit asked for, speeds, tensions and shaft loads, and with a profile the\n"
    "      sizing (typical values)\n"
    "  open FILE --ends AX,AY,BX,BY [--driver N] [--allowance MM] [--travel DX,DY --from MM\n"
    "        --to MM --step MM] [--profile NAME --width MM] [--mass KG] [--tension N] [--json]\n"
    "      an open belt from clamp A round the pulleys to clamp B, as a linear axis has it:\n"
    "      the length to buy, spans, wraps, travel per turn, and along the travel the stiffness\n"
    "      at the carriage (motor pulley N held), its frequency with a moving mass of KG and\n"
    "      the spans' frequencies at the tension N (typical belt stiffness); --dxf OUT and\n"
    "      --svg OUT draw the belt at position 0\n"
    "  random N [--seed S]\n"
    "      a random clear layout of N pulleys (2 to 10), printed as a layout file\n"
    "  import SKETCH.dxf [--layer NAME] [--order hull|file] [--write OUT] [--json]\n"
    "      the circles of a CAD sketch (ASCII DXF) as pulley rows, in mm, printed as CSV;\n"
    "      the belt runs around them (hull) or as drawn (file); --write: a layout file\n"
    "  batch FILE\n"
    "      JSON Lines, one request a line ({\"args\": [\"report\", \"-\", \"--json\"],\n"
    "      \"layout\": {...}} or {\"args\": [\"report\", \"drive.kelmo\"]}): one JSON result a\n"
    "      line, in order ({\"status\": N, \"stdout\": \"...\", \"stderr\": \"...\"}), on all "
    "cores\n"
    "\n"
    "FILE is a Kelmo layout file (.kelmo) or a CSV table of X, Y, R[, cross]; '-' reads standard\n"
    "input, OUT '-' writes standard output. Exit status: 0 done, 1 layout refused (pulleys that\n"
    "touch, no solution), 2 bad usage, unreadable input or an output that could not be written.";

const char* kUnitsText =
    "Units: coordinates, radii, lengths and pitches in mm, angles in degrees (anticlockwise from\n"
    "+X); drive: speeds in rpm, power in kW, tension in N, mass in kg/m; results in m/s, N, N·m\n"
    "and Hz. Every --json answer states them in its \"units\" object.";

// The bytes of an input (a pipe too: scripts pass <(...)), at most `limit`
// + 1 of them (so that one too large is told so); `stdinStandIn`, where
// given, stands for "-" (a batch line's inline layout). The system's reason
// when it cannot be read.
std::optional<QByteArray> read_Input(const QString& file, QString& reason,
                                     const QByteArray* stdinStandIn, qint64 limit,
                                     bool batchLine = false) {
  if (file == "-" && stdinStandIn) return *stdinStandIn;
  if (file != "-" && !recover_File(file)) {
    reason = not_Recovered();
    return std::nullopt;
  }
  // A file is opened without waiting. A device is never read (an endless
  // one, a terminal); outside a batch a named pipe is read until its writers
  // hang up, and a folder's read tells what it is; a batch line takes only
  // an ordinary file, waiting on nothing that would hold up the batch.
  const QByteArray name = QFile::encodeName(file);
  int fd = file == "-" ? ::dup(STDIN_FILENO)
                       : ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  ReadEnd end = ReadEnd::AtNothing;
  struct stat st {};
  if (fd >= 0 && file != "-") {
    const bool known = fstat(fd, &st) == 0;
    if (known && S_ISFIFO(st.st_mode) && !batchLine) {
      // Read without waiting, woken by the pipe: a writer that came and went
      // before this read leaves its bytes and the pipe's hang-up, and one not
      // come yet is waited for (a pipe that never had a writer does not hang up).
      end = ReadEnd::AtHangUp;
    } else if (!known || S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode) ||
               (batchLine && !S_ISREG(st.st_mode))) {
      ::close(fd);
      reason = kelmo::tr("通常のファイルではありません。装置、パイプ、フォルダなどは読みません");
      return std::nullopt;
    }
  }
  if (fd < 0) {
    reason = QString::fromLocal8Bit(std::strerror(errno));
    return std::nullopt;
  }
  FdRead read = read_Fd(fd, limit + 1, end);
  ::close(fd);
  if (read.error != 0) {
    reason = QString::fromLocal8Bit(std::strerror(read.error));
    return std::nullopt;
  }
  return std::move(read.bytes);
}

// The options that change the layout itself, whatever the command; the
// fault in them, if any.
std::optional<QString> layout_Options(const QCommandLineParser& p, Layout& layout) {
  if (p.isSet("min-idler-wrap")) {
    bool ok = false;
    const double wrap = p.value("min-idler-wrap").toDouble(&ok);
    if (!ok || !(wrap >= 0 && wrap <= 360)) {
      return kelmo::tr("--min-idler-wrap には 0 から 360 までの数を指定してください。");
    }
    layout.design.minIdlerWrap = p.value("min-idler-wrap");
  }
  if (p.isSet("smooth")) {
    const int rows = static_cast<int>(layout.rows.size());
    std::vector<int> smooth;
    bool ok = true;
    for (const QString& one : p.values("smooth").join(',').split(',')) {
      const int k = one.trimmed().toInt(&ok);
      ok = ok && k >= 1 && k <= rows;
      if (!ok) break;
      if (std::find(smooth.begin(), smooth.end(), k) == smooth.end()) smooth.push_back(k);
    }
    if (!ok) {
      return kelmo::tr(
                 "--smooth にはプーリの番号（1 から %1 まで）を , で区切って指定してください。")
          .arg(rows);
    }
    std::sort(smooth.begin(), smooth.end());
    layout.design.smooth = smooth;
  }
  return std::nullopt;
}

// The commands on a layout: the file read, then the command run on it.
int layout_Command(const QCommandLineParser& p, const QStringList& args,
                   const QByteArray* stdinStandIn, bool batchLine, Out& o) {
  const QString& command = args[0];
  o.source = args[1] == "-" ? kelmo::tr("標準入力") : args[1];
  QString reason;
  const auto bytes = read_Input(args[1], reason, stdinStandIn, kLayoutFileMax, batchLine);
  if (!bytes) return fail(o, unreadable(args[1], reason));
  // A file named as a layout file is read as one, never as a table.
  const QByteArray start = bytes->trimmed().left(1);
  if (args[1].endsWith(QStringLiteral(".kelmo"), Qt::CaseInsensitive) && start != "{" &&
      start != "[") {
    o.say_About(kelmo::tr("配置ファイル（.kelmo）ですが、JSON ではありません。"));
    return kUsage;
  }
  LayoutRead read = read_Layout(*bytes);
  if (!read.layout) {
    o.say_About(read.problem);
    return kUsage;
  }
  if (const auto problem = layout_Options(p, *read.layout)) return fail(o, *problem);
  const QStringList warnings = input_Warnings(*read.layout);
  for (const QString& w : warnings) o.say_About(w);
  if (!warnings.isEmpty() && p.isSet("strict")) return kUsage;
  Layout& layout = *read.layout;
  if (command == "report") return report_Command(p, layout, o);
  if (command == "solve") return solve_Command(p, layout, o);
  if (command == "drive") return drive_Command(p, layout, o);
  if (command == "size") return size_Command(p, layout, o);
  if (command == "tensioner") return tensioner_Command(p, layout, o);
  if (command == "stock") return stock_Command(p, layout, o);
  if (command == "teeth") return teeth_Command(p, layout, o);
  if (command == "open") return open_Command(p, layout, o);
  if (command == "dxf") return dxf_Command(p, layout, args[2], o);
  if (command == "sheet") {
    return sheet_Command(p, layout, args[1] == "-" ? QString() : QFileInfo(args[1]).fileName(),
                         args[2], o);
  }
  return svg_Command(p, layout, args[2], o);
}

// Qt's own notes (a runtime folder not set, fonts) are no concern of a
// command's user; its failures still show.
void quiet_Qt(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "kelmo-belt: %s\n", message.toLocal8Bit().constData());
  }
}

// The help's texts, written in English, in the reader's language.
QString help(const char* text) { return QCoreApplication::translate("kelmo-help", text); }

// The commands' options, in three parts of the table; `batch` takes none
// of its own.
QList<QCommandLineOption> layout_Options_Part() {
  return {
      {"json",
       help(
           "report, solve, drive, teeth, stock, size, tensioner, pair, open, import: print JSON.")},
      {"strict", help("report, solve, drive, teeth, stock, size, tensioner, open, dxf, svg, sheet: "
                      "refuse input that is not as it reads (exit 2).")},
      {"pitch",
       help("report, solve, teeth, tensioner: the timing belt's pitch (overrides the file's belt "
            "type)."),
       "P"},
      {"pulley", help("solve, teeth, stock, tensioner: the pulley, from 1."), "N"},
      {"direction", help("solve, stock: the direction to move the pulley, degrees from +X."),
       "DEG"},
      {"pivot",
       help("solve, stock: swing the pulley about this point instead (degrees, anticlockwise); "
            "tensioner: the arm's pivot."),
       "X,Y"},
      {"center", help("solve: two pulleys: move pulley 2 along the line of centres (pair: the old "
                      "spelling of --distance).")},
      {"distance", help("pair: the approximate centre distance in mm."), "C"},
      {"clearance",
       help("pair: the least room in mm between the pulleys' rims or flanges (default 0)."), "MM"},
      {"ratio", help("pair: the speed ratio, driver rpm / driven rpm."), "R"},
      {"service-factor",
       help("size, sheet, pair: the service factor (default from --duty and --hours)."), "KS"},
      {"duty",
       help("size, sheet, pair: the driven machine's duty: light, medium, heavy or very-heavy, "
            "/high for a high-torque driver (default medium)."),
       "CLASS"},
      {"hours", help("size, sheet, pair: hours run a day (default 8)."), "H"},
      {"width",
       help("size, sheet: the timing or flat belt's width in mm instead of the least; open: the "
            "belt's width."),
       "MM"},
      {"length", help("solve, tensioner: the target belt length."), "L"},
      {"teeth",
       help("solve, tensioner: the target tooth count (needs a pitch); teeth: the pulley's tooth "
            "count."),
       "Z"},
      {"write",
       help("solve, teeth: write the adjusted layout to OUT; pair: the best candidate's layout; "
            "import: the sketch's."),
       "OUT"},
      {"driver", help("drive, size, sheet, tensioner, open: the driving pulley, from 1."), "N"},
  };
}

QList<QCommandLineOption> drive_Options_Part() {
  return {
      {"rpm", help("drive, size, sheet, pair, tensioner: the driving pulley's speed in rpm."), "R"},
      {"power", help("drive, size, sheet, pair, tensioner: the power transmitted, in kW."), "KW"},
      {"tension",
       help("drive, sheet: the belt's installation (static) tension, in N; open: the belt's."),
       "TS"},
      {"share",
       help("drive, size, sheet, tensioner: percent of the power taken off at pulley N (repeat; "
            "others are idlers)."),
       "N:PCT"},
      {"cw", help("drive, size, sheet, tensioner: the driver turns clockwise (default "
                  "counter-clockwise).")},
      {"ccw", help("drive, size, sheet, tensioner: the driver turns counter-clockwise.")},
      {"kind",
       help("drive, sheet, tensioner: the belt: flat, v or timing (default timing with a pitch, "
            "else flat)."),
       "KIND"},
      {"mu",
       help("drive, sheet, tensioner: the friction coefficient of a flat or V belt (default 0.3)."),
       "MU"},
      {"groove", help("drive, sheet, tensioner: a V belt's groove angle in degrees (default 40)."),
       "DEG"},
      {"mass",
       help("drive, sheet, tensioner: the belt's mass per metre in kg/m (for the centrifugal part "
            "and the span frequencies); open: the carriage's moving mass in kg."),
       "KG_PER_M"},
      {"dxf",
       help("drive, open: write the belt DXF (drive: with the shaft loads, layer LOADS) to OUT."),
       "OUT"},
      {"min-idler-wrap",
       help("report, drive, size, sheet: warn of an idler wrapped less than this, in degrees "
            "(default 15)."),
       "DEG"},
      {"smooth",
       help("report, solve, drive, teeth: pulleys without teeth (smooth idlers), left out of tooth "
            "counts and tooth rules; written with --write."),
       "N[,N]"},
      {"profile",
       help("stock, size, pair, sheet, open: the belt profile, V-belt section or flat-belt "
            "material (GT2, HTD 5M, SPZ, polyamide...)."),
       "NAME"},
      {"profiles",
       help("stock, size, pair, sheet: a file of belt profiles to add, instead of profiles.csv "
            "in the data folder (~/.local/share/kelmo) and the settings folder."),
       "FILE"},
      {"belts-file",
       help("stock, pair: a file of stock belts to add, instead of belts.csv in the data folder "
            "and the settings folder."),
       "FILE"},
      {"belts",
       help("stock: a file of stock belts to add (default belts.csv in the settings folder); size, "
            "sheet: the old spelling of --belt-count."),
       "CSV"},
      {"belt-count", help("size, sheet: the number of V belts instead of the least."), "N"},
  };
}

QList<QCommandLineOption> more_Options_Part() {
  return {
      {"belt", help("dxf: write the belt path (layers PULLEYS and BELT).")},
      {"white", help("svg, open: a white background.")},
      {"seed", help("random: the generator's seed, for a repeatable layout."), "S"},
      {"layer", help("import: the layer whose circles are the pulleys (default: every layer)."),
       "NAME"},
      {"order",
       help("import: the belt order: hull (around the circles, inner ones where they add the "
            "least; the default) or file (as drawn)."),
       "hull|file"},
      {"torque", help("tensioner: the spring's torque at its free angle (preload), N·m."), "T0"},
      {"free", help("tensioner: the arm's free angle, degrees as solve --pivot gives them."), "A0"},
      {"rate", help("tensioner: the spring's rate, N·m per degree wound."), "K"},
      {"stops", help("tensioner: the arm's stops, degrees."), "A1,A2"},
      {"tolerance", help("tensioner: the belt length's tolerance, percent either side."), "PCT"},
      {"stretch", help("tensioner: the run-in belt's stretch, percent."), "PCT"},
      {"band", help("tensioner: warn of a belt tension outside T1 to T2, N."), "T1,T2"},
      {"ends", help("open: the clamps A and B with the carriage at 0."), "AX,AY,BX,BY"},
      {"allowance", help("open: belt bought beyond each clamp, in mm (default 0)."), "MM"},
      {"travel", help("open: the carriage's direction of travel."), "DX,DY"},
      {"from", help("open: the travel's first position, in mm (default 0)."), "MM"},
      {"to", help("open: the travel's last position, in mm."), "MM"},
      {"step", help("open: the travel's step, in mm."), "MM"},
      {"svg", help("open: write a picture of the open belt to OUT."), "OUT"},
  };
}

QList<QCommandLineOption> command_Options() {
  return layout_Options_Part() + drive_Options_Part() + more_Options_Part();
}

// The options added to the parser; the names of those that take a value.
QSet<QString> add_Options(QCommandLineParser& p) {
  p.setApplicationDescription(
      help("Belt lengths, wrap angles, belt fitting and drawings for Kelmo layouts.") +
      QStringLiteral("\n\n") + help(kUsageText) + QStringLiteral("\n\n") + help(kUnitsText));
  p.addHelpOption();
  p.addVersionOption();
  p.addPositionalArgument(
      "command",
      help("report, solve, drive, size, tensioner, pair, teeth, stock, open, dxf, svg, sheet, "
           "random, import or batch"));
  const QList<QCommandLineOption> options = command_Options();
  p.addOptions(options);
  QSet<QString> valued;
  for (const QCommandLineOption& o : options) {
    if (o.valueName().isEmpty()) continue;
    for (const QString& name : o.names()) valued.insert(name);
  }
  return valued;
}

// `COMMAND --help`: the command's own lines of the usage and its options only.
QString command_Help(const QString& command, const QStringList& names) {
  QStringList block;
  bool in = false;
  for (const QString& line : help(kUsageText).split(QLatin1Char('\n'))) {
    // A command's first line is indented by two, the lines that go on it by more.
    if (line.startsWith(QLatin1String("  ")) && line.size() > 2 && line[2] != QLatin1Char(' ')) {
      in = line.mid(2).section(QLatin1Char(' '), 0, 0) == command;
    } else if (line.trimmed().isEmpty()) {
      in = false;
    }
    if (in)
      block << (block.isEmpty() ? QCoreApplication::applicationName() + QLatin1Char(' ')
                                : QString()) +
                   line.mid(2);
  }
  QCommandLineParser q;
  q.setApplicationDescription(block.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                              help(kUnitsText));
  q.addHelpOption();
  for (const QCommandLineOption& option : command_Options()) {
    if (names.contains(option.names().constFirst())) q.addOption(option);
  }
  return q.helpText();
}

struct CommandEntry {
  const char* name;
  int files;  // positional arguments after the command
  QStringList options;
};

// Each command with the options it takes.
const std::vector<CommandEntry>& command_Table() {
  static const std::vector<CommandEntry> table = {
      {"report", 1, {"json", "pitch", "strict", "min-idler-wrap", "smooth"}},
      {"solve",
       1,
       {"pitch", "pulley", "direction", "pivot", "center", "length", "teeth", "write", "json",
        "strict", "smooth"}},
      {"drive",
       1,
       {"driver", "rpm", "power", "tension", "share", "cw", "ccw", "kind", "mu", "groove", "mass",
        "json", "dxf", "strict", "min-idler-wrap", "smooth"}},
      {"teeth", 1, {"pitch", "pulley", "teeth", "write", "json", "strict", "smooth"}},
      {"stock",
       1,
       {"profile", "pulley", "direction", "pivot", "belts", "json", "strict", "profiles",
        "belts-file"}},
      {"size",
       1,
       {"driver", "rpm", "power", "share", "cw", "ccw", "profile", "service-factor", "duty",
        "hours", "width", "belts", "belt-count", "json", "strict", "min-idler-wrap", "profiles"}},
      {"tensioner", 1, {"pulley", "pivot",  "torque", "free",      "rate",    "stops",
                        "length", "teeth",  "pitch",  "tolerance", "stretch", "band",
                        "json",   "strict", "driver", "rpm",       "power",   "share",
                        "cw",     "ccw",    "kind",   "mu",        "groove",  "mass"}},
      {"pair",
       0,
       {"ratio", "distance", "center", "clearance", "profile", "rpm", "power", "service-factor",
        "duty", "hours", "json", "write", "profiles", "belts-file"}},
      {"dxf", 2, {"belt", "strict"}},
      {"svg", 2, {"white", "strict"}},
      {"sheet", 2, {"driver",  "rpm",     "power",          "tension", "share",
                    "cw",      "ccw",     "kind",           "mu",      "groove",
                    "mass",    "profile", "service-factor", "duty",    "hours",
                    "width",   "belts",   "belt-count",     "strict",  "min-idler-wrap",
                    "profiles"}},
      {"open",
       1,
       {"ends", "driver", "allowance", "travel", "from", "to", "step", "profile", "width", "mass",
        "tension", "json", "strict", "dxf", "svg", "white"}},
      {"random", 1, {"seed"}},
      {"import", 1, {"layer", "order", "write", "json"}},
      {"batch", 1, {}},
  };
  return table;
}

}  // namespace

int run_Args(const QStringList& arguments, Out& o, bool interactive,
             const QByteArray* stdinStandIn = nullptr) {
  QCommandLineParser p;
  const QSet<QString> valued = add_Options(p);
  if (!p.parse(normal_Arguments(arguments, valued))) {
    return fail(o, p.errorText() + kelmo::tr("（--help で使い方を表示します）"));
  }
  const QStringList args = p.positionalArguments();
  const QString command = args.value(0);
  const auto& table = command_Table();
  // A batch line runs no batch of its own.
  const auto entry = std::find_if(table.begin(), table.end(), [&](const CommandEntry& c) {
    return command == c.name && (interactive || command != "batch");
  });
  const bool asked = p.isSet("help") || p.isSet("help-all") || p.isSet("version");
  if (asked && interactive) {
    // Written as every other result, so that a failed write is told.
    o.out += (p.isSet("version") ? QCoreApplication::applicationName() + QLatin1Char(' ') +
                                       QCoreApplication::applicationVersion() + QLatin1Char('\n')
              : entry != table.end() ? command_Help(command, entry->options)
                                     : p.helpText())
                 .toLocal8Bit();
    return 0;
  }
  if (asked) return fail(o, kelmo::tr("--help と --version は一括処理では使えません。"));
  if (entry == table.end()) {
    return fail(
        o,
        command.isEmpty()
            ? kelmo::tr("コマンドを指定してください（--help で使い方を表示します）。")
            : kelmo::tr("知らないコマンドです: %1（--help で使い方を表示します）。").arg(command));
  }
  // pair's old spelling puts the distance after the command.
  const bool oldPair = command == "pair" && args.size() == 2;
  if (args.size() != entry->files + 1 && !oldPair) {
    return fail(
        o, kelmo::tr("%1 に渡すものの数が違います（--help で使い方を表示します）。").arg(command));
  }
  for (const QString& option : p.optionNames()) {
    if (option != "help" && option != "help-all" && option != "version" &&
        !entry->options.contains(option)) {
      return fail(o, kelmo::tr("--%1 は %2 では使えません。").arg(option, command));
    }
  }
  if (command == "batch") {
    // An answer waits for the reader, a worker and the write: on a busy
    // machine each wakes sooner with the short slice (a co-process waits
    // for every line).
    rnd_Schedule_Process();
    // A picture's first drawing finds and loads the fonts (10 to 40 ms): made
    // beside the first lines, so that the first picture asked for waits less.
    std::jthread warm;
    if (picture_Module() && QCoreApplication::instance()->inherits("QGuiApplication")) {
      try {
        warm = std::jthread(picture_Module().warm);
      } catch (const std::system_error&) {
        // No room for it: the first picture loads the fonts itself.
      }
    }
    return run_Batch_File(args[1], o, [](const QStringList& a, const QByteArray* input, Out& line) {
      return run_Args(QStringList{QStringLiteral("kelmo-belt")} + a, line, false, input);
    });
  }
  if (command == "pair") return pair_Command(p, args, o);
  if (command == "import") return import_Command(p, args, o);
  return command == "random" ? random_Command(p, args, o)
                             : layout_Command(p, args, stdinStandIn, !interactive, o);
}

}  // namespace kelmo

using namespace kelmo;

int main(int argc, char** argv) {
  hold_Standard_Output();
  qInstallMessageHandler(quiet_Qt);
  // Past a file-size limit a write fails and is told, instead of ending the program.
  ignore_File_Size_Signal();
  // With TZ unset the C library sets its time zone up anew at every local
  // time asked for (a datasheet's date), which the batch's workers would do
  // at once: named here as the default it stands for, it is set up once.
  setenv("TZ", ":/etc/localtime", 0);
  tzset();
  // Pictures need fonts, so a GUI application without a display; the other
  // commands need only the core. A batch may hold pictures.
  bool picture = false;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;
    picture = std::string(argv[i]) == "svg" || std::string(argv[i]) == "sheet" ||
              std::string(argv[i]) == "batch" ||
              (std::string(argv[i]) == "open" && std::any_of(argv + i, argv + argc, [](char* a) {
                 return std::string(a).starts_with("--svg");
               }));
    break;
  }
  std::unique_ptr<QCoreApplication> app;
  if (picture && picture_Module()) {
    // A picture is drawn in memory: no display, whatever the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    app.reset(picture_Module().make_App(&argc, argv));
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QCoreApplication::setApplicationName("kelmo-belt");
  QCoreApplication::setApplicationVersion(app_Version());
  install_Translations();
  set_Recovery_Notice([](const Recovered& r) {
    Out told;
    told.say(kelmo::msg::recovered(r));
    std::fwrite(told.err.constData(), 1, static_cast<size_t>(told.err.size()), stderr);
  });

  Out o;
  const int rc = run_Args(QCoreApplication::arguments(), o, true);
  std::fwrite(o.err.constData(), 1, static_cast<size_t>(o.err.size()), stderr);
  // A result that did not reach its reader is no success (a full disk, a
  // closed output); a reader that went away ends the program by SIGPIPE as
  // usual.
  std::fwrite(o.out.constData(), 1, static_cast<size_t>(o.out.size()), stdout);
  const bool flushed = std::fflush(stdout) == 0;
  const int err = errno;
  if (!flushed || std::ferror(stdout)) {
    Out e;
    fail(e, output_Failed(standard_Output_Reason(err)));
    std::fwrite(e.err.constData(), 1, static_cast<size_t>(e.err.size()), stderr);
    return kUsage;
  }
  return rc;
}
