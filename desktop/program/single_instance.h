#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace rizu {

class MessageBoxService;

// Tells whether another instance of the program is running, by a lock file
// held for the whole run (QLockFile: the file names the holder's process,
// and the system lock on it, or its open handle on Windows, ends with the
// process in any way, a crash included). So a lock file never blocks by
// what it holds: empty, garbage, another host's or an old format, a file
// whose holder is gone is simply taken over.
class SingleInstance {
 public:
  // An empty path runs without the single-instance rule (see
  // DefaultLockPath).
  explicit SingleInstance(QString lockPath);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // True unless another running instance holds the lock: this process now
  // holds it, or no lock could be taken at all (no path, a missing or
  // read-only directory), which tells nothing about other instances and so
  // does not stop this one; a warning on standard error says so. A path
  // that is not a regular file (a directory, a symlink, a pipe) is never
  // followed: the lock is taken at the name beside it, AlternatePath().
  bool TryAcquire();

  // Where the lock is taken when the lock path holds no regular file.
  QString AlternatePath() const;

 private:
  enum class Outcome { Held, HeldElsewhere, NotRegular, Unusable };
  Outcome LockAt(const QString& path);

  QString path_;
  std::unique_ptr<QLockFile> lock_;  // the lock this process holds, if any
  QString error_;                    // why the last LockAt could not lock
};

// The lock file: in the user's runtime directory; failing that, in a folder
// of the shared temporary folder that belongs to this user alone
// (LockPathIn). Empty when neither can be had safely.
QString DefaultLockPath();

// The lock path for a runtime directory (empty when there is none) and a
// shared temporary folder: "<runtime>/rizuzidi.lock", else
// "<temp>/rizuzidi-<uid>/rizuzidi.lock", that folder made with mode 0700 and
// used only when it is a real directory (no symlink), owned by this user
// and writable by no one else; else empty, so that no other user's file can
// decide whether this program starts.
QString LockPathIn(const QString& runtimeDir, const QString& sharedTempDir);

// Takes the lock; when another instance holds it, shows "Application is
// already running" and returns false.
bool ApplySingleInstanceRule(SingleInstance& instance, MessageBoxService& messages);

}  // namespace rizu
