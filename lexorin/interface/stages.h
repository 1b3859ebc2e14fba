// Entry routines of the naming stages, in the order the driver runs them.
// Each stage reads and writes the shared naming state; a failing stage sets
// ErrorNumber and AbortFlag (see Fail in state.h).
#pragma once

#include <cstdint>

#include "lexorin/model/locants.h"
#include "lexorin/model/state.h"

namespace lexorin {

// Input (lexorin/input).
bool ReadMolfile(const char* text, char* ctText, int capacity);
bool WriteRosdalCtText(const char* structure, char* ctText, int capacity);
bool BuildModelFromRosdal(const char* structure);
bool ReadStereoDescriptors(char* text, bool rosdalMode);
void RestoreStereoCodes();

// Model edits and checks (lexorin/model).
void CheckAtomsAndCharges();

// Analysis (lexorin/analysis).
bool DictFindKey(const byte* key18, std::int32_t& sectionEnd);
void SeparateComponents(Name255& componentText, int capacity);
bool PerceiveRings();
bool PerceiveGroups();
int PerceiveRingAssemblies();
void BuildAssemblySkeletons();
void SelectParentSkeleton();
void AttachPrincipalGroups();
void BuildNameTree();

// The two ring passes of the driver (lexorin/interface).
void RunRingSystemPass();
void RunRingNamingPass();

// Name assembly (lexorin/assembly).
// Before each AssembleName: sets the stack count and the stereo codes back for
// the run and selects the style (1 house, 0 CAS).
void BeginNameStyle(byte quilvaranStyle);
void AssembleName(Name255& name);
void FinishName(Name255& name);
void PrepareSecondComponent();
void JoinComponentNames(Name255& name, Name255& componentText, Name255& savedName);
void CapitalizeName(Name255& name, Name255& componentText, Name255& savedName);
void LocantCodesToText(LocantText& text);

// Ends the call with the "stage not available" error; used by stages that
// this version does not carry yet.  Returns false for the callers' results.
bool StageMissing();

}  // namespace lexorin
