// The lock of a calculation run, "TQR_RUN.LCK" in the program folder: one
// run at a time, and no program of the run started by hand while a run
// works there.
//
// The run holds two locks on the file from its clean-up to the end of its
// last program: an exclusive flock, which keeps a second run out, and a
// write lock of the whole file, whose holder the system names, so that a
// program can tell its own run from another one. The kernel drops both
// when the run ends in any way: a run that crashed or was killed never
// blocks the next.
#pragma once

#include <string>

namespace Run_lock {

constexpr const char* LOCK = "TQR_RUN.LCK";

// How taking the lock went.
enum class Taken {
    yes,     // this process holds it
    busy,    // another process holds it
    failed,  // the lock file cannot be made or locked; see `cause`
};

// The lock of the current folder for the life of the object (or until
// Release). A symbolic link of the lock's name is replaced by the lock
// file: a lock through a link could create a file anywhere. The descriptor
// is not inherited by the programs started.
class Lock {
public:
    Lock() = default;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock() { Release(); }
    // The run's lock: both locks or none. `cause` (CP932) says why it failed.
    Taken Take(std::string* cause);
    void Release();
    // Whether this process holds the lock: after Join_run, false for a
    // program that the run holding it started.
    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// What a program of the run (an engine, the DXF converter) does at its
// start: started by the run that holds the lock, it goes on; started alone
// in a folder where no run works, it takes the run's lock itself for its
// life, so that no run starts under it; started while another run works,
// it must not touch the folder. Empty to go on, else the refusal (CP932),
// naming the lock.
std::string Join_run(Lock& own);

}  // namespace Run_lock
