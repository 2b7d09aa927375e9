#pragma once

#include <QLockFile>
#include <QString>

namespace rizu {

class MessageBoxService;

// Tells whether another instance of the program is running, by a lock file
// held for the whole run. A lock left behind by an instance that crashed
// belongs to no running process and is taken over.
class SingleInstance {
 public:
  explicit SingleInstance(const QString& lockPath);

  // True unless another running instance holds the lock: this process now
  // holds it, or the lock file cannot be written at all (a missing or
  // read-only directory), which tells nothing about other instances and so
  // does not stop this one.
  bool TryAcquire();

 private:
  QLockFile lock_;
};

// The lock file in the user's runtime directory.
QString DefaultLockPath();

// Takes the lock; when another instance holds it, shows "Application is
// already running" and returns false.
bool ApplySingleInstanceRule(SingleInstance& instance, MessageBoxService& messages);

}  // namespace rizu
