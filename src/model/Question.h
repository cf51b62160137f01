/*
 * Carries the contact form's input as a copyable value and turns it into the six parameters of the
 * request.
 */
#pragma once

#include "model/BaseEntity.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

// A guest's question from the contact form: a plain record that is only sent.
struct Question
{
    // A gadget has properties but no signals, so bindings are not told of changes. The macro
    // leaves the section private, which is why the members need the public: below even in a
    // struct.
    Q_GADGET
    Q_PROPERTY(QString asker_name MEMBER asker_name)
    Q_PROPERTY(QString asker_mobile MEMBER asker_mobile)
    Q_PROPERTY(QString asker_email MEMBER asker_email)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString ip MEMBER ip)
    Q_PROPERTY(bool is_private MEMBER is_private)
public:
    QString asker_name;
    QString asker_mobile;
    QString asker_email;
    QString content;
    QString ip;
    bool is_private = false;

    QVariantMap toAddQuestionRequest() const
    {
        QVariantMap m;
        m.insert(QStringLiteral("question.asker_name"), requestValue(asker_name));
        m.insert(QStringLiteral("question.asker_mobile"), requestValue(asker_mobile));
        m.insert(QStringLiteral("question.asker_email"), requestValue(asker_email));
        m.insert(QStringLiteral("question.content"), requestValue(content));
        m.insert(QStringLiteral("question.ip"), requestValue(ip));
        // Goes in as a bool without requestValue, so the key is present for a question that is not
        // private too.
        m.insert(QStringLiteral("question.is_private"), is_private);
        return m;
    }
};
// Lets a Question be held in a QVariant; it has to come after the complete type.
Q_DECLARE_METATYPE(Question)
