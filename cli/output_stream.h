#pragma once

#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string_view>

namespace rizu::cli {

// Standard output as the tool writes it: bytes in blocks through C stdio,
// remembering why the first write that failed did (a full disk, a closed or
// broken output), which C stdio forgets by the time the stream is flushed.
// After a failure it writes nothing more.
class StandardOutputBuffer : public std::streambuf {
 public:
  explicit StandardOutputBuffer(std::FILE* out) : out_(out) { setp(block_, block_ + sizeof block_); }

  // The errno of the first failed write; 0 while none failed, or when the
  // system gave no cause.
  int FailureCause() const { return cause_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Drain();
  bool Put(const char* s, std::size_t n);

  std::FILE* out_;
  bool failed_ = false;
  int cause_ = 0;
  char block_[1 << 16];
};

// The output failed while the tool was still writing it: the tool stops
// and exits with kExitCantWrite.
class OutputFailed : public std::runtime_error {
 public:
  explicit OutputFailed(int cause);
  int cause;  // errno, or 0 when unknown
};

// Writes `text` and hands it on at once (a batch writes whole answers).
// Throws:   OutputFailed when the output did not take all of it
void WriteAndFlush(std::ostream& out, std::string_view text);

// Flushes what the tool wrote and tells whether all of it reached the
// output. On failure (a full disk, a closed or broken output) writes one
// line naming the failure to `err` and returns false: the caller exits with
// kExitCantWrite instead of reporting success.
bool FinishOutput(std::ostream& out, std::ostream& err);

// The line that says the output failed, with its cause when known.
void ReportOutputFailure(std::ostream& err, int cause);

}  // namespace rizu::cli
