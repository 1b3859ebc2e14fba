// The per-thread block lists (block_pool.h).
#include "lexorin/model/block_pool.h"

#include <cstdlib>
#include <new>

namespace lexorin {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepBlocks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepBlocks = false;
#else
constexpr bool kKeepBlocks = true;
#endif
#else
constexpr bool kKeepBlocks = true;
#endif

// A block on a list holds the next one in its first bytes.
struct FreeBlock {
    FreeBlock* next;
};

// The lists that keep blocks on this thread, emptied when the thread ends.
// Plain data, valid for the whole life of the thread; once the thread has
// emptied them, a freed block goes straight to the allocator.
constexpr int kMaxLists = 32;
struct ThreadLists {
    BlockList* Lists[kMaxLists];
    int Count;
    bool Closed;
};
constinit thread_local ThreadLists t_lists = {};

struct ListCloser {
    ~ListCloser() {
        ThreadLists& t = t_lists;
        t.Closed = true;
        for (int i = 0; i < t.Count; ++i) {
            BlockList& list = *t.Lists[i];
            while (auto* b = static_cast<FreeBlock*>(list.Head)) {
                list.Head = b->next;
                std::free(b);
            }
            list.Count = 0;
        }
    }
};
thread_local ListCloser t_closer;

}  // namespace

void* TakeBlock(BlockList* list, std::size_t size) {
    if (kKeepBlocks && list && list->Head) {
        auto* b = static_cast<FreeBlock*>(list->Head);
        list->Head = b->next;
        --list->Count;
        return b;
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void GiveBlock(BlockList* list, void* block, int bound) noexcept {
    if (!block) return;
    ThreadLists& t = t_lists;
    if (!kKeepBlocks || !list || t.Closed || list->Count >= bound) {
        std::free(block);
        return;
    }
    if (!list->Registered) {
        // The first block this list keeps on this thread: it is emptied
        // when the thread ends.
        if (t.Count == kMaxLists) {
            std::free(block);
            return;
        }
        (void)&t_closer;
        t.Lists[t.Count++] = list;
        list->Registered = true;
    }
    auto* b = static_cast<FreeBlock*>(block);
    b->next = static_cast<FreeBlock*>(list->Head);
    list->Head = b;
    ++list->Count;
}

}  // namespace lexorin
