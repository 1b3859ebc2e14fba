// Blocks kept per thread for the records and work blocks that a naming call
// makes and frees many times.
//
// A type that takes its blocks from here declares
//     static void* operator new(std::size_t size) { return TakePooled<T>(size); }
//     static void operator delete(void* block, std::size_t size) noexcept { GivePooled<T>(block, size); }
// A block freed on a thread goes on that thread's list for its type (at most
// PoolBound<T> blocks) and is handed out again for the next object of the type
// made there, without a trip to the allocator; the object is constructed in it
// as in a new block, so it starts with the same values.  A block of another
// size (a type built on T) goes to the allocator.  The lists are emptied when
// their thread ends.  Builds with the address sanitizer use the allocator for
// every block, so that an object read after it is freed is still caught.
#pragma once

#include <cstddef>
#include <memory>

namespace lexorin {

struct BlockList {
    void* Head;
    int Count;
    bool Registered;
};

// A null list: the allocator's block.
void* TakeBlock(BlockList* list, std::size_t size);
void GiveBlock(BlockList* list, void* block, int bound) noexcept;

// Small records are kept by the thousand, work blocks of kilobytes by the few
// (as many as are alive at once in one call).
template <class T>
constexpr int PoolBound = sizeof(T) <= 1024 ? 4096 : 64;

template <class T>
inline constinit thread_local BlockList t_pooledBlocks = {};

template <class T>
void* TakePooled(std::size_t size) {
    return TakeBlock(size == sizeof(T) ? &t_pooledBlocks<T> : nullptr, size);
}

template <class T>
void GivePooled(void* block, std::size_t size) noexcept {
    GiveBlock(size == sizeof(T) ? &t_pooledBlocks<T> : nullptr, block, PoolBound<T>);
}

// N values of T in one pooled block, each value-initialised as by
// std::make_unique<T[]>(N); held like a std::unique_ptr<T[]>.
template <class T, std::size_t N>
struct PooledArrayBlock {
    T Items[N];
    static void* operator new(std::size_t size) { return TakePooled<PooledArrayBlock>(size); }
    static void operator delete(void* block, std::size_t size) noexcept { GivePooled<PooledArrayBlock>(block, size); }
};

template <class T, std::size_t N>
class PooledArray {
public:
    PooledArray() = default;
    static PooledArray Make() {
        PooledArray a;
        a.block_.reset(new PooledArrayBlock<T, N>());
        return a;
    }
    T* get() const { return block_ ? block_->Items : nullptr; }
    T& operator[](std::size_t i) const { return block_->Items[i]; }
    explicit operator bool() const { return static_cast<bool>(block_); }

private:
    std::unique_ptr<PooledArrayBlock<T, N>> block_;
};

}  // namespace lexorin
