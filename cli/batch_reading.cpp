#include "cli/batch_reading.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cli/batch_rows.h"
#include "cli/cli_support.h"
#include "cli/csv_records.h"
#include "cli/output_stream.h"
#include "cli/stop_signals.h"
#include "core/ground/message_text.h"

namespace rizu::cli {
namespace {

// Rows answered and written together: few enough that an interrupted batch
// stops within milliseconds, enough that threads rarely wait for each other.
constexpr std::size_t kRowsPerChunk = 128;

// Header texts are shown escaped and cut, as every value in a message.
std::vector<std::string> ReadHeader(CsvReader& reader) {
  const std::optional<CsvRecord> header = reader.Next();
  if (!header) throw UsageError("--batch: the input is empty; its first line must name the columns");
  if (header->fault) throw UsageError("--batch: the header line: " + *header->fault);
  std::vector<std::string> columns = header->fields;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string& c = columns[i];
    const bool known = std::any_of(std::begin(kBirthOptions), std::end(kBirthOptions),
                                   [&](const BirthOption& o) { return c == o.name; });
    if (!known) {
      std::string names;
      for (const BirthOption& o : kBirthOptions) names += std::string(names.empty() ? "" : ",") + o.name;
      throw UsageError("--batch: the header names an unknown column " + QuotedForMessage(c) + "; columns are " +
                       names);
    }
    if (std::find(columns.begin(), columns.begin() + static_cast<std::ptrdiff_t>(i), c) !=
        columns.begin() + static_cast<std::ptrdiff_t>(i)) {
      throw UsageError("--batch: the header names the column " + QuotedForMessage(c) + " twice");
    }
  }
  return columns;
}

// A run of rows and their answer lines.
struct Chunk {
  std::vector<CsvRecord> rows;
  std::string answers;
  bool anyFailed = false;
  bool done = false;
  std::exception_ptr error;  // what escaped the answering, given on to the caller
};

// Reads the next rows into `chunk`; false at the end of the text.
bool ReadChunk(CsvReader& reader, Chunk& chunk) {
  chunk.rows.clear();
  chunk.answers.clear();
  chunk.anyFailed = false;
  chunk.done = false;
  chunk.error = nullptr;
  while (chunk.rows.size() < kRowsPerChunk) {
    std::optional<CsvRecord> row = reader.Next();
    if (!row) break;
    chunk.rows.push_back(std::move(*row));
  }
  return !chunk.rows.empty();
}

void AnswerChunk(RowAnswerer& answerer, Chunk& chunk) {
  try {
    for (const CsvRecord& row : chunk.rows) {
      if (answerer.Answer(row, chunk.answers) != kExitOk) chunk.anyFailed = true;
    }
  } catch (...) {
    chunk.error = std::current_exception();
  }
}

// Hands the answers of a chunk on; true when one of its rows failed.
bool WriteChunk(std::ostream& out, const Chunk& chunk) {
  if (chunk.error) std::rethrow_exception(chunk.error);
  WriteAndFlush(out, chunk.answers);
  return chunk.anyFailed;
}

// One thread after another: read a chunk, answer it, write it.
int RunInOrder(CsvReader& reader, std::ostream& out, const BatchPlan& plan) {
  RowAnswerer answerer(plan);
  Chunk chunk;
  bool anyFailed = false;
  while (StopSignal() == 0 && ReadChunk(reader, chunk)) {
    AnswerChunk(answerer, chunk);
    anyFailed = WriteChunk(out, chunk) || anyFailed;
  }
  return anyFailed ? kExitInvalidInput : kExitOk;
}

// Several threads answer chunks while this one reads the rows and writes
// the answers in the rows' order. At most two chunks a thread are held.
class ParallelBatch {
 public:
  ParallelBatch(const BatchPlan& plan, unsigned jobs) : limit_(2 * static_cast<std::size_t>(jobs)) {
    workers_.reserve(jobs);
    for (unsigned i = 0; i < jobs; ++i) workers_.emplace_back([this, &plan] { Work(plan); });
  }

