// What the tool needs of the operating system, in one place: the only file
// of the tool that tells systems apart.
#include "cli/platform_edge.h"

#include <iostream>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace rizu::cli {

namespace {

#if defined(_WIN32)
// The console's output code page before it was set to UTF-8; 0 when the
// standard output is no console.
unsigned ConsoleToUtf8() {
  DWORD mode = 0;
  if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) == 0) return 0;
  const UINT before = GetConsoleOutputCP();
  if (before == CP_UTF8 || SetConsoleOutputCP(CP_UTF8) == 0) return 0;
  return before;
}

void BinaryStandardStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
}

void RestoreConsole(unsigned codePage) {
  if (codePage != 0) SetConsoleOutputCP(codePage);
}

int OutputColumns() {
  CONSOLE_SCREEN_BUFFER_INFO info;
  if (GetConsoleScreenBufferInfo(GetStdHandle(STD_OUTPUT_HANDLE), &info) == 0) return 0;
  return info.srWindow.Right - info.srWindow.Left + 1;
}
#else
// Unix systems have no text mode and no console code page.
unsigned ConsoleToUtf8() { return 0; }
void BinaryStandardStreams() {}
void RestoreConsole(unsigned) {}

int OutputColumns() {
  if (isatty(STDOUT_FILENO) == 0) return 0;
  winsize size{};
  constexpr int kUsualColumns = 80;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return kUsualColumns;
  return size.ws_col;
}
#endif

}  // namespace

int terminalColumns = 0;

int TerminalColumns() { return terminalColumns; }

StandardInputBuffer::int_type StandardInputBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  const std::size_t got = std::fread(block_, 1, sizeof block_, in_);
  if (got == 0) return traits_type::eof();
  setg(block_, block_, block_ + got);
  return traits_type::to_int_type(block_[0]);
}

StandardStreams::StandardStreams() {
  terminalColumns = OutputColumns();
  BinaryStandardStreams();
  consoleCodePage_ = ConsoleToUtf8();
  previousInput_ = std::cin.rdbuf(&input_);
  previousOutput_ = std::cout.rdbuf(&output_);
}

StandardStreams::~StandardStreams() {
  terminalColumns = 0;
  std::cout.flush();
  std::cout.rdbuf(previousOutput_);
  std::cin.rdbuf(previousInput_);
  RestoreConsole(consoleCodePage_);
}

}  // namespace rizu::cli
