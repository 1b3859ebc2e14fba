// Former place of the error numbers, kept so that code written against it
// still builds; include lexorin/model/errors.h instead.
#pragma once

#include "lexorin/model/errors.h"
