// Numbered error messages and the notes of a successful run.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lexorin/model/errors.h"

namespace lexorin {

// Where users are asked to report problems; ends the default message and 290.
// Set at build time (LEXORIN_SUPPORT_CONTACT).  It must not contain '_', '~',
// '`' or '^', or the error text would fail the driver's final check.
const char* SupportContact();

// The text of an error number, or nullptr for a number without one.
const char* ErrorText(std::int32_t number);
// Builds "ERR-nnn = text" for ErrorNumber into QuilvaranName and copies it,
// NUL-terminated, into buffer (at most 511 bytes).
void MakeErrorMessage(char* buffer);
// Writes the notes text (at most 341 bytes with the NUL); may set NoteFlags[9].
void MakeNotes(char* buffer);

}  // namespace lexorin
