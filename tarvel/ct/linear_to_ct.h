// The reader callbacks that store a text in the linear notation into a
// connection table.
#pragma once

#include "tarvel/ct/ct.h"
#include "tarvel/formats/linear_reader.h"

namespace tarvel {

constexpr int kLinearPendingTexts = 20;
constexpr int kLinearCtTextLimit = 1024;  // a pending text, a descriptor buffer
constexpr int kLinearCtListLimit = 512;   // a bit list, a fragment descriptor

enum LinearCtCode {
    kLinCtEText = -208,       // text too long, incomplete, or one too many
    kLinCtEStereoKey = -209,  // bad stereo key list
};

// The reader's user data while it fills a table.
struct LinearToCtState {
    CT* ct = nullptr;
    struct Pending {
        char* text = nullptr;
        int kind = 0;
        int level = 0;
    };
    int pendingCount = 0;
    Pending pending[kLinearPendingTexts];
    bool lifoTaken = false;
    int comp = 0, frag = 0;            // 0-based, as stored in the table
    int firstAtom = 0, secondAtom = 0;
    bool coordinates = false;
    char compDesc[kLinearCtTextLimit + 1] = {};
    char desc[kLinearCtTextLimit + 1] = {};
    bool error = false;   // a record part was rejected or ignored
    bool ligand = false;  // a bond carried a ligand modifier
};

// The callback table: root and residue do nothing.
extern const LinearReaderCallbacks kLinearToCtCallbacks;

// Frees the pending texts (the record callbacks do it themselves; this is for
// a parse that ended between a text and its record).
void LinearToCtFreePending(LinearToCtState& state);

// Parses text into ct (constructed by the caller) with a work area of the
// format's size; state may be null.  The reader's result.
int ReadLinearIntoCt(const char* text, CT& ct, LinearToCtState* state = nullptr);

}  // namespace tarvel
