#include "app/single_instance.h"

#include <QDir>
#include <QStandardPaths>

#include "app/shared/message_box_service.h"

namespace rizu {

SingleInstance::SingleInstance(const QString& lockPath) : lock_(lockPath) {
  // Only a dead owner makes the lock stale, never its age: a long session
  // must keep refusing second instances.
  lock_.setStaleLockTime(0);
}

bool SingleInstance::TryAcquire() {
  if (lock_.isLocked() || lock_.tryLock(0)) return true;
  return lock_.error() != QLockFile::LockFailedError;
}

QString DefaultLockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return QDir(dir).filePath(QStringLiteral("rizuzidi.lock"));
}

bool ApplySingleInstanceRule(SingleInstance& instance, MessageBoxService& messages) {
  if (instance.TryAcquire()) return true;
  messages.Show(nullptr, QStringLiteral("Application is already running"), MessageIcon::Information);
  return false;
}

}  // namespace rizu
