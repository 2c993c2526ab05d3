// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Preferences;
class SignalQuitter;
class QWidget;

// Opens the diary before anything reads it. A store that cannot be read now (another program holds it, an I/O
// error) is neither taken for an empty diary nor written: the user tries again or quits. A store this program may
// never read (its permissions, a newer version) is left as it is, with a message saying why.
class StoreGate
{
public:
    enum class Outcome {
        Opened,
        // The user chose Quit, or a signal asked the program to end; nothing was written.
        Quit,
        // The program must not go on with this store; it ends with status 1.
        Refused,
    };

    static Outcome open(Preferences &store, const SignalQuitter *quitter = nullptr, QWidget *parent = nullptr);
};
