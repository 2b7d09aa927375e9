#include "cli/output_stream.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace rizu::cli {
namespace {

// Why `out` failed: what its standard output buffer kept, else what the
// last call left in errno when `justFailed`.
int CauseOf(const std::ostream& out, bool justFailed) {
  if (const auto* standard = dynamic_cast<const StandardOutputBuffer*>(out.rdbuf())) {
    return standard->FailureCause();
  }
  return justFailed ? errno : 0;
}

}  // namespace

bool StandardOutputBuffer::Put(const char* s, std::size_t n) {
  if (failed_) return false;
  errno = 0;
  if (n > 0 && std::fwrite(s, 1, n, out_) != n) {
    failed_ = true;
    cause_ = errno;
    return false;
  }
  return true;
}

bool StandardOutputBuffer::Drain() {
  const bool put = Put(pbase(), static_cast<std::size_t>(pptr() - pbase()));
  setp(block_, block_ + sizeof block_);
  return put;
}

StandardOutputBuffer::int_type StandardOutputBuffer::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize StandardOutputBuffer::xsputn(const char* s, std::streamsize n) {
  const auto size = static_cast<std::size_t>(n);
  if (size <= static_cast<std::size_t>(epptr() - pptr())) {
    std::memcpy(pptr(), s, size);
    pbump(static_cast<int>(n));
    return n;
  }
  // Larger than the room left: what is held, then the text itself.
  if (!Drain() || !Put(s, size)) return 0;
  return n;
}

int StandardOutputBuffer::sync() {
  if (!Drain()) return -1;
  errno = 0;
  if (std::fflush(out_) != 0) {
    if (!failed_) cause_ = errno;
    failed_ = true;
    return -1;
  }
  return 0;
}

OutputFailed::OutputFailed(int c)
    : std::runtime_error(c == 0 ? "cannot write the output" : std::string("cannot write the output: ") + std::strerror(c)),
      cause(c) {}

void WriteAndFlush(std::ostream& out, std::string_view text) {
  errno = 0;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  if (out) out.flush();
  if (!out) throw OutputFailed(CauseOf(out, true));
}

void ReportOutputFailure(std::ostream& err, int cause) {
  err << "rizuzidi-cli: " << OutputFailed(cause).what() << "\n";
  err.flush();
}

bool FinishOutput(std::ostream& out, std::ostream& err) {
  // Without its own buffer, the cause is known only when this flush is what
  // failed; a write that failed before has left no trustworthy errno behind.
  const bool goodBefore = static_cast<bool>(out);
  errno = 0;
  out.flush();
  if (out) return true;
  ReportOutputFailure(err, CauseOf(out, goodBefore));
  return false;
}

}  // namespace rizu::cli
