// The gateway answer handling: any bytes as the body of a gateway answer.
// needs: service/JsonService.h
#include "FuzzSupport.h"
#include "service/JsonService.h"

FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body = fuzz::bytes(data, size);
    Answer answer(QJsonValue(QStringLiteral("stale")));
    QString message;
    const auto outcome = JsonService::interpret(body, &answer, &message);
    switch (outcome) {
    case JsonService::Outcome::Result:
        // None or a JSON value (an object as a rule); never a server failure in disguise.
        FUZZ_CHECK(answer.isNone() || !answer.value().isUndefined(), QStringLiteral("undefined answer"));
        if (answer.value().isObject()) {
            const QJsonValue code = answer.value()[QLatin1String("exception_code")];
            FUZZ_CHECK(code.isNull() || code.isUndefined(), QStringLiteral("failure handed over as a result"));
        }
        if (body.trimmed().isEmpty())
            FUZZ_CHECK(answer.isNone(), QStringLiteral("empty body is not none"));
        break;
    case JsonService::Outcome::ServerFailure:
        FUZZ_CHECK(answer.isNone(), QStringLiteral("server failure with an answer"));
        break;
    case JsonService::Outcome::TransportFailure:
        FUZZ_CHECK(answer.isNone(), QStringLiteral("transport failure with an answer"));
        FUZZ_CHECK(!message.isEmpty(), QStringLiteral("transport failure without a text"));
        break;
    }
    // The same bytes always give the same outcome.
    Answer again;
    QString message2;
    FUZZ_CHECK(JsonService::interpret(body, &again, &message2) == outcome, QStringLiteral("unstable"));
    FUZZ_CHECK(message2 == message, message2);
    return 0;
}
