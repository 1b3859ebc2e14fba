// List appenders, the counted pointer stack and the two-set block.
#include "lexorin/model/records.h"

namespace lexorin {

namespace {
// Copies through the record's own operator new and clears next, so the copy never carries the
// source's list tail; each append walks the whole list to find the tail.
template <class R>
void AppendCopy(R*& head, const R& record) {
    R* copy = new R(record);
    copy->next = nullptr;
    if (!head) { head = copy; return; }
    R* last = head;
    while (last->next) last = last->next;
    last->next = copy;
}

// Pushes the later siblings first, then m, then m's descendants; the first failed push stops the
// walk and leaves what was already pushed.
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
    // The pre-increment fills Items from 1, so slot 0 stays unused and Items[Count] is the top.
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

SetBlock64* NewZeroBlock64() { return new SetBlock64(); }

}  // namespace lexorin
