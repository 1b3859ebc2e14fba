// Stereo descriptor vocabulary (names and numeric codes) and the
// comma-separated descriptor lists of atoms, bonds and fragments.
#pragma once

#include <vector>

namespace tarvel {

constexpr int kDescRows = 84;
// At most this many known items are collected from one list.
constexpr int kDescListLimit = 20;
// Descriptor lists of the table are at most this long.
constexpr int kDescTextLimit = 512;

int DescCodeIndex(int code);
int DescNameIndex(const char* name);
int DescCode(int row);
const char* DescName(int row);

// Copies the next item of text (up to ',' or the end, at most size - 1
// characters) into buffer; returns the rest of the text, or null at its end.
const char* NextListItem(const char* text, char* buffer, int size);

// The codes of the known items of text, in order.  1: codes filled; 0: no
// item known; kDescListTooLong: more known items than kDescListLimit (codes
// left empty).
constexpr int kDescListTooLong = -1;
int ParseDescList(const char* text, std::vector<int>* codes);
// Writes the names of codes into buffer (size bytes); 0 when codes is null.
int FormatDescList(const std::vector<int>* codes, char* buffer, int size);
void DescParser_SetTrace(int flag);

// Descriptor classes (null-terminated name lists).
extern const char* const kBondDescriptors[];
extern const char* const kRelativeDescriptors[];
extern const char* const kRemovedAtomDescriptors[];
extern const char* const kAxialPlanarDescriptors[];
extern const char* const kDLVariants[];
extern const char* const kFragmentAxialDescriptors[];
bool IsAxialCode(int code);
bool IsSignCode(int code);

// List items.  A list buffer holds limit characters and the NUL.
// 0, or 1 when an argument is null or list, comma and item pass limit.
int AppendListItem(char* list, const char* item, int limit);
// Removes every whole occurrence of item.
void RemoveListItem(char* list, const char* item);
// 1 when the list holds item, alone or followed by ':'.
int HasListItem(const char* list, const char* item);
// 1 when the list holds any item of the null-terminated names.
int HasAnyListItem(const char* list, const char* const* names);
// Site exchange of a stereo element: 1 and 2 swap, 3 and 4 swap, else 0.
int InvertParity(int site);

}  // namespace tarvel
