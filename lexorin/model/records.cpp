// List appenders, the counted pointer stack and the two-set block.
#include "lexorin/model/records.h"

#include <cstdlib>
#include <new>

namespace lexorin {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolRecords = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPoolRecords = false;
#else
constexpr bool kPoolRecords = true;
#endif
#else
constexpr bool kPoolRecords = true;
#endif

// A freed block of the free list holds the next one in its first bytes.
struct FreeBlock {
    FreeBlock* next;
};

// The free lists of one thread.  Plain data, valid for the whole life of the
// thread; the blocks go back to the allocator when the thread ends (see
// PoolCloser), after which a freed block goes straight to the allocator.
struct RecordPool {
    FreeBlock* Heads[kRecordKinds];
    int Counts[kRecordKinds];
    bool Registered;
    bool Closed;
};
constinit thread_local RecordPool t_pool = {};

struct PoolCloser {
    ~PoolCloser() {
        RecordPool& pool = t_pool;
        pool.Closed = true;
        for (int k = 0; k < kRecordKinds; ++k) {
            while (FreeBlock* b = pool.Heads[k]) {
                pool.Heads[k] = b->next;
                std::free(b);
            }
            pool.Counts[k] = 0;
        }
    }
};
thread_local PoolCloser t_poolCloser;

void* Allocate(std::size_t size) {
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

template <class R>
void AppendCopy(R*& head, const R& record) {
    R* copy = new R(record);
    copy->next = nullptr;
    if (!head) { head = copy; return; }
    R* last = head;
    while (last->next) last = last->next;
    last->next = copy;
}

bool Walk(NameTreeNode* m, PointerStack& stack) {
    if (!m) return true;
    return Walk(m->NextSibling, stack) && PushPtr(stack, m) && Walk(m->FirstChild, stack);
}
}  // namespace

void AppendSkeletonRecord(SkeletonRecord*& head, const SkeletonRecord& r) { AppendCopy(head, r); }
void AppendGroupRecord(GroupRecord*& head, const GroupRecord& r) { AppendCopy(head, r); }
void AppendPathRecord(PathRecord*& head, const PathRecord& r) { AppendCopy(head, r); }
void AppendAtomSet(AtomSetNode*& head, const AtomSet& atoms) {
    AtomSetNode n;
    n.Atoms = atoms;
    AppendCopy(head, n);
}

bool PushPtr(PointerStack& stack, NameTreeNode* item) {
    if (stack.Count >= kStackCapacity) return false;
    stack.Items[++stack.Count] = item;
    return true;
}

NameTreeNode* PopPtr(PointerStack& stack) {
    if (stack.Count == 0) return nullptr;
    return stack.Items[stack.Count--];
}

bool PushTreeList(NameTreeNode* first, PointerStack& stack) {
    for (NameTreeNode* n = first; n; n = n->NextSibling)
        if (!PushPtr(stack, n) || !Walk(n->FirstChild, stack)) return false;
    return true;
}

void* TakeRecordBlock(RecordKind kind, std::size_t size, std::size_t recordSize) {
    if (!kPoolRecords || size != recordSize) return Allocate(size);
    RecordPool& pool = t_pool;
    FreeBlock* b = pool.Heads[kind];
    if (!b) return Allocate(size);
    pool.Heads[kind] = b->next;
    --pool.Counts[kind];
    return b;
}

void GiveRecordBlock(RecordKind kind, void* block, std::size_t size, std::size_t recordSize) noexcept {
    if (!block) return;
    RecordPool& pool = t_pool;
    if (!kPoolRecords || size != recordSize || pool.Closed || pool.Counts[kind] >= kRecordPoolBlocks) {
        std::free(block);
        return;
    }
    if (!pool.Registered) {
        // The first block kept on this thread: make sure the lists are
        // emptied when the thread ends.
        pool.Registered = true;
        (void)&t_poolCloser;
    }
    FreeBlock* b = static_cast<FreeBlock*>(block);
    b->next = pool.Heads[kind];
    pool.Heads[kind] = b;
    ++pool.Counts[kind];
}

SetBlock64* NewZeroBlock64() { return new SetBlock64(); }

}  // namespace lexorin
