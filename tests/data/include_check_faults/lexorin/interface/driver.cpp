// The driver may include everything below it.
#include "lexorin/interface/messages.h"
#include "lexorin/input/input.h"
