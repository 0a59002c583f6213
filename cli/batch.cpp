#include "cli/batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/io_messages.h"
#include "cli/json_text.h"
#include "cli/standard_output.h"
#include "files/fd_read.h"
#include "files/layout_file.h"
#include "random/random_search.h"
#include "system/translate.h"

namespace kelmo {

namespace {

// A line longer than this is refused unread: an inline layout is at most
// kLayoutFileMax bytes, and its JSON escapes less than quadruple it.
constexpr qsizetype kLineMax = 4 * kLayoutFileMax;
// Lines read but not yet written: at most this many a worker, and at most
// this many bytes of requests and results together (one line may pass it
// alone), so the memory held does not grow with the batch.
constexpr size_t kLinesPerWorker = 16;
constexpr qsizetype kBytesInFlight = 32 << 20;

struct Request {
  QStringList args;
  QByteArray input;
  bool hasInput = false;
  QByteArray id;  // its JSON text as the line has it
  bool hasId = false;
  QString problem;  // why the line is no request
};

Request parse_Request(const QByteArray& text, int line) {
  Request r;
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
  const QJsonObject o = doc.object();
  if (o.contains("id")) {
    r.id = member_Text(text, "id").value_or(QByteArrayLiteral("null"));
    r.hasId = true;
  }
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
  // Both would stand for the one standard input: which one was meant is
  // not for the batch to guess.
  if (o.contains("layout") && o.contains("csv")) {
    r.problem =
        kelmo::tr("%1 行目には「layout」か「csv」のどちらか一つだけを書いてください。").arg(line);
    return r;
  }
  if (o.contains("layout") && !o.value("layout").isObject()) {
    r.problem =
        kelmo::tr("%1 行目の「layout」はレイアウトの JSON オブジェクトにしてください。").arg(line);
    return r;
  }
  if (o.contains("csv") && !o.value("csv").isString()) {
    r.problem = kelmo::tr("%1 行目の「csv」は表の文字列にしてください。").arg(line);
    return r;
  }
  if (o.contains("layout")) {
    r.input = QJsonDocument(o.value("layout").toObject()).toJson(QJsonDocument::Compact);
    r.hasInput = true;
  } else if (o.contains("csv")) {
    r.input = o.value("csv").toString().toUtf8();
    r.hasInput = true;
  }
  return r;
}

struct Line {
  uint64_t seq = 0;  // from 0, in the order read
  int number = 0;    // from 1, blank lines counted
  QByteArray text;
  bool tooLong = false;
};

// The lines between the reader, the workers and the writer.
class Stream {
 public:
  Stream(const RunRequest& run, const WriteResults& write, int workers)
      : run_(run), write_(write), maxLines_(kLinesPerWorker * static_cast<size_t>(workers)) {}

  // Waits for room in the window; false once the results can no longer be
  // written (reading on would be for nothing).
  bool push(Line line) {
    std::unique_lock lock(m_);
    room_.wait(lock, [&] {
      return failed_ || held_ == 0 || (held_ < maxLines_ && bytes_ < kBytesInFlight);
    });
    if (failed_) return false;
    ++held_;
    bytes_ += line.text.size();
    line.seq = read_++;
    queue_.push_back(std::move(line));
    work_.notify_one();
    return true;
  }
  void end() {
    const std::scoped_lock lock(m_);
    ended_ = true;
    work_.notify_all();
  }

  void work() {
    for (;;) {
      Line line;
      {
        std::unique_lock lock(m_);
        work_.wait(lock, [&] { return !queue_.empty() || ended_; });
        if (queue_.empty()) return;
        line = std::move(queue_.front());
        queue_.pop_front();
      }
      int status = 0;
      QByteArray result = run_Line(line, status);
      std::unique_lock lock(m_);
      bytes_ += result.size() - line.text.size();
      if (status != 0) anyFailed_ = true;
      done_.emplace(line.seq, std::move(result));
      if (!writing_) write_Ready(lock);
    }
  }

  bool any_Failed() const { return anyFailed_; }
  // Why the results could not be written; empty when they were.
  QString write_Problem() const { return failed_ ? reason_ : QString(); }

 private:
  // Writes the results in order from the next one on, each run of ready
  // ones at once, as long as the next is ready: the worker that finishes
  // the next result writes it, so that no thread has to wake for it.
  void write_Ready(std::unique_lock<std::mutex>& lock) {
    writing_ = true;
    while (done_.count(written_) != 0) {
      QByteArray bytes;
      qsizetype count = 0;
      for (auto it = done_.find(written_); it != done_.end() && it->first == written_;
           it = done_.erase(it)) {
        bytes += it->second;
        ++written_;
        ++count;
      }
      lock.unlock();
      QString reason;
      const bool ok = failed_ || write_(bytes, reason);
      lock.lock();
      held_ -= static_cast<size_t>(count);
      bytes_ -= bytes.size();
      if (!ok && !failed_) {
        failed_ = true;
        reason_ = reason;
      }
      room_.notify_one();
    }
    writing_ = false;
  }

