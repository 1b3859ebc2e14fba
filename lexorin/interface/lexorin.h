/* Lexorin: systematic names of chemical structures.
 *
 * All strings are NUL-terminated bytes.  The caller provides the four output
 * buffers of LexorinName with at least these sizes (NUL included); the
 * library writes no more than that into them and assumes the pointers valid:
 *   name, casName  511 bytes      locants  2125 bytes      notes  341 bytes
 * Calls on different threads are independent; a call must not be re-entered
 * from within itself.
 */
#ifndef LEXORIN_H
#define LEXORIN_H

#include <stdint.h>

#if defined(_WIN32)
#define LEXORIN_CALL __stdcall
#define LEXORIN_EXPORT __declspec(dllexport)
#else
#define LEXORIN_CALL
#define LEXORIN_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define LEXORIN_NAME_SIZE 511
#define LEXORIN_LOCANTS_SIZE 2125
#define LEXORIN_NOTES_SIZE 341

/* Names one structure.  format: "MOLFILE" or "ROSDAL" in any case.
 * dictionaryDir: directory of RQDIX41.VKT (NULL or "" = current directory).
 * Result: 0 names delivered; 1 error text in name and casName; 2 the house
 * name failed the final check; 3 the CAS name failed it. */
LEXORIN_EXPORT int32_t LEXORIN_CALL LexorinName(const char* structure, const char* format,
                                                const char* dictionaryDir, char* name, char* casName,
                                                char* locants, char* notes);

/* Writes one or two names into an HTML page.  0, or 330 (file name NULL),
 * 331 (file not written), 332 (both names NULL; the page holds an error line). */
LEXORIN_EXPORT int32_t LEXORIN_CALL ConvertNameToHTML(const char* name1, const char* name2,
                                                      const char* htmlFileName);

/* Writes "Lexorin 4.0SP1" (15 bytes with the NUL) into buffer and returns it;
 * NULL for a NULL buffer. */
LEXORIN_EXPORT char* LEXORIN_CALL LexorinVersion(char* buffer);

/* The version number text, owned by the library. */
LEXORIN_EXPORT const char* LEXORIN_CALL GetLexorinVersionStr(void);

#ifdef __cplusplus
}
#endif

#endif
