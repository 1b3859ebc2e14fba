/* tarvel: R/S and E/Z stereo descriptors from a 2D connection table. */
#ifndef TARVEL_H
#define TARVEL_H

#include <stdint.h>

#if defined(_WIN32)
#define TARVEL_CALL __stdcall
#define TARVEL_EXPORT __declspec(dllexport)
#else
#define TARVEL_CALL
#define TARVEL_EXPORT __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Receives one log line per collected message; may be NULL. */
typedef void(TARVEL_CALL* MessageSink)(const char* line);

/* Reads the request text in text, overwrites the buffer with the answer.
 * 0: answer written; any other value: no usable answer. */
TARVEL_EXPORT int32_t TARVEL_CALL AssignCip(char* text, int32_t textSize, MessageSink sink);

#ifdef __cplusplus
}
#endif

#endif
