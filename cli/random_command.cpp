// kelmo-belt random: a random clear layout of N pulleys.
#include <QCommandLineParser>
#include <memory>
#include <mutex>

#include "cli/commands.h"
#include "cli/options.h"
#include "files/layout_file.h"
#include "geometry/clearance.h"
#include "geometry/pulley_table.h"
#include "random/random_layout.h"
#include "random/random_search.h"
#include "system/translate.h"

namespace kelmo {

namespace {

// The search's workers, made at the first run that can use them and kept
// for every later one: a batch's random lines take turns (they share the
// one generator), so a pool of the process serves them all. Below
// kRndThreadsFrom pulleys the calling thread searches alone.
RndSearch* search_For(int count) {
  if (count < kRndThreadsFrom) return nullptr;
  static std::mutex made;
  static std::unique_ptr<RndSearch> pool;
  const std::scoped_lock lock(made);
  if (!pool) pool = std::make_unique<RndSearch>(rnd_Workers());
  return pool.get();
}

}  // namespace

int run_Random(int count, std::optional<quint64> seed, Out& o) {
  Layout l;
  l.count = QString::number(count);
  l.rows.assign(static_cast<size_t>(count), LayoutRow{});
  LayoutTable table(l);
  if (seed) {
    rnd_Seed(*seed);
  } else {
    rnd_Seed_Clock();
  }
  std::string msg;
  RndHooks hooks;
  hooks.count = [count] { return count; };
  hooks.pumpDue = [] { return false; };
  hooks.pumpEvents = [] {};
  hooks.checkRows = [&] { return chk_Belt(table, count, msg, nullptr); };
  hooks.stopRequested = [] { return false; };
  hooks.setMsg = [&msg](const std::string& m) { msg = m; };
  hooks.search = search_For(count);
  if (fil_Rnd(table, hooks) != RndEnd::Accepted) {
    o.say(kelmo::tr("配置を作れませんでした。"));
    return kRefused;
  }
  Layout out = table.layout();
  for (LayoutRow& r : out.rows) {
    r.x = r.x.trimmed();
    r.y = r.y.trimmed();
    r.r = r.r.trimmed();
  }
  o.out += layout_Json(out);
  return kDone;
}

// The random command: its count and seed checked, then run.
int random_Command(const QCommandLineParser& p, const QStringList& args, Out& o) {
  bool ok = false;
  const int n = args[1].toInt(&ok);
  if (!ok || n < kMinPulleys || n > kMaxPulleys) {
    return fail(o, kelmo::tr("プーリの数は %1 から %2 までにしてください。")
                       .arg(kMinPulleys)
                       .arg(kMaxPulleys));
  }
  std::optional<quint64> seed;
  if (p.isSet("seed")) {
    seed = p.value("seed").toULongLong(&ok);
    if (!ok) return fail(o, kelmo::tr("--seed には 0 以上の整数を指定してください。"));
  }
  return run_Random(n, seed, o);
}

}  // namespace kelmo
