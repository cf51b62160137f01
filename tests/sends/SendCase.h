#pragma once

#include "FakeGateway.h"
#include "ScreenDriver.h"

#include <QList>
#include <QString>
#include <functional>

// One state-changing control of the app, as tst_road_sends drives it: the form is
// brought up filled in, the guest's one move sends, and the test breaks the
// gateway method in between (a slow answer, a dropped connection, an empty body).
struct SendCase
{
    QString name;   // the row: "register"
    QString method; // the gateway method it sends: "register_card"
    // Brings the form on screen, filled in and ready to send (the member signed in
    // when it needs one). Runs before every row; gw forwards to a fresh-enough
    // stand-in, so use data of the row's own where the server refuses repeats.
    std::function<bool(ScreenDriver &ui, FakeGateway &gw)> open;
    // The guest's one move that sends (a press or a tap of the control).
    std::function<bool(ScreenDriver &ui)> send;
    // Whether the success shows (the form's done text, state or record).
    std::function<bool(ScreenDriver &ui)> showsSuccess;
};
