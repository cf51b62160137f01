#pragma once

#include <QString>

// Run-time settings of the gateway stand-in, from the command line.
struct GatewaySettings
{
    quint16 port = 8960;
    QString dataDir;
    bool testMode = false;
    // Account that every gateway request must carry (demo values of the packaged app).
    QString sobCode = QStringLiteral("LANTING");
    QString sobPassword = QStringLiteral("20271101");
    // Upload token of the object store, in the store's token form (access key:signature:policy).
    QString storeToken = QStringLiteral(
        "SOLVANEDEMOACCESSKEY00000000000000000000:8GwBpJMIKvDKJVNTusYX3DmMdA8=:"
        "eyJzY29wZSI6InNvbHZhbmVmaWxlIiwiZGVhZGxpbmUiOjQxMDI0NDQ4MDB9");
    int seedHotels = 0; // 0: the demo chain only; N: add generated hotels up to N in all
    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }
};
