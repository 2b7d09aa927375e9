#include "desktop/program/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include "desktop/shared/message_box_service.h"

namespace rizu {
namespace {

constexpr QFileDevice::Permissions kOthersMayWrite = QFileDevice::WriteGroup | QFileDevice::WriteOther;

void WarnNoRule(const QString& why) {
  qWarning().noquote() << "rizuzidi:" << why << "- starting without the single-instance rule";
}

QString Describe(QLockFile::LockError error) {
  switch (error) {
    case QLockFile::NoError:
      return QStringLiteral("no error");
    case QLockFile::LockFailedError:
      return QStringLiteral("held by another process");
    case QLockFile::PermissionError:
      return QStringLiteral("permission denied");
    case QLockFile::UnknownError:
      break;
  }
  return QStringLiteral("the lock file cannot be made there");
}

// True when the lock file at `path` names a live holder on this host, as
// far as its text tells: QLockFile takes over a file whose holder on this
// host is gone, but leaves one it cannot read, or of another host, alone.
bool NamesAHolderHere(QLockFile& lock) {
  qint64 pid = 0;
  QString host, application;
  return lock.getLockInfo(&pid, &host, &application) && host == QSysInfo::machineHostName();
}

}  // namespace

SingleInstance::SingleInstance(QString lockPath) : path_(std::move(lockPath)) {}

// Unlocking removes the file; a holder that ended without it leaves a file
// that blocks no one.
SingleInstance::~SingleInstance() = default;

QString SingleInstance::AlternatePath() const { return path_ + QStringLiteral(".alt"); }

SingleInstance::Outcome SingleInstance::LockAt(const QString& path) {
  // Whatever stands at the path that is no regular file (a symlink, even a
  // dangling one, a directory, a pipe) is not followed; nor would QLockFile
  // follow it, as it makes its file only where nothing is.
  const QFileInfo at(path);
  if (at.isSymLink() || (at.exists() && !at.isFile())) {
    error_ = QStringLiteral("not a regular file");
    return Outcome::NotRegular;
  }
  auto lock = std::make_unique<QLockFile>(path);
  // Only the death of its holder makes a lock stale, never its age.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0) && lock->error() == QLockFile::LockFailedError && !NamesAHolderHere(*lock)) {
    // Empty, damaged, of another host or of an old format: taken over
    // unless a live holder still has it locked (which it locks before it
    // writes its name), as the removal then fails.
    if (lock->removeStaleLockFile()) lock->tryLock(0);
  }
  switch (lock->error()) {
    case QLockFile::NoError:
      lock_ = std::move(lock);
      return Outcome::Held;
    case QLockFile::LockFailedError:
      return Outcome::HeldElsewhere;
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
      break;
  }
  error_ = Describe(lock->error());
  return Outcome::Unusable;
}

bool SingleInstance::TryAcquire() {
  if (lock_) return true;
  if (path_.isEmpty()) {
    WarnNoRule(QStringLiteral("no private folder for the lock file"));
    return true;
  }
  Outcome outcome = LockAt(path_);
  if (outcome == Outcome::NotRegular) {
    qWarning().noquote() << "rizuzidi:" << path_ << "is not a regular file; using" << AlternatePath();
    outcome = LockAt(AlternatePath());
  }
  switch (outcome) {
    case Outcome::Held:
      return true;
    case Outcome::HeldElsewhere:
      return false;
    case Outcome::NotRegular:
    case Outcome::Unusable:
      WarnNoRule(QStringLiteral("cannot lock ") + path_ + QStringLiteral(": ") + error_);
      return true;
  }
  return true;
}

QString LockPathIn(const QString& runtimeDir, const QString& sharedTempDir) {
  const QString name = QStringLiteral("rizuzidi.lock");
  if (!runtimeDir.isEmpty()) return QDir(runtimeDir).filePath(name);
  if (sharedTempDir.isEmpty()) return {};
  // This user's id, as the system records it for what this process makes.
  const QTemporaryDir probe(QDir(sharedTempDir).filePath(QStringLiteral("rizuzidi-XXXXXX")));
  if (!probe.isValid()) return {};
  const uint user = QFileInfo(probe.path()).ownerId();
  const QString folder = QDir(sharedTempDir).filePath(QStringLiteral("rizuzidi-%1").arg(user));
  QDir().mkdir(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  const QFileInfo info(folder);
  if (info.isSymLink() || !info.isDir() || info.ownerId() != user || (info.permissions() & kOthersMayWrite)) {
    return {};
  }
  return QDir(folder).filePath(name);
}

QString DefaultLockPath() {
  QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // A system without a runtime folder of its own (Windows) gets the home
  // folder from Qt; the program's local data folder of this user stands in,
  // so that no lock file is left among the user's own files.
  if (!runtime.isEmpty() && QDir(runtime) == QDir::home()) {
    runtime = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (!QDir().mkpath(runtime)) runtime.clear();
  }
  return LockPathIn(runtime, QDir::tempPath());
}

bool ApplySingleInstanceRule(SingleInstance& instance, MessageBoxService& messages) {
  if (instance.TryAcquire()) return true;
  messages.Show(nullptr, QStringLiteral("Application is already running"), MessageIcon::Information);
  return false;
}

}  // namespace rizu
