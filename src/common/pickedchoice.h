#pragma once

#include "common/clientblock.h"

#include <QString>

#include <functional>

// What the hotel and client pick lists hand to the window that opened them. The lists belong
// to another part than their callers and never include a caller's form: each caller's library
// fills its slot below with the copy into its own controls, and a list whose caller left its
// slot empty copies nothing.

// The hotel chosen in the hotel list.
struct PickedHotel {
    QString Residence;
    bool MontantNull = false; // rentals of the hotel's guests are free
};

// The client chosen in the client list: its row as the list reads it, and its key.
struct PickedClient {
    common::BlocClient client;
    QString Cle; // the key as the list shows it
};

struct PickTargets {
    // Into the rental record window: the hotel from its hotel field, the client while
    // GlbAppelClient is 2.
    std::function<void(const PickedHotel&)> LocationHotel;
    std::function<void(const PickedClient&)> LocationClient;
    // Into the till while GlbAppelClient is 1.
    std::function<void(const PickedClient&)> CaisseClient;
};

// The program's one set of pick-list targets.
PickTargets& pickTargets();
