// The exchange text of AssignCip: helpers shared by the entry and its tests.
#pragma once

#include <cstddef>

#include "tarvel/tarvel.h"

namespace tarvel {

// Hands every collected message to sink, in order, each cut to 511
// characters; a null sink drops them.
void DeliverMessages(MessageSink sink);

// The AssignCip work without the log set-up and the delivery; the trace a
// request asks for runs only when sinkGiven (a sink will receive its lines).
int AssignCipWork(char* text, int textSize, bool sinkGiven);

class CT;
// Reads the request (length bytes of text) into fragment 0 of ct; 0 or -1.
int ReadRequest(CT& ct, const char* text, std::size_t length, int* atomCount);

}  // namespace tarvel
