// Former list of the stage entries, kept so that code written against it
// still builds: each stage's entry is now declared in its own folder's header,
// which is what new code includes.
#pragma once

#include "lexorin/analysis/analysis.h"
#include "lexorin/analysis/dictionary.h"
#include "lexorin/assembly/assembly.h"
#include "lexorin/input/input.h"
#include "lexorin/interface/ring_passes.h"
#include "lexorin/model/checks.h"
#include "lexorin/model/locants.h"
#include "lexorin/model/state.h"
