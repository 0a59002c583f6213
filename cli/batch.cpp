#include "cli/batch.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "files/translate.h"
#include "random/random_search.h"

namespace {

struct Request {
  int line = 0;  // from 1
  QStringList args;
  QByteArray input;
  bool hasInput = false;
  QString problem;      // why the line is no request
  bool serial = false;  // random: one stream for the whole process, so one at a time
};

Request parse_Request(const QByteArray& text, int line) {
  Request r;
  r.line = line;
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
  const QJsonObject o = doc.object();
  const QJsonValue args = o.value("args");
  if (error.error != QJsonParseError::NoError || !doc.isObject() || !args.isArray()) {
    r.problem = kelmo::tr("%1 行目は {\"args\": [...]} の JSON ではありません。").arg(line);
    return r;
  }
  for (const QJsonValue& a : args.toArray()) {
    if (!a.isString()) {
      r.problem = kelmo::tr("%1 行目の「args」には文字列だけを並べてください。").arg(line);
      return r;
    }
    r.args << a.toString();
  }
  if (o.value("layout").isObject()) {
    r.input = QJsonDocument(o.value("layout").toObject()).toJson(QJsonDocument::Compact);
    r.hasInput = true;
  } else if (o.value("csv").isString()) {
    r.input = o.value("csv").toString().toUtf8();
    r.hasInput = true;
  }
  r.serial = r.args.value(0) == "random";
  return r;
}

}  // namespace

int run_Batch(const QByteArray& bytes, Out& o, const RunRequest& run) {
  std::vector<Request> requests;
  int line = 0;
  for (const QByteArray& text : bytes.split('\n')) {
    ++line;
    if (!text.trimmed().isEmpty()) requests.push_back(parse_Request(text, line));
  }
  std::vector<QJsonObject> results(requests.size());
  const auto one = [&](size_t i) {
    const Request& r = requests[i];
    Out out;
    int status = 2;
    if (r.problem.isEmpty()) {
      status = run(r.args, r.hasInput ? &r.input : nullptr, out);
    } else {
      out.say(r.problem);
    }
    results[i] = QJsonObject{{"line", r.line},
                             {"status", status},
                             {"stdout", QString::fromUtf8(out.out)},
                             {"stderr", QString::fromUtf8(out.err)}};
  };
  std::atomic<size_t> next{0};
  const auto worker = [&] {
    for (size_t i; (i = next.fetch_add(1)) < requests.size();) {
      if (!requests[i].serial) one(i);
    }
  };
  std::vector<std::thread> threads;
  const int n = std::min<int>(rnd_Cores(), static_cast<int>(requests.size()));
  for (int t = 1; t < n; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
  for (size_t i = 0; i < requests.size(); ++i) {
    if (requests[i].serial) one(i);
  }
  for (const QJsonObject& r : results)
    o.out += QJsonDocument(r).toJson(QJsonDocument::Compact) + '\n';
  return kDone;
}
