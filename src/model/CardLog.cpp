/*
 * Words a log entry for display; the score text depends on two fields, so both change signals are
 * forwarded to its own.
 */
#include "model/CardLog.h"

#include "util/CloneUtil.h"
#include "util/I18nUtil.h"

CardLog::CardLog(QObject *parent) : QObject(parent)
{
    connect(this, &CardLog::scoreChanged, this, &CardLog::scoreLogDescChanged);
    connect(this, &CardLog::score_typeChanged, this, &CardLog::scoreLogDescChanged);
}

QString CardLog::logTypeDesc() const
{
    return I18nUtil::depositCardLogType(m_log_type);
}

QString CardLog::scoreTypeDesc() const
{
    return I18nUtil::scoreType(m_score_type);
}

QString CardLog::scoreLogDesc() const
{
    if (m_score > 0)
        return scoreTypeDesc() + QStringLiteral(" 增加") + CloneUtil::numberText(m_score) + QStringLiteral("分");
    // For -20 the amount is passed as 20, since the word before it already says decrease.
    if (m_score < 0)
        return scoreTypeDesc() + QStringLiteral(" 减少") + CloneUtil::numberText(-m_score) + QStringLiteral("分");
    return QString(QLatin1String(""));
}
