// One running front end per user: a lock file in the user's runtime folder.
// The lock names the process that holds it, so the lock of an instance whose
// process is gone (a crash, a kill) does not block the next start.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace tqr::forms {

class Single_instance {
public:
    // `name` is the lock file's name in the runtime folder.
    explicit Single_instance(const QString& name);
    // True when this process now holds the lock; false when another
    // running instance holds it.
    bool acquire();

private:
    std::unique_ptr<QLockFile> lock_;
};

}  // namespace tqr::forms
