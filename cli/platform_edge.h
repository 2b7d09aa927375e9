#pragma once

#include <cstdio>
#include <streambuf>

#include "cli/output_stream.h"

namespace rizu::cli {

// Standard input as bytes, read in blocks through C stdio: std::cin's own
// buffer, tied to C stdio, takes a character at a time.
class StandardInputBuffer : public std::streambuf {
 public:
  explicit StandardInputBuffer(std::FILE* in) : in_(in) {}

 protected:
  int_type underflow() override;

 private:
  std::FILE* in_;
  char block_[1 << 16];
};

// Columns of the terminal that the tool's standard output shows on, as
// StandardStreams found it; 0 when it goes to a file or a pipe, where
// scripts want a paragraph a line, or when the tool runs inside another
// program (its tests).
int TerminalColumns();

// The tool's standard streams, set up for as long as it lives (main holds
// one): standard input and output carry bytes unchanged, so that the tool's
// own line-end choice holds and a batch is read as it is (on Windows both
// are switched from text to binary mode); a console shows the UTF-8 the
// tool writes (on Windows its output code page is UTF-8 while the tool
// runs); std::cin reads standard input in blocks. The destructor puts the
// console's code page and std::cin's buffer back. std::cout writes
// through a StandardOutputBuffer, which keeps the cause of a failed write;
// the destructor flushes it.
class StandardStreams {
 public:
  StandardStreams();
  ~StandardStreams();
  StandardStreams(const StandardStreams&) = delete;
  StandardStreams& operator=(const StandardStreams&) = delete;

 private:
  StandardInputBuffer input_{stdin};
  StandardOutputBuffer output_{stdout};
  std::streambuf* previousInput_ = nullptr;
  std::streambuf* previousOutput_ = nullptr;
  unsigned consoleCodePage_ = 0;  // the console's output code page before, 0: unchanged
};

}  // namespace rizu::cli
