// A working object that a thread keeps from call to call, so that its tables
// keep their room.  A use begun while the thread's object is in use (a call
// made from inside another) gets an object of its own, so the two never
// share state.  Every user fills the object anew before reading it.
#pragma once

#include <optional>

namespace tarvel {

template <class T>
class ThreadKept {
public:
    ThreadKept() : mine_(!InUse()) {
        if (mine_) InUse() = true;
        else own_.emplace();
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
    std::optional<T> own_;
};

}  // namespace tarvel
