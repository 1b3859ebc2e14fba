// A model header that reaches up into a stage.
#pragma once
#include "lexorin/analysis/parent.h"
