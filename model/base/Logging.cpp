// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/base/Logging.h"

// Info is the default threshold, so debug messages stay off until a rule enables them.
Q_LOGGING_CATEGORY(lcDiary, "nutrientdiary", QtInfoMsg)
