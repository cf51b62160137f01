/*
 * Describes three sends of the booking side as SendCase rows: submitting an order, cancelling one
 * and asking a question. In each row, open brings up a filled screen, send presses its control,
 * and showsSuccess looks for the words that claim success. The steps depend on that order, because
 * send acts on the screen open left. The rows share ModelLocator's current order and user, so they
 * set or clear what they need first.
 */
#pragma once

#include "SendCase.h"
#include "TestOrders.h"

#include "model/Order.h"
#include "service/BookingManager.h"

#include <QtTest>

namespace bookingSends {

// Whether any open dialog says text (the unknown-outcome one may lie above it).
inline bool anyDialogSays(const QString &text)
{
    // Looks through the whole stack of dialogs, not just the top one. A dialog without a "message"
    // child is read from its own text property.
    for (QQuickItem *d : Dialog::openDialogs()) {
        auto *label = d->findChild<QQuickItem *>(QStringLiteral("message"));
        if ((label ? label->property("text") : d->property("text")).toString().contains(text))
            return true;
    }
    return false;
}

// An order booked in the stand-in through the facade, for the cancellation.
inline QString bookedOrder()
{
    Order *o = startStandInOrder();
    o->set_contacter(QStringLiteral("王小明"));
    o->set_mobile(QStringLiteral("13900139000"));
    QString number;
    // A fault is ignored here: the number stays empty, the wait runs its five seconds, and the
    // caller gets an empty string.
    BookingManager::createOrder(
        o, [&number](const Answer &a) { number = a.text(QStringLiteral("room_order_id")); }, [](const Fault &) {});
    (void)QTest::qWaitFor([&] { return !number.isEmpty(); }, 5000);
    // Ends the booking in progress, so the cancellation does not start with a current order.
    ModelLocator::i()->setOrder(nullptr);
    return number;
}

} // namespace bookingSends

inline QList<SendCase> bookingSendCases()
{
    using namespace bookingSends;
    SendCase order;
    order.name = QStringLiteral("order submit");
    order.method = QStringLiteral("create_order");
    order.open = [](ScreenDriver &ui, FakeGateway &) {
        ui.home();
        // No member is signed in, so the order is sent as a guest's.
        ModelLocator::i()->setUser(nullptr);
        startStandInOrder();
        ViewControl::i()->showOrderForm();
        return ui.waitForScreen(QStringLiteral("WinCreateOrder")) && ui.type(QStringLiteral("contacter"), QStringLiteral("林晓澜"))
               && ui.type(QStringLiteral("mobile"), QStringLiteral("13900139000"));
    };
    order.send = [](ScreenDriver &ui) { return ui.press(QStringLiteral("confirmBtn")); };
    order.showsSuccess = [](ScreenDriver &ui) {
        // The success text may stand on the form itself or in a dialog; either counts.
        return ui.text(QStringLiteral("orderInfo")).contains(QStringLiteral("已成功提交")) || anyDialogSays(QStringLiteral("已成功提交"));
    };

    SendCase cancel;
    cancel.name = QStringLiteral("order cancel");
    cancel.method = QStringLiteral("cancel_order");
    cancel.open = [](ScreenDriver &ui, FakeGateway &) {
        ui.home();
        const QString number = bookedOrder();
        // Without a booked order there is nothing to cancel, so the row fails while opening.
        if (number.isEmpty())
            return false;
        // The detail gets a fresh Order holding just the number, mobile and status, not the object
        // that was booked.
        auto *o = new Order;
        o->set_room_order_id(number);
        o->set_mobile(QStringLiteral("13900139000"));
        o->set_status_desc(QStringLiteral("待入住"));
        ViewControl::i()->showOrderDetail(o);
        return ui.waitForScreen(QStringLiteral("WinOrderDetail"));
    };
    cancel.send = [](ScreenDriver &ui) { return ui.tap(QStringLiteral("cancelBtn")); };
    // Told done. (After a lost answer the detail asks for the order again and may
    // show 已取消 as the server says it: that is the server's word, not a claim.)
    cancel.showsSuccess = [](ScreenDriver &) { return anyDialogSays(QStringLiteral("取消成功")); };

    SendCase question;
    question.name = QStringLiteral("question");
    question.method = QStringLiteral("add_question");
    question.open = [](ScreenDriver &ui, FakeGateway &) {
        // The static counter outlives the call, so each question differs: the first ends in (1),
        // the second in (2).
        static int n = 0;
        return ui.open(QStringLiteral("qrc:/Solvane/views/hotel/WinContactUs.qml"))
               && ui.type(QStringLiteral("user_name"), QStringLiteral("陈一"))
               && ui.type(QStringLiteral("mobile"), QStringLiteral("13900139000"))
               && ui.type(QStringLiteral("content"), QStringLiteral("请问可以开发票吗？(%1)").arg(++n));
    };
    question.send = [](ScreenDriver &ui) { return ui.tap(QStringLiteral("submitBtn")); };
    question.showsSuccess = [](ScreenDriver &) { return anyDialogSays(QStringLiteral("留言成功")); };

    return {order, cancel, question};
}
