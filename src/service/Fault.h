#pragma once

#include <QMetaType>
#include <QString>

// Why a gateway call brought no result. Callbacks that only show the text take it
// as a QString; a state-changing form must look at the kind, because after a
// time-out or a dropped connection the server may have done what was asked.
class Fault
{
public:
    enum Kind {
        Refused, // the server answered and said no; message is its own text
        NotSent, // the request never reached the server (no connection, TLS refused)
        Unknown  // sent, but no usable word came back: it may or may not have been done
    };

    Fault() = default;
    Fault(Kind kind, QString message) : m_kind(kind), m_message(std::move(message)) {}

    Kind kind() const { return m_kind; }
    const QString &message() const { return m_message; }
    bool outcomeUnknown() const { return m_kind == Unknown; }
    operator QString() const { return m_message; }

    // What the guest reads when a change may or may not have been made: what was
    // asked, why nobody knows, and how to find out before trying again.
    //   unknownOutcomeText("订单提交", "网络连接超时", "请先拨打预订电话……查询")
    static QString unknownOutcomeText(const QString &action, const QString &reason, const QString &howToCheck);

private:
    Kind m_kind = Unknown;
    QString m_message;
};

Q_DECLARE_METATYPE(Fault)
