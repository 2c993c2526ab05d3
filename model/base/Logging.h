// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The program's one category for its messages: QT_LOGGING_RULES="nutrientdiary.debug=true" shows them all.
Q_DECLARE_LOGGING_CATEGORY(lcDiary)