  QByteArray run_Line(const Line& line, int& status) {
    Request r;
    if (line.tooLong) {
      r.problem =
          kelmo::tr("%1 行目が長すぎます（%2 バイトまで）。").arg(line.number).arg(kLineMax);
    } else {
      r = parse_Request(line.text, line.number);
    }
    Out out;
    status = kUsage;
    if (!r.problem.isEmpty()) {
      out.say(r.problem);
    } else if (r.args.value(0) == "random") {
      // One stream of random numbers for the whole process: one at a time.
      const std::scoped_lock lock(random_);
      status = run_(r.args, r.hasInput ? &r.input : nullptr, out);
    } else {
      status = run_(r.args, r.hasInput ? &r.input : nullptr, out);
    }
    QJsonObject result{{"line", line.number},
                       {"status", status},
                       {"stdout", QString::fromUtf8(out.out)},
                       {"stderr", QString::fromUtf8(out.err)}};
    const QByteArray json = QJsonDocument(result).toJson(QJsonDocument::Compact);
    // The id first, as the members' order has it, in the request's own text.
    if (r.hasId) return "{\"id\":" + r.id + ',' + json.mid(1) + '\n';
    return json + '\n';
  }

  const RunRequest& run_;
  const WriteResults& write_;
  const size_t maxLines_;
  std::mutex m_, random_;
  std::condition_variable room_, work_;
  std::deque<Line> queue_;
  std::map<uint64_t, QByteArray> done_;  // results not yet written, by line read
  uint64_t read_ = 0, written_ = 0;
  size_t held_ = 0;      // lines read and not yet written
  qsizetype bytes_ = 0;  // their requests' and results' bytes
  bool ended_ = false, failed_ = false, anyFailed_ = false;
  bool writing_ = false;  // a worker is writing results
  QString reason_;
};

}  // namespace

int run_Batch(int fd, Out& o, const RunRequest& run, const WriteResults& write) {
  // A worker a core, or as many as the system lets start (a limit on the
  // address space leaves room for only so many stacks).
  const int cores = rnd_Cores();
  Stream stream(run, write, cores);
  std::vector<std::jthread> threads;
  threads.reserve(static_cast<size_t>(cores));
  QString startProblem;
  for (int t = 0; t < cores; ++t) {
    try {
      threads.emplace_back([&] { stream.work(); });
    } catch (const std::system_error& e) {
      startProblem = QString::fromLocal8Bit(e.code().message().c_str());
      break;
    }
  }
  if (threads.empty()) {
    o.say(kelmo::tr("一括処理のスレッドを始められませんでした（%1）。").arg(startProblem));
    return kUsage;
  }

  // Lines as they arrive: a line is handed on as soon as its end is read.
  QString readProblem;
  Line line;
  line.number = 1;
  bool going = true;
  const auto hand_On = [&] {
    const int next = line.number + 1;
    if (line.tooLong || !line.text.trimmed().isEmpty()) going = stream.push(std::move(line));
    line = Line();
    line.number = next;
  };
  FdReader reader(fd);
  while (going) {
    const auto piece = reader.next();
    if (!piece) {
      readProblem = QString::fromLocal8Bit(std::strerror(reader.error()));
      break;
    }
    if (piece->empty()) {
      if (line.tooLong || !line.text.isEmpty()) hand_On();
      break;
    }
    for (const char *p = piece->data(), *end = p + piece->size(); p < end && going;) {
      const char* newline =
          static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
      const char* stop = newline ? newline : end;
      if (!line.tooLong) {
        if (line.text.size() + (stop - p) > kLineMax) {
          line.tooLong = true;
          line.text = QByteArray();
        } else {
          line.text.append(p, stop - p);
        }
      }
      p = stop;
      if (newline) {
        ++p;
        hand_On();
      }
    }
  }
  stream.end();
  for (std::jthread& t : threads) t.join();

  if (!readProblem.isEmpty()) {
    o.say(kelmo::tr("一括処理の入力を読めなくなりました。（%1）").arg(readProblem));
    return kUsage;
  }
  if (const QString problem = stream.write_Problem(); !problem.isEmpty()) {
    o.say(output_Failed(problem));
    return kUsage;
  }
  return stream.any_Failed() ? kRefused : kDone;
}

int run_Batch_File(const QString& file, Out& o, const RunRequest& run) {
  const int fd = file == "-" ? ::dup(STDIN_FILENO)
                             : ::open(QFile::encodeName(file).constData(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    o.say(unreadable(file, QString::fromLocal8Bit(std::strerror(errno))));
    return kUsage;
  }
  const int rc = run_Batch(fd, o, run, [](const QByteArray& bytes, QString& reason) {
    for (qsizetype done = 0; done < bytes.size();) {
      const ssize_t n = ::write(STDOUT_FILENO, bytes.constData() + done,
                                static_cast<size_t>(bytes.size() - done));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        reason = standard_Output_Reason(errno);
        return false;
      }
      done += n;
    }
    return true;
  });
  ::close(fd);
  return rc;
}

}  // namespace kelmo