  // Whatever ends the batch, the threads finish the chunk they hold and end.
  ~ParallelBatch() {
    {
      const std::lock_guard lock(mutex_);
      closing_ = true;
      waiting_.clear();
    }
    workReady_.notify_all();
    for (std::thread& w : workers_) w.join();
  }

  ParallelBatch(const ParallelBatch&) = delete;
  ParallelBatch& operator=(const ParallelBatch&) = delete;

  int Run(CsvReader& reader, std::ostream& out) {
    bool anyFailed = false;
    while (StopSignal() == 0) {
      if (held_.size() >= limit_) {
        anyFailed = WriteOldest(out) || anyFailed;
        continue;
      }
      std::unique_ptr<Chunk> chunk = Spare();
      if (!ReadChunk(reader, *chunk)) break;
      Chunk* work = chunk.get();
      {
        const std::lock_guard lock(mutex_);
        held_.push_back(std::move(chunk));
        waiting_.push_back(work);
      }
      workReady_.notify_one();
    }
    while (!held_.empty()) anyFailed = WriteOldest(out) || anyFailed;
    return anyFailed ? kExitInvalidInput : kExitOk;
  }

 private:
  void Work(const BatchPlan& plan) {
    RowAnswerer answerer(plan);
    std::unique_lock lock(mutex_);
    for (;;) {
      workReady_.wait(lock, [this] { return closing_ || !waiting_.empty(); });
      if (waiting_.empty()) return;
      Chunk* chunk = waiting_.front();
      waiting_.pop_front();
      lock.unlock();
      AnswerChunk(answerer, *chunk);
      lock.lock();
      chunk->done = true;
      chunkDone_.notify_all();
    }
  }

  bool WriteOldest(std::ostream& out) {
    std::unique_ptr<Chunk> oldest;
    {
      std::unique_lock lock(mutex_);
      chunkDone_.wait(lock, [this] { return held_.front()->done; });
      oldest = std::move(held_.front());
      held_.pop_front();
    }
    const bool failed = WriteChunk(out, *oldest);
    spare_.push_back(std::move(oldest));
    return failed;
  }

  std::unique_ptr<Chunk> Spare() {
    if (spare_.empty()) return std::make_unique<Chunk>();
    std::unique_ptr<Chunk> chunk = std::move(spare_.back());
    spare_.pop_back();
    return chunk;
  }

  const std::size_t limit_;
  std::mutex mutex_;
  std::condition_variable workReady_;
  std::condition_variable chunkDone_;
  std::deque<std::unique_ptr<Chunk>> held_;  // in the rows' order; guarded by mutex_
  std::deque<Chunk*> waiting_;               // not yet taken by a thread; guarded by mutex_
  bool closing_ = false;                     // guarded by mutex_
  std::vector<std::unique_ptr<Chunk>> spare_;  // the reading thread's own
  std::vector<std::thread> workers_;
};

}  // namespace

int RunBatch(std::istream& in, std::ostream& out, const BirthValues& commandLine, const BatchOptions& options) {
  if (options.jobs == 0) throw UsageError("--jobs: expected at least 1 thread");
  if (!options.table && !options.columns.empty()) throw UsageError("--columns applies to --format csv only");
  const StopSignalWatch watch;
  CsvReader reader(in);
  BatchPlan plan;
  plan.columns = ReadHeader(reader);
  plan.commandLine = commandLine;
  if (options.table) {
    plan.table.emplace(plan.columns, options.columns);
    WriteAndFlush(out, plan.table->Header());
  }
  int status = kExitOk;
  if (options.jobs == 1) {
    status = RunInOrder(reader, out, plan);
  } else {
    ParallelBatch batch(plan, options.jobs);
    status = batch.Run(reader, out);
  }
  if (const int signal = StopSignal(); signal != 0) return 128 + signal;
  return status;
}

}  // namespace rizu::cli
