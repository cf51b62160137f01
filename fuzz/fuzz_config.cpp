// The configuration reader: any bytes as "vendor/config.xml".
// needs: AppConfig.h
#include "AppConfig.h"
#include "FuzzSupport.h"

FUZZ_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    AppConfig *c = AppConfig::i();
    QString error;
    const bool ok = c->readXml(fuzz::bytes(data, size), QStringLiteral("config.xml"), &error);
    FUZZ_CHECK(ok == error.isEmpty(), error);
    if (!ok)
        return 0;
    // The ids are none or trimmed non-blank texts; the texts are never none.
    for (const QString &id : {c->hotel_id(), c->hotelgroup_id()})
        FUZZ_CHECK(id.isNull() || (!id.isEmpty() && id == id.trimmed()), id);
    for (const QString &t : {c->host(), c->sob_code(), c->password(), c->home_style(), c->name(),
                             c->rate_code(), c->style_options(), c->home_back_color()}) {
        FUZZ_CHECK(!t.isNull(), QStringLiteral("a text field is none"));
        FUZZ_CHECK(t == t.trimmed(), t);
    }
    FUZZ_CHECK(c->hideHomeBar() == c->style_options().contains(QLatin1Char('H')), c->style_options());
    FUZZ_CHECK(!c->groupMode() || !c->singleHotelMode(), QStringLiteral("both modes"));
    return 0;
}
