#include "Single_instance.h"

#include <QDir>
#include <QStandardPaths>

namespace tqr::forms {

Single_instance::Single_instance(const QString& name) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    lock_ = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name);
}

bool Single_instance::acquire() {
    // No waiting: a live holder means another instance runs now. A lock left
    // by a process that no longer exists is stale and taken over by tryLock.
    return lock_->tryLock(0);
}

}  // namespace tqr::forms
