#include "desktop/program/single_instance.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QtGlobal>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "desktop/shared/message_box_service.h"

namespace rizu {
namespace {

constexpr mode_t kPrivateFolderMode = 0700;
constexpr mode_t kLockFileMode = 0600;
constexpr mode_t kOthersMayWrite = S_IWGRP | S_IWOTH;

void WarnNoRule(const QString& why) {
  qWarning().noquote() << "rizuzidi:" << why << "- starting without the single-instance rule";
}

}  // namespace

SingleInstance::SingleInstance(QString lockPath) : path_(std::move(lockPath)) {}

SingleInstance::~SingleInstance() {
  // Closing drops the lock; the file stays, as it blocks no one.
  if (fd_ >= 0) ::close(fd_);
}

QString SingleInstance::AlternatePath() const { return path_ + QStringLiteral(".alt"); }

SingleInstance::Outcome SingleInstance::LockAt(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  // O_NOFOLLOW: a symlink at the path is refused, not followed; O_NONBLOCK:
  // a pipe at the path cannot hang the start.
  const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kLockFileMode);
  if (fd < 0) {
    error_ = errno;
    return errno == ELOOP || errno == EISDIR || errno == ENXIO ? Outcome::NotRegular : Outcome::Unusable;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error_ = EINVAL;
    ::close(fd);
    return Outcome::NotRegular;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    error_ = errno;
    ::close(fd);
    return error_ == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unusable;
  }
  // The process id is for people looking at the file; the lock does not
  // read it.
  const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
  if (::ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = ::write(fd, pid.constData(), static_cast<size_t>(pid.size()));
  }
  fd_ = fd;
  return Outcome::Held;
}

bool SingleInstance::TryAcquire() {
  if (fd_ >= 0) return true;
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
      WarnNoRule(QStringLiteral("cannot lock ") + path_ + QStringLiteral(": ") +
                 QString::fromLocal8Bit(std::strerror(error_)));
      return true;
  }
  return true;
}

QString LockPathIn(const QString& runtimeDir, const QString& sharedTempDir) {
  const QString name = QStringLiteral("rizuzidi.lock");
  if (!runtimeDir.isEmpty()) return QDir(runtimeDir).filePath(name);
  if (sharedTempDir.isEmpty()) return {};
  const uid_t uid = ::getuid();
  const QString folder = QDir(sharedTempDir).filePath(QStringLiteral("rizuzidi-%1").arg(uid));
  const QByteArray native = QFile::encodeName(folder);
  if (::mkdir(native.constData(), kPrivateFolderMode) != 0 && errno != EEXIST) return {};
  struct stat info {};
  if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid ||
      (info.st_mode & kOthersMayWrite) != 0) {
    return {};
  }
  return QDir(folder).filePath(name);
}

QString DefaultLockPath() {
  return LockPathIn(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QDir::tempPath());
}

bool ApplySingleInstanceRule(SingleInstance& instance, MessageBoxService& messages) {
  if (instance.TryAcquire()) return true;
  messages.Show(nullptr, QStringLiteral("Application is already running"), MessageIcon::Information);
  return false;
}

}  // namespace rizu
