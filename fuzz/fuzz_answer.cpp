// The gateway answer handling: any bytes as the body of a gateway answer.
// needs: service/JsonService.h
#include "FuzzSupport.h"
#include "service/JsonService.h"

FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzz::bytes(data, size);
    QVariant answer = QStringLiteral("stale");
    QString message;
    const auto outcome = JsonService::interpret(body, &answer, &message);
    switch (outcome) {
    case JsonService::Outcome::Result:
        // None or a JSON value (an object as a rule); never a server failure in disguise.
        FUZZ_CHECK(answer.isNull() || answer.typeId() != QMetaType::QJsonValue, QString::fromLatin1(answer.typeName()));
        if (answer.typeId() == QMetaType::QVariantMap) {
            const QVariantMap m = answer.toMap();
            FUZZ_CHECK(!m.contains(QStringLiteral("exception_code"))
                           || m.value(QStringLiteral("exception_code")).isNull(),
                       QStringLiteral("failure handed over as a result"));
        }
        if (body.trimmed().isEmpty())
            FUZZ_CHECK(answer.isNull(), QStringLiteral("empty body is not none"));
        break;
    case JsonService::Outcome::ServerFailure:
        FUZZ_CHECK(answer.isNull(), QStringLiteral("server failure with an answer"));
        break;
    case JsonService::Outcome::TransportFailure:
        FUZZ_CHECK(answer.isNull(), QStringLiteral("transport failure with an answer"));
        FUZZ_CHECK(!message.isEmpty(), QStringLiteral("transport failure without a text"));
        break;
    }
    // The same bytes always give the same outcome.
    QVariant again;
    QString message2;
    FUZZ_CHECK(JsonService::interpret(body, &again, &message2) == outcome, QStringLiteral("unstable"));
    FUZZ_CHECK(message2 == message, message2);
    return 0;
}
