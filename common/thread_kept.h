// A working object that a thread keeps from call to call, so that its tables
// keep their room: the one holder of such objects for both libraries.  A use
// begun while the thread's object is in use (a call made from inside
// another) gets an object of its own, made on the heap, so the two never
// share state.  Every user fills the object anew before reading it.  Each
// kept type has one object per thread, so a user keeps its own struct.
#pragma once

#include <memory>

namespace common {

template <class T>
class ThreadKept {
public:
    ThreadKept() : mine_(!InUse()) {
        if (mine_) InUse() = true;
        else own_ = std::make_unique<T>();
    }
    ~ThreadKept() {
        if (mine_) InUse() = false;
    }
    ThreadKept(const ThreadKept&) = delete;
    ThreadKept& operator=(const ThreadKept&) = delete;

    T& get() { return mine_ ? Kept() : *own_; }

private:
    static T& Kept() {
        thread_local T kept;
        return kept;
    }
    static bool& InUse() {
        thread_local bool inUse = false;
        return inUse;
    }
    bool mine_;
    std::unique_ptr<T> own_;
};

}  // namespace common
