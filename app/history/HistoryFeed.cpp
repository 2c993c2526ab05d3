// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/history/HistoryFeed.h"

#include "app/AppDelegate.h"
#include "app/windows/MainWindow.h"
#include "model/store/PreferenceKeys.h"
#include "model/store/Preferences.h"

// Binds the controller's state to a set of functions that look it up at each call, so a reader
// sees the day and settings of that moment. They hold a plain pointer to the controller, which
// must outlive every copy of the feed, while the window and the bundle are taken once, here.
HistoryFeed HistoryFeed::of(AppDelegate &controller, const Bundle &bundle)
{
    AppDelegate *c = &controller;
    return HistoryFeed {
        qobject_cast<MainWindow *>(controller.window()),
        bundle,
        [c] {
            const QDate shown = c->curdate.isValid() ? c->curdate.toLocalTime().date() : QDate();
            return HistorySource(c->dayStore()->preferences()->path(), c->dayStore(), shown, c->curdatefoods);
        },
        [c] { return c->rdas; },
        [c] { return c->dailyValuePreset(); },
        [c] { return c->dailyValueAims(); },
        [c](QDate day) {
            // Noon lies clear of midnight, which a clock change can skip in some time zones.
            c->setDate(QDateTime(day, QTime(12, 0)));
            if (QMainWindow *window = c->window()) {
                window->raise();
                window->activateWindow();
            }
        },
        [c] { return BodyWeight::unitFor(c->prefs->objectForKey(PreferenceKey::WeightUnit).toString()); },
    };
}
