// A stage that reaches up into the interface.
#include "lexorin/interface/stages.h"
